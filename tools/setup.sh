#!/usr/bin/env bash
# Installs the Debian packages the project lists and that this machine lacks, then configures
# and builds one preset: everything, or with "game" only the game and what it links (what
# ./play.sh needs; tests, benchmarks and tools are most of a first build). Safe to run again and
# again: it only does what is still missing.
#   tools/setup.sh [release|debug|asan|fuzz] [all|game]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-release}"
scope="${2:-all}"
targets=()
case "$scope" in
  all) ;;
  game) targets=(--target larkspindle) ;;
  *) echo "setup: build 'all' or 'game', not '$scope'" >&2; exit 2 ;;
esac

"$root/tools/install-packages.sh" "$root/debian-packages.txt"

# Each compiler process can take over a gigabyte on the physics and render sources; keep the
# job count within what the machine's free memory allows (1.5 GiB a job), and its cores.
# LARKSPINDLE_JOBS caps it further, for several builds sharing one machine.
jobs="$(nproc 2>/dev/null || echo 2)"
[[ -n "${LARKSPINDLE_JOBS:-}" ]] && (( LARKSPINDLE_JOBS < jobs )) && jobs=$LARKSPINDLE_JOBS
free_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
by_memory=$(( free_kib / 1572864 ))
(( by_memory < 1 )) && by_memory=1
(( by_memory < jobs )) && jobs=$by_memory
cmake --preset "$preset" -S "$root" >/dev/null
echo "setup: building $scope of $preset with $jobs jobs"
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"

#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a bounded time (default 60 s each) on a
# working copy of its seed corpus, so the corpus in the repo only grows by hand. A crash leaves
# its input in build/fuzz/findings/<target>/ and makes the script fail.
#   fuzz/run.sh            every target, 60 s each
#   fuzz/run.sh 10 web_answer   one target, 10 s
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(save_reader preference_store progress_record web_answer remote_settings
  cross_promo_config designer_template shop_catalog)

"$root/tools/setup.sh" fuzz
# An undefined-behaviour report is a finding like a crash, not a line in the log.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
for target in "${targets[@]}"; do
  work="$root/build/fuzz/corpus/$target"
  findings="$root/build/fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  cp -n "$root/fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
  echo "fuzz: $target for ${seconds}s"
  if ! "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=1048576 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$work" 2>"$root/build/fuzz/$target.log"; then
    echo "fuzz: $target found a failure; see build/fuzz/$target.log and $findings" >&2
    status=1
  fi
  tail -n 3 "$root/build/fuzz/$target.log"
done
exit "$status"

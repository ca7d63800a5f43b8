#!/usr/bin/env bash
# Sets up, builds and starts Larkspindle. With no display it plays headless with the autoplay
# player and prints its report. All options are passed on to the game (./play.sh --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh" release
exec "$root/build/release/app/larkspindle" --assets "$root/assets" "$@"

#!/usr/bin/env bash
# Sets up, builds and starts Larkspindle. With no display and no options it plays a few levels
# headless with the autoplay player and prints its report. All options are passed on to the
# game (./play.sh --help); the game's own assets are used unless --assets names others.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh" release game
args=("$@")
if [[ ${#args[@]} -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display, so the autoplay player plays three level attempts headless"
  args=(--headless --autoplay --levels 3)
fi
assets=(--assets "$root/assets")
for arg in "${args[@]}"; do
  [[ "$arg" == --assets || "$arg" == --assets=* ]] && assets=()
done
exec "$root/build/release/app/larkspindle" "${assets[@]}" "${args[@]}"

#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest. The rendering tests need an X display;
# without one they run under Xvfb, never skipped.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh" release
cd "$root/build/release"
jobs="$(nproc 2>/dev/null || echo 2)"
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"
fi
exec ctest --output-on-failure -j "$jobs"

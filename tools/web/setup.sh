#!/usr/bin/env bash
# Sets up the browser build: installs the Debian packages it needs (both package lists), builds
# its libraries from Debian's sources once (tools/web/build-deps.sh keeps them in a cache), then
# configures and builds the web preset into build/web. Safe to run again: it redoes nothing that
# is already done.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

"$root/tools/install-packages.sh" "$root/debian-packages.txt" "$root/debian-packages-web.txt"
"$root/tools/web/build-deps.sh"

# The web preset points NODE_PATH at Debian's node modules: Emscripten's optimiser loads acorn.
cmake --preset web -S "$root" >/dev/null
cmake --build --preset web -j "${LARKSPINDLE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

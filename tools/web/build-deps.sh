#!/usr/bin/env bash
# Builds the browser build's libraries (Bullet, SDL2, FreeType, SDL2_ttf) for WebAssembly from
# Debian's source packages, at exactly the versions of the desktop -dev packages installed here, so
# both builds run the same library code. Sources come only from Debian's archive through apt, and
# are checked against its signed index; Emscripten's downloading ports are never used.
# The result is cached by the versions and the build options, so a second run only relinks
# build/web-deps/prefix to it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
helper="$root/tools/web/debian_source.py"
cache="${LARKSPINDLE_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/larkspindle/web-deps}"
jobs="${LARKSPINDLE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# The source package behind each desktop -dev package, in build order (SDL2_ttf needs the two
# before it).
dev_packages=(libbullet-dev libsdl2-dev libfreetype-dev libsdl2-ttf-dev)

source_of() { dpkg-query -W -f='${source:Package}' "$1"; }
version_of() { dpkg-query -W -f='${source:Version}' "$1"; }

for dev in "${dev_packages[@]}" emscripten; do
  status="$(dpkg-query -W -f='${Status}' "$dev" 2>/dev/null || true)"
  if [[ "$status" != "install ok installed" ]]; then
    echo "web-deps: $dev is not installed (tools/web/setup.sh installs it)" >&2
    exit 1
  fi
done

declare -A options
# Bullet in single precision, as Debian's default libbullet-dev that the desktop build links.
options[bullet]="-DBUILD_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF
  -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF"
options[libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
# FreeType reads the game's TTF fonts only: none of its optional compressed-font codecs is needed.
options[freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
options[libsdl2-ttf]="-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF"
# Every library is a static archive in one prefix, found by the web preset through
# CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH (Emscripten's toolchain searches only its root).
common_options=(-G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)

# The cache key: the versions, and the recipe (a change of options builds anew).
recipe="${common_options[*]}"
for package in "${!options[@]}"; do recipe+=$'\n'"$package: ${options[$package]}"; done
key="emscripten_$(version_of emscripten)"
for dev in "${dev_packages[@]}"; do key+="+$(source_of "$dev")_$(version_of "$dev")"; done
key+="+recipe_$(sort <<<"$recipe" | sha256sum | cut -c1-12)"
target="$cache/$key"
link="$root/build/web-deps/prefix"

link_prefix() {
  mkdir -p "$(dirname "$link")"
  ln -sfn "$target/prefix" "$link"
  echo "web-deps: $link -> $target/prefix"
}

if [[ -f "$target/complete" ]]; then
  echo "web-deps: cached: $key"
  link_prefix
  exit 0
fi

# apt works on a folder of its own: deb-src entries mirroring the machine's Debian ones, with
# their own lists and cache, so the machine's apt configuration and state stay as they are.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
python3 "$helper" mirror-sources /etc/apt "$apt_dir/sources.list.d"
apt_options=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
)
# Root's downloads drop to the _apt user, which cannot reach a cache under root's home.
[[ "$(id -u)" == 0 ]] && apt_options+=(-o "APT::Sandbox::User=root")

# Runs a command with its output in a log, shown only when the command fails.
logged() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "web-deps: failed: $* (whole log: $log)" >&2
    return 1
  fi
}

index_of() { apt-cache "${apt_options[@]}" showsrc --only-source "$1" 2>/dev/null || true; }

# The index is refreshed once per run at most, and only when a wanted version is missing from it.
refreshed=0
index_with() {
  local package="$1" version="$2" index
  index="$(index_of "$package")"
  if ! grep -qx "Version: $version" <<<"$index" && ((refreshed == 0)); then
    logged "$apt_dir/update.log" apt-get "${apt_options[@]}" update
    refreshed=1
    index="$(index_of "$package")"
  fi
  printf '%s\n' "$index"
}

# Downloads (once) and unpacks package=version, with Debian's patches applied, into $2.
fetch_source() {
  local package="$1" version="$2" into="$3" index downloads dsc
  downloads="$cache/sources/${package}_$version"
  index="$(index_with "$package" "$version")"
  if ! grep -qx "Version: $version" <<<"$index"; then
    echo "web-deps: Debian's archive offers no $package $version, the version installed for the" \
      "desktop build: upgrade the desktop -dev packages first (apt-get upgrade)" >&2
    return 1
  fi
  dsc="$downloads/${package}_${version#*:}.dsc"
  if [[ ! -f "$dsc" ]] || ! python3 "$helper" verify "$dsc" "$package" "$version" - <<<"$index"; then
    rm -rf "$downloads"
    mkdir -p "$downloads"
    (cd "$downloads" && logged "$downloads.log" \
      apt-get "${apt_options[@]}" source --download-only "$package=$version")
    python3 "$helper" verify "$dsc" "$package" "$version" - <<<"$index"
  fi
  rm -rf "$into"
  # Checked above against the signed index; the maintainer's signature needs a keyring we lack.
  logged "$into.log" dpkg-source --no-check -x "$dsc" "$into"
}

prefix="$target/prefix"
work="$target/work"
rm -rf "$target"
mkdir -p "$prefix" "$work"

build_cmake() {
  local name="$1"
  shift
  logged "$work/$name-configure.log" emcmake cmake -S "$work/$name" -B "$work/$name-build" \
    "${common_options[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  logged "$work/$name-build.log" cmake --build "$work/$name-build" -j "$jobs"
  logged "$work/$name-install.log" cmake --install "$work/$name-build"
  echo "web-deps: built $name"
}

for dev in "${dev_packages[@]}"; do
  package="$(source_of "$dev")"
  version="$(version_of "$dev")"
  fetch_source "$package" "$version" "$work/$package"
  # shellcheck disable=SC2086 # the options are words
  build_cmake "$package" ${options[$package]}
done

{
  echo "emscripten $(version_of emscripten)"
  for dev in "${dev_packages[@]}"; do echo "$(source_of "$dev") $(version_of "$dev")"; done
} >"$target/versions.txt"
rm -rf "$work"
touch "$target/complete"
link_prefix

#!/usr/bin/env bash
# Makes the Debian package of a build as `make package` does, reads it as
# dpkg would (its fields and its files), unpacks it into a folder of its own
# (dpkg -x, no root needed) and runs the game and the level tool from there.
#   package.sh BUILD_DIR WORK_DIR PREFIX DISPLAY_COMMAND...
# PREFIX is the build's install prefix (CMAKE_INSTALL_PREFIX).
set -euo pipefail
build=$1 work=$2 prefix=$3
shift 3
unset ORVIK_ASSETS

fail() { echo "package: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/out" "$work/run" "$work/data"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages, not one"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvik ] || fail "the package is named '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "section '$(field Section)'"
[ "$(basename "$deb")" = "orvik_$(field Version)_$(field Architecture).deb" ] || fail "file name $(basename "$deb")"

# Every library the executables load comes from a package that Depends names,
# with the least version they need (dpkg-shlibdeps); the font is named too.
depends=$(field Depends)
for package in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 \
               libgles2 libegl1 libssl3 fonts-dejavu-core; do
  grep -qE "(^|, )${package//+/\\+}( \(|,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
grep -qE "(^|, )libc6 \(>= [0-9]" <<<"$depends" || fail "Depends has no computed version of libc6: $depends"

# Its files: the game's own, all under the prefix, and nothing of the build
# beside them (tests, tools for developers).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files.txt"
expected=(
  "$prefix/bin/orvik" "$prefix/bin/orvik-levels"
  "$prefix/share/orvik/Configs/TilesConfig.json" "$prefix/share/orvik/Configs/LevelsStorage.json"
  "$prefix/share/applications/org.orvik.orvik.desktop" "$prefix/share/metainfo/org.orvik.orvik.metainfo.xml"
  "$prefix/share/doc/orvik/copyright"
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("$prefix/share/icons/hicolor/${size}x${size}/apps/org.orvik.orvik.png")
done
for file in "${expected[@]}"; do grep -qxF "$file" "$work/files.txt" || fail "the package lacks $file"; done
while read -r file; do
  case "$file/" in
    "$prefix"/*|/) ;;
    *) [[ "$prefix/" == "$file"* ]] || fail "$file lies outside $prefix" ;;
  esac
done <"$work/files.txt"
[ "$(grep -c "^$prefix/bin/." "$work/files.txt")" -eq 2 ] || fail "bin/ holds more than the game and the level tool"

# Unpacked, it runs where it lies: the game says the package's version and
# finds the data beside it; the level tool passes the data it ships with.
root="$work/root"
dpkg -x "$deb" "$root"
cd "$work/run"
version=$("$root$prefix/bin/orvik" --version) || fail "orvik --version failed"
deb_version=$(sed -e 's/^orvik v\?/orvik /' -e 's/-/+/g' <<<"$version")
[ "$deb_version" = "orvik $(field Version)" ] || fail "orvik says '$version', the package is $(field Version)"
"$root$prefix/bin/orvik-levels" check --assets "$root$prefix/share/orvik" >check.txt ||
  fail "orvik-levels check of the packaged data failed"
ORVIK_DATA_DIR="$work/data" "$@" "$root$prefix/bin/orvik" --window 200x360 --frames 5 --screenshot shot.png \
  >run.txt 2>&1 || { cat run.txt >&2; fail "the unpacked game did not reach its first frame"; }
[ -s shot.png ] || fail "no screenshot from the unpacked game"

# The desktop's checkers accept the entry and the description as installed,
# the description's launchable entry among them.
desktop-file-validate "$root$prefix/share/applications/org.orvik.orvik.desktop" >validate.txt 2>&1 &&
  [ ! -s validate.txt ] || { cat validate.txt >&2; fail "desktop-file-validate found faults"; }
appstreamcli validate-tree --no-net --pedantic "$root$prefix" >tree.txt 2>&1 ||
  { cat tree.txt >&2; fail "appstreamcli validate-tree found faults"; }
echo "package: $(basename "$deb") passed"

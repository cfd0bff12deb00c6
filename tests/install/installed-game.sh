#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) as a packager does, and
# runs the installed game from a working folder of its own, with no
# ORVIK_ASSETS: it finds the data it was installed with, opens its first frame,
# and without that data it stops at once naming where it looked.
#   installed-game.sh BUILD_DIR STAGE_DIR BINDIR DATADIR DISPLAY_COMMAND...
# BINDIR and DATADIR are the full install folders (CMAKE_INSTALL_FULL_*).
set -euo pipefail
build=$1 stage=$2 bindir=$3 datadir=$4
shift 4
unset ORVIK_ASSETS

fail() { echo "installed-game: $*" >&2; exit 1; }

rm -rf "$stage"
mkdir -p "$stage/work" "$stage/data"
DESTDIR="$stage/root" cmake --install "$build" >"$stage/install.log"
orvik="$stage/root$bindir/orvik"
levels="$stage/root$bindir/orvik-levels"
assets="$stage/root$datadir/orvik"
[ -x "$orvik" ] && [ -x "$levels" ] || fail "orvik and orvik-levels not installed in $bindir"
[ -f "$assets/Configs/TilesConfig.json" ] || fail "no assets in $datadir/orvik"
for file in applications/org.orvik.orvik.desktop metainfo/org.orvik.orvik.metainfo.xml; do
  [ -f "$stage/root$datadir/$file" ] || fail "$datadir/$file not installed"
done
# The icon the menu entry names, at the icon theme's sizes.
icon=$(sed -n 's/^Icon=//p' "$stage/root$datadir/applications/org.orvik.orvik.desktop")
[ -n "$icon" ] || fail "the menu entry names no icon"
for size in 16 22 24 32 48 64 128 256 512; do
  file="$stage/root$datadir/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -s "$file" ] || fail "no ${size}x${size} icon $icon.png installed"
done
cd "$stage/work"

"$orvik" --help >help.txt || fail "--help failed"
grep -q -- "--assets" help.txt || fail "--help printed no usage"
"$levels" check --assets "$assets" >check.txt || fail "orvik-levels check of the installed assets failed"

# The installed data is found beside the installed executable.
ORVIK_DATA_DIR="$stage/data" "$@" "$orvik" --window 200x360 --frames 5 --screenshot shot.png \
  >run.txt 2>&1 || { cat run.txt >&2; fail "the installed game did not reach its first frame"; }
[ -s shot.png ] || fail "no screenshot from the installed game"

# Without it the game stops before opening anything, naming the folders.
mv "$assets" "$stage/moved-assets"
status=0
ORVIK_DATA_DIR="$stage/data" timeout 10 "$orvik" --frames 1 >out.txt 2>err.txt || status=$?
[ "$status" -eq 1 ] || { cat err.txt >&2; fail "without assets the exit status is $status, not 1"; }
[ "$(wc -l <err.txt)" -eq 1 ] || { cat err.txt >&2; fail "without assets the message is not one line"; }
for folder in "$stage/root$bindir/assets" "$assets" "$datadir/orvik"; do
  grep -qF "$folder" err.txt || { cat err.txt >&2; fail "the message does not name $folder"; }
done
echo "installed-game: 1 passed, 0 failed"

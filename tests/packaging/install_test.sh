#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program folder with the viewer,
# the tool and the demo manual beside them, the links in bin/, a valid desktop
# entry naming that prefix, the icon; then the viewer started through its link
# from another folder finds its manual (it answers a page request for a page of
# the demo manual) and the tool runs through its link.
# usage: install_test.sh BUILDDIR
set -euo pipefail
build=$(cd "${1:?usage: install_test.sh BUILDDIR}" && pwd)
work=$(mktemp -d)
viewer_pid=""
cleanup() {
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2> /dev/null && wait "$viewer_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A blank in the prefix: Exec must quote the path.
prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

for f in lib/remont/remont lib/remont/remont-tool lib/remont/interface.dat lib/remont/splash.bmp \
  lib/remont/skins/remont.qss lib/remont/flash/crank.swf lib/remont/media/belt_sound.wav \
  lib/remont/diagrams/compression.txt share/applications/remont.desktop share/icons/hicolor/scalable/apps/remont.svg; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
for p in remont remont-tool; do
  [ -L "$prefix/bin/$p" ] || fail "bin/$p is not a link"
  [ "$(readlink "$prefix/bin/$p")" = "../lib/remont/$p" ] || fail "bin/$p points to $(readlink "$prefix/bin/$p")"
done
desktop="$prefix/share/applications/remont.desktop"
desktop-file-validate "$desktop" || fail "desktop entry not valid"
grep -qxF "Exec=\"$prefix/bin/remont\"" "$desktop" || fail "Exec does not name the prefix: $(grep ^Exec "$desktop")"
grep -qx "Icon=remont" "$desktop" || fail "Icon is not the installed icon's name"

cd "$work"
"$prefix/bin/remont-tool" --version | grep -q '^remont-tool [0-9]' || fail "remont-tool --version"
"$prefix/bin/remont-tool" list "$prefix/lib/remont/interface.dat" | grep -q '^struct_main.txt' || fail "tool list"

# The viewer from a folder that is not its own, with fresh settings.
mkdir -p "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
"$prefix/bin/remont" > "$work/viewer.out" 2> "$work/viewer.err" &
viewer_pid=$!
answer=""
for _ in $(seq 1 50); do
  answer=$("$prefix/bin/remont-tool" send-page pages/intro.htm 2> /dev/null || true)
  [ "$answer" = 1690 ] && break
  kill -0 "$viewer_pid" 2> /dev/null || break
  sleep 0.2
done
[ "$answer" = 1690 ] || { cat "$work/viewer.err"; fail "the installed viewer did not show the demo manual's page"; }
if grep -q '^remont: ' "$work/viewer.err"; then cat "$work/viewer.err"; fail "the viewer reported an error"; fi
echo "installed layout and start-up through the link: ok"

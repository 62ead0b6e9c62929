#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a new prefix and checks the installed game as a desktop
# meets it: the files in their GNU places, the desktop entry naming the installed program and
# icon, and the program finding its content from its own location, from any folder, after the
# whole tree is moved too.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
prefix=$work/usr
for file in bin/zemlo share/applications/zemlo.desktop share/metainfo/zemlo.metainfo.xml \
            share/man/man6/zemlo.6 share/icons/hicolor/scalable/apps/zemlo.svg \
            share/zemlo/BuildVersion.txt share/zemlo/AssetBundles/AssetBundles share/zemlo/Resources; do
  [[ -e "$prefix/$file" ]] || fail "$file was not installed"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zemlo.png
  [[ -f "$icon" ]] || fail "no ${size}x${size} icon"
  # The PNG header's width and height (big-endian, bytes 16 to 23).
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$width" == "$size" && "$height" == "$size" ]] || fail "the ${size}x${size} icon is ${width}x${height}"
done
desktop=$prefix/share/applications/zemlo.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -x "$prefix/bin/$exec_name" ]] || fail "the desktop entry starts '$exec_name', which is not in bin/"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ]] || fail "the desktop entry's icon '$icon_name' is not installed"
grep -q "<launchable type=\"desktop-id\">zemlo.desktop</launchable>" "$prefix/share/metainfo/zemlo.metainfo.xml" \
  || fail "the metainfo does not launch the desktop entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
fi

version=$(cat "$build/content/BuildVersion.txt")
# Runs the installed program from the root folder, where no content lies around.
run() { (cd / && "$@"); }
for tree in "$prefix" "$work/moved"; do
  if [[ "$tree" == "$work/moved" ]]; then
    mv "$prefix" "$tree"
  fi
  shown=$(run "$tree/bin/zemlo" --version)
  [[ "$shown" == "Zemlo $version"* ]] || fail "$tree/bin/zemlo --version says '$shown', not the installed version $version"
  run "$tree/bin/zemlo" --headless --frames 120 --data-dir "$work/data" || fail "$tree/bin/zemlo did not run headless"
  [[ -e "$work/data" ]] || fail "the installed game kept nothing in its data folder"
done
echo "check-install: the installed game is complete and runs from $prefix and from a moved copy"

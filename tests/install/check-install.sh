#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a new prefix and checks the installed game as a desktop
# meets it: the files in their GNU places, the desktop entry naming the installed program and
# icon, the AppStream metainfo naming the desktop entry and listing screenshots of the tree
# (both validated), the manual page describing the options --help lists, and the program
# finding its content from its own location, from any folder, after the whole tree is moved too.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
prefix=$work/usr
app_id=example.zemlo.Zemlo
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for file in bin/zemlo share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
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
desktop=$prefix/share/applications/$app_id.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -x "$prefix/bin/$exec_name" ]] || fail "the desktop entry starts '$exec_name', which is not in bin/"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ]] || fail "the desktop entry's icon '$icon_name' is not installed"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's component is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch the desktop entry"
# Every screenshot the metainfo lists is one of the pictures in docs/screenshots.
shots=$(sed -n 's:.*<image[^>]*>.*/screenshots/\([^<]*\)</image>.*:\1:p' "$metainfo")
[[ -n "$shots" ]] || fail "the metainfo lists no screenshots"
for shot in $shots; do
  [[ -f "$source/docs/screenshots/$shot" ]] || fail "the metainfo's screenshot $shot is not in docs/screenshots"
done
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli refused the metainfo: $(appstreamcli validate --no-net "$metainfo")"
# The manual page describes every option --help lists, and no other.
help_options=$("$prefix/bin/zemlo" --help | grep -o '^  --[a-z-]*' | sed 's/^  //' | sort -u)
man_options=$(grep -o '^\.BI\? \\-\\-[a-z\\-]*' "$prefix/share/man/man6/zemlo.6" | sed 's/^\.BI\? //; s/\\-/-/g' | sort -u)
[[ "$help_options" == "$man_options" ]] \
  || fail "zemlo --help and the manual page name different options: $(diff <(echo "$help_options") <(echo "$man_options") | tr '\n' ' ')"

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

#!/bin/sh
# Installs the build into a scratch prefix and checks that the desktop finds everything it needs:
# the program, its desktop entry and metainfo (both valid), and the icon at every size.
set -eu
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/zarnilo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/64x64/apps/$id.png \
    share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
    if [ ! -f "$prefix/$file" ]; then
        echo "missing: $file"
        status=1
    fi
done
[ -x "$prefix/bin/zarnilo" ] || { echo "bin/zarnilo is not executable"; status=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
grep -qx 'Categories=Education;Math;' "$prefix/share/applications/$id.desktop" || { echo "wrong Categories"; status=1; }
grep -qx 'Name=Zarnilo' "$prefix/share/applications/$id.desktop" || { echo "wrong Name"; status=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1

# The icon theme's sizes are the 32-pixel icon enlarged by whole factors.
for size in 32 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: $got"; status=1; }
done
exit $status

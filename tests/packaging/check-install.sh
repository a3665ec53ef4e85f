#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch prefix and checks that the desktop finds everything it needs:
# the program, its desktop entry and metainfo (both valid, the strictest way each validator
# knows), the icon at every size and as SVG, the manual pages and the package's documents.
set -eu
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

sizes="16 24 32 48 64 128 256"
status=0
files="bin/zarnilo share/applications/$id.desktop share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/zarnilo.1.gz share/man/pl/man1/zarnilo.1.gz
    share/doc/zarnilo/copyright share/doc/zarnilo/changelog.gz share/doc/zarnilo/README.pl.md.gz"
for size in $sizes; do
    files="$files share/icons/hicolor/${size}x${size}/apps/$id.png"
done
for file in $files; do
    if [ ! -f "$prefix/$file" ]; then
        echo "missing: $file"
        status=1
    fi
done
[ -x "$prefix/bin/zarnilo" ] || { echo "bin/zarnilo is not executable"; status=1; }

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || status=1
grep -qx 'Categories=Education;Math;' "$desktop" || { echo "wrong Categories"; status=1; }
grep -qx 'Name=Zarnilo' "$desktop" || { echo "wrong Name"; status=1; }
# The window's WM_CLASS is the program's name, which the desktop matches the window to the entry by.
grep -qx 'StartupWMClass=zarnilo' "$desktop" || { echo "wrong StartupWMClass"; status=1; }

grep -q '^GenericName=.' "$desktop" || { echo "no GenericName"; status=1; }
grep -q '^GenericName\[pl\]=.' "$desktop" || { echo "no GenericName[pl]"; status=1; }
grep -q '^Comment\[pl\]=.' "$desktop" || { echo "no Comment[pl]"; status=1; }
# What a teacher types into the menu's search must find the entry, in each language: every word
# here, written here and not read from the entry, so that a word dropped from the entry's keywords is
# a word the search no longer finds. A menu's search matches a name or keyword of the session's
# language that contains the typed word, whatever its case.
english_words="power powers exponent exponents root roots fraction fractions maths mathematics school"
polish_words="potęga potęgi potęgowanie wykładnik pierwiastek pierwiastki ułamek ułamki matematyka szkoła"
python3 - "$desktop" "$english_words" "$polish_words" <<'PY' || status=1
import sys
typed = {"": sys.argv[2], "[pl]": sys.argv[3]}
entry = {}
for line in open(sys.argv[1], encoding="utf-8"):
    key, sep, value = line.rstrip("\n").partition("=")
    if sep and not key.startswith("#"):
        entry[key] = value
unfound = []
for locale, words in typed.items():
    searched = [entry.get(key + locale, entry.get(key, "")) for key in ("Name", "GenericName")]
    searched += entry.get("Keywords" + locale, "").split(";")
    for word in words.split():
        if not any(word.casefold() in text.casefold() for text in searched if text):
            unfound.append(word)
if unfound:
    sys.exit("the menu's search finds nothing for: " + ", ".join(unfound))
PY
# GNOME's own search (GLib's), in a session of each language that sees only the installed entries.
for session in "C.UTF-8:$english_words" "pl_PL.UTF-8:$polish_words"; do
    env -i PATH="$PATH" HOME="$prefix" LANG="${session%%:*}" XDG_DATA_HOME="$prefix/no-home" \
        XDG_DATA_DIRS="$prefix/share" /usr/bin/python3 - "$id.desktop" ${session#*:} <<'PY' || status=1
import os, sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
unfound = [word for word in sys.argv[2:] if not any(sys.argv[1] in found for found in Gio.DesktopAppInfo.search(word))]
if unfound:
    sys.exit("GNOME's search in %s finds nothing for: %s" % (os.environ["LANG"], ", ".join(unfound)))
PY
done

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || status=1
appstream-util validate-relax --nonet "$metainfo" || status=1

for size in $sizes; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: $got"; status=1; }
done
# The SVG draws the 32-pixel table's squares: square for square, it is the 32-pixel PNG.
convert "$prefix/share/icons/hicolor/32x32/apps/$id.png" -depth 8 txt:- | python3 -c '
import re, sys, xml.etree.ElementTree as ET
png = {}
for line in sys.stdin:
    m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+),(\d+)\)", line)
    if m and int(m[6]):
        png[int(m[1]), int(m[2])] = "#%02x%02x%02x" % (int(m[3]), int(m[4]), int(m[5]))
svg = {}
for rect in ET.parse(sys.argv[1]).getroot():
    x, y, w = (int(rect.get(k)) for k in ("x", "y", "width"))
    for i in range(w):
        svg[x + i, y] = rect.get("fill")
differing = [p for p in set(png) | set(svg) if png.get(p) != svg.get(p)]
if differing:
    sys.exit("the SVG differs from the 32-pixel PNG at %d pixels, e.g. %s" % (len(differing), sorted(differing)[:3]))
' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || status=1

# The manual pages, English and Polish: what man finds for each language, formatted without a
# warning (as lintian formats them), with a NAME line that whatis and apropos can read, and the
# window's sizes alike in both.
english="$prefix/share/man/man1/zarnilo.1.gz"
polish="$prefix/share/man/pl/man1/zarnilo.1.gz"
zcat "$english" | grep -q '^\.SH OPTIONS' || { echo "the English manual page has no OPTIONS"; status=1; }
zcat "$polish" | grep -q '^\.SH OPCJE' || { echo "the Polish manual page has no OPCJE"; status=1; }
for language in en pl; do
    want=$english
    [ $language = en ] || want=$polish
    found=$(MANPATH="$prefix/share/man" man -L $language -w zarnilo 2>&1) || true
    [ "$found" = "$want" ] || { echo "man -L $language finds '$found', not $want"; status=1; }
done
for page in "$english" "$polish"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || { echo "$page: $warnings"; status=1; }
    whatis=$(lexgrog "$page" 2>&1) || true
    case "$whatis" in
    *': "zarnilo - '*) ;;
    *) echo "no whatis entry: $whatis"; status=1 ;;
    esac
done
# Both pages give the same advice with the same figures (the window's sizes at each scale, the
# largest scale each screen holds): section by section, the numbers of their sentences are the same,
# a decimal comma read as a point. Command lines (bold) are left out: the Polish page shows one more.
python3 - "$english" "$polish" <<'PY' || status=1
import gzip, re, sys
def figures(page):
    sections = []
    for line in gzip.open(page, "rt", encoding="utf-8"):
        if line.startswith(".SH"):
            sections.append([])
        elif sections and not re.match(r"\.(B|BR|RB|TH)\b", line):
            sections[-1] += [n.replace(",", ".") for n in re.findall(r"\d+(?:[.,]\d+)?", line)]
    return sections
english, polish = figures(sys.argv[1]), figures(sys.argv[2])
differing = [(e, p) for e, p in zip(english, polish) if e != p]
if len(english) != len(polish) or differing:
    sys.exit("the manual pages' figures differ: English %s, Polish %s" % differing[0] if differing
             else "the manual pages have %d and %d sections" % (len(english), len(polish)))
PY
sizes() { zcat "$1" | grep -o '[0-9]*\\(mu[0-9]*' | tr '\n' ' '; }
[ -n "$(sizes "$english")" ] && [ "$(sizes "$english")" = "$(sizes "$polish")" ] ||
    { echo "the window's sizes differ: $(sizes "$english")/ $(sizes "$polish")"; status=1; }

# Installed stripped (as the package is), the program is stripped as Debian's dh_strip strips one:
# no symbols, no .comment, no section named .note; its build id and ABI tag stay.
stripped=$(mktemp -d)
trap 'rm -rf "$prefix" "$stripped"' EXIT
cmake --install "$build" --prefix "$stripped" --strip >/dev/null
sections=$(readelf -W -S "$stripped/bin/zarnilo" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p')
for unneeded in .comment .note .symtab; do
    if echo "$sections" | grep -qx -- "$unneeded"; then
        echo "stripped, the program still has $unneeded"
        status=1
    fi
done
for kept in .note.gnu.build-id .note.ABI-tag; do
    echo "$sections" | grep -qx -- "$kept" || { echo "stripped, the program lost $kept"; status=1; }
done
exit $status

#!/bin/bash
# Installing into a prefix as a user or a package would: every file in its place, the
# desktop entry valid, the design file type known to shared-mime-info whatever the case
# of ".rzv", the icon at the theme's sizes, the manual pages, the installed programs
# working; the Debian package holds the same files.
# Usage: install.sh ZAR ZAR_SCRIPT ZAR_RENDER BUILD_DIR
set -u
ZS=$(realpath "$2")
BUILD=$(realpath "$4")
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in desktop-file-validate update-mime-database xdg-mime mimetype identify cpack dpkg-deb man; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
cd "$work" || exit 1

files="bin/zar
bin/zar-render
share/applications/zar.desktop
share/icons/hicolor/16x16/apps/zar.png
share/icons/hicolor/256x256/apps/zar.png
share/icons/hicolor/32x32/apps/zar.png
share/icons/hicolor/48x48/apps/zar.png
share/man/man1/zar-render.1
share/man/man1/zar.1
share/mime/packages/zar.xml"

prefix=$work/prefix
cmake --install "$BUILD" --prefix "$prefix" >install.log 2>&1 || { cat install.log; echo "FAIL: cmake --install"; exit 1; }
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$files" ] || fail "installed files:
$installed"
for program in zar zar-render; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

entry=$prefix/share/applications/zar.desktop
desktop-file-validate "$entry" >validate.txt 2>&1 || fail "desktop-file-validate: $(cat validate.txt)"
[ ! -s validate.txt ] || fail "desktop-file-validate says: $(cat validate.txt)"
for key in 'Name=' 'Name\[cs\]=' 'Comment=' 'Comment\[cs\]=' 'Categories=Graphics;' 'MimeType=application/x-zar-design;' \
           'Exec=zar %f' 'Icon=zar'; do
    grep -q "^$key" "$entry" || fail "the desktop entry lacks $key"
done

for size in 16 32 48 256; do
    got=$(identify -format '%wx%h %[channels]' "$prefix/share/icons/hicolor/${size}x$size/apps/zar.png" 2>&1)
    [ "$got" = "${size}x$size srgba" ] || fail "the ${size}px icon is $got"
done

for page in zar zar-render; do
    man --warnings -l "$prefix/share/man/man1/$page.1" >page.txt 2>warnings.txt || fail "man $page failed"
    [ ! -s warnings.txt ] || fail "man $page warns: $(cat warnings.txt)"
done
man -l "$prefix/share/man/man1/zar.1" 2>/dev/null | grep -q -e "-n, -N" || fail "zar.1 does not document -n"

# The installed programs: the version, and a design saved by the program and drawn.
[ "$("$prefix/bin/zar" --version)" = "Zar v1.40 (b116)" ] || fail "installed zar --version"
mkdir designs && cd designs || exit 1
"$ZS" "$SOURCE/tools/plan.script" -- -n >/dev/null 2>&1
[ -f plan.rzv ] || fail "zar-script saved no plan.rzv"
cp plan.rzv PLAN.RZV
echo "a note" >notes.txt
"$prefix/bin/zar-render" plan.rzv plan.png || fail "installed zar-render failed"
[ "$(identify -format '%wx%h' plan.png 2>&1)" = 640x480 ] || fail "zar-render's plan.png: $(identify plan.png 2>&1)"
cd .. || exit 1

# The file type, through xdg-mime as a desktop without a session of its own asks.
update-mime-database "$prefix/share/mime" >mime.log 2>&1 || fail "update-mime-database: $(cat mime.log)"
filetype() {
    env -i PATH="$PATH" HOME="$work" XDG_DATA_HOME="$work/data-home" XDG_DATA_DIRS="$prefix/share:/usr/share" \
        xdg-mime query filetype "$1" 2>&1
}
for design in plan.rzv PLAN.RZV; do
    got=$(filetype "designs/$design")
    [ "$got" = application/x-zar-design ] || fail "xdg-mime calls $design $got"
done
got=$(filetype designs/notes.txt)
[ "$got" != application/x-zar-design ] || fail "xdg-mime calls notes.txt a design"

# The Debian package: the same files under /usr.
mkdir package
if cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$work/package" >cpack.log 2>&1; then
    deb=$(ls package/*.deb 2>/dev/null | head -n 1)
    if [ -z "$deb" ]; then
        fail "cpack made no .deb: $(cat cpack.log)"
    else
        packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
        [ "$packaged" = "$files" ] || fail "packaged files:
$packaged"
        [ "$(dpkg-deb -f "$deb" Package)" = zar ] || fail "package name $(dpkg-deb -f "$deb" Package)"
        dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "package depends on: $(dpkg-deb -f "$deb" Depends)"
        dpkg-deb -f "$deb" Depends | grep -q libcairo2 || fail "package depends on: $(dpkg-deb -f "$deb" Depends)"
        [ "$(dpkg-deb -f "$deb" Recommends)" = fonts-dejavu-core ] || fail "package recommends: $(dpkg-deb -f "$deb" Recommends)"
        # The summary once, as the first line; the long description below it.
        description=$(dpkg-deb -f "$deb" Description)
        [ "$(head -n 1 <<<"$description")" = "room furniture planner" ] && \
            [ "$(grep -c "room furniture planner" <<<"$description")" = 1 ] && \
            [ "$(sed -n 2p <<<"$description" | cut -c1-10)" = " ZAR plans" ] || fail "package description: $description"
    fi
else
    fail "cpack -G DEB: $(tail -20 cpack.log)"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "install: ok"

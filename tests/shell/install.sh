#!/bin/bash
# Installing into a prefix as a user or a package would: every file in its place, the
# desktop entry and the software centre's metainfo valid, the design file type known to
# shared-mime-info whatever the case of ".rzv", its thumbnailer run as a file manager
# runs it, the icon at the theme's sizes, the manual pages, the installed programs
# working; the Debian package holds the same files and lintian finds nothing in it.
# Usage: install.sh ZAR ZAR_SCRIPT ZAR_RENDER BUILD_DIR
set -u
ZS=$(realpath "$2")
BUILD=$(realpath "$4")
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype identify cpack dpkg-deb man lintian; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
cd "$work" || exit 1

files="bin/zar
bin/zar-render
share/applications/zar.desktop
share/doc/zar/changelog.gz
share/doc/zar/copyright
share/icons/hicolor/16x16/apps/zar.png
share/icons/hicolor/256x256/apps/zar.png
share/icons/hicolor/32x32/apps/zar.png
share/icons/hicolor/48x48/apps/zar.png
share/man/man1/zar-render.1.gz
share/man/man1/zar.1.gz
share/metainfo/org.example.zar.metainfo.xml
share/mime/packages/zar.xml
share/thumbnailers/zar.thumbnailer"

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
    man --warnings -l "$prefix/share/man/man1/$page.1.gz" >page.txt 2>warnings.txt || fail "man $page failed"
    [ ! -s warnings.txt ] || fail "man $page warns: $(cat warnings.txt)"
done
man -l "$prefix/share/man/man1/zar.1.gz" 2>/dev/null | grep -q -e "-n, -N" || fail "zar.1 does not document -n"
man -l "$prefix/share/man/man1/zar-render.1.gz" 2>/dev/null | grep -q -e "--size=N" || fail "zar-render.1 does not document --size"

# The software centre's view: valid, pedantically, and launching the desktop entry.
metainfo=$prefix/share/metainfo/org.example.zar.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >appstream.txt 2>&1 || fail "appstreamcli validate: $(cat appstream.txt)"
for element in '<launchable type="desktop-id">zar.desktop</launchable>' '<mediatype>application/x-zar-design</mediatype>' \
               '<release version="1.40"' '<content_rating type="oars-1.1"' '<name xml:lang="cs">' '<summary xml:lang="cs">'; do
    grep -qF "$element" "$metainfo" || fail "the metainfo lacks $element"
done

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

# The thumbnailer as a file manager runs it: the Exec line split into words, %s, %i and
# %o replaced inside them, the program found on the PATH, the output named without
# ".png"; the longer side of the plan at the size asked for.
thumbnailer=$prefix/share/thumbnailers/zar.thumbnailer
grep -qx 'MimeType=application/x-zar-design;' "$thumbnailer" || fail "the thumbnailer is not for designs: $(cat "$thumbnailer")"
try_exec=$(sed -n 's/^TryExec=//p' "$thumbnailer")
PATH="$prefix/bin:$PATH" command -v "$try_exec" >/dev/null || fail "the thumbnailer's TryExec '$try_exec' is not installed"
read -r -a exec_words <<<"$(sed -n 's/^Exec=//p' "$thumbnailer")"
thumbnail() {  # SIZE INPUT OUTPUT
    local args=() word
    for word in "${exec_words[@]}"; do
        word=${word//%s/$1}; word=${word//%i/$2}; word=${word//%o/$3}
        args+=("$word")
    done
    PATH="$prefix/bin:$PATH" "${args[@]}" 2>thumbnail.err
}
mkdir thumbnails
cp designs/plan.rzv "designs/a plan.rzv"
for size in 128:96 256:192; do
    out=$work/thumbnails/thumbnail-${size%:*}
    thumbnail "${size%:*}" "$work/designs/a plan.rzv" "$out" || fail "the thumbnailer at ${size%:*}: $(cat thumbnail.err)"
    got=$(identify -format '%m %wx%h' "$out" 2>&1)
    [ "$got" = "PNG ${size%:*}x${size#*:}" ] || fail "the thumbnail at ${size%:*} is $got"
done
head -c 100 designs/plan.rzv >designs/damaged.rzv
thumbnail 128 "$work/designs/damaged.rzv" "$work/thumbnails/damaged" && fail "the thumbnailer took a damaged design"
[ -z "$(ls -A thumbnails | grep -v '^thumbnail-')" ] || fail "a damaged design left a thumbnail: $(ls -A thumbnails)"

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
        # Any tag at all, down to the pedantic and informational ones, fails; but for the
        # hardening that a sanitizer build leaves out on purpose.
        unhardened=()
        grep -q '^ZAR_SANITIZE:BOOL=ON$' "$BUILD/CMakeCache.txt" &&
            unhardened=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie,hardening-no-relro)
        lintian --pedantic --display-info --display-experimental "${unhardened[@]}" "$deb" >lintian.txt 2>lintian.err
        [ ! -s lintian.txt ] || fail "lintian says: $(cat lintian.txt)"
        grep -v "running with root privileges" lintian.err >lintian-errors.txt
        [ ! -s lintian-errors.txt ] || fail "lintian failed: $(cat lintian-errors.txt)"
        # The metainfo against the desktop entry it launches, as they are installed.
        mkdir unpacked && dpkg-deb -x "$deb" unpacked
        appstreamcli validate-tree --no-net --pedantic unpacked >tree.txt 2>&1 || fail "appstreamcli validate-tree: $(cat tree.txt)"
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

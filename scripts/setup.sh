# Sourced by run.sh, test.sh and web.sh: installs what is missing on Debian, then builds.
# Usage: setup_zar program|tests   (program: zar alone, quietly, and only after a change)

# Installs those of the named Debian packages that are not installed yet; options for
# apt-get come first.
install_missing() {
    local options=()
    while [ $# -gt 0 ] && [ "${1#-}" != "$1" ]; do options+=("$1"); shift; done
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        "${sudo[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${options[@]}" "${missing[@]}"
    fi
}

setup_zar() {
    local what=$1
    [ "$what" = program ] && program_is_built && return 0
    # The plan on paper: cairo, and the font it writes its texts in.
    local packages=(g++ cmake make pkg-config libsdl2-dev libx11-dev libxext-dev libpng-dev
                    libcairo2-dev fonts-dejavu-core)
    if [ "$what" = tests ]; then
        # The paper's pages read back as pixels and as text, and the SVG checked as XML.
        packages+=(poppler-utils libxml2-utils)
        # The real window, the installed desktop entry, metainfo, file type and package
        # (cpack's DEB generator needs dpkg-dev and file to find the libraries it
        # depends on), the fuzzers.
        packages+=(libgtest-dev xvfb xdotool x11-apps x11-utils imagemagick
                   desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev file man-db
                   lintian clang-14 libclang-rt-14-dev)
    fi
    install_missing "${packages[@]}"
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    if [ "$what" = tests ]; then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        cmake --build build -j"$jobs"
    else
        build_program "$jobs"
    fi
}

# run.sh's build of zar alone: it says nothing unless it fails, and then shows its whole
# log. Two stamps mark it done: one dated 50 ms before the build began, so that
# whatever changes while it runs is newer even though files are dated by a clock that
# moves in steps of a few milliseconds; one with the date CMakeCache.txt had when it
# ended, so that configuring the build again counts as a change.
ProgramStamp=build/.zar-built
ConfigurationStamp=build/.zar-built-configuration
ProgramLog=build/zar-build.log
build_program() {
    local started_us=$((${EPOCHREALTIME/[^0-9]/} - 50000))
    mkdir -p build
    rm -f "$ProgramStamp" "$ConfigurationStamp"
    if { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j"$1" --target zar; } \
        >"$ProgramLog" 2>&1; then
        touch -r build/CMakeCache.txt "$ConfigurationStamp"
        touch -d "@$((started_us / 1000000)).$(printf %06d $((started_us % 1000000)))" "$ProgramStamp"
    else
        cat "$ProgramLog" >&2
        return 1
    fi
}

# Whether zar was built from the sources as they are: nothing its build reads is newer
# than the stamp (a folder is newer when a file in it was added or removed), and the
# build was not configured again since. Cheap, unlike a build that finds nothing to do.
program_is_built() {
    local newer
    [ -x build/zar ] && [ -f "$ProgramStamp" ] && [ -f build/CMakeCache.txt ] &&
        [ ! build/CMakeCache.txt -nt "$ConfigurationStamp" ] &&
        newer=$(find CMakeLists.txt scripts src -newer "$ProgramStamp" -print -quit) && [ -z "$newer" ]
}

# Sourced by bench/fuzz.sh: installs clang and its fuzzer runtime when missing, then
# builds the libFuzzer targets and the seed maker in BUILD-DIR.
# Usage: setup_fuzz BUILD-DIR
setup_fuzz() {
    local build=$1
    install_missing clang-14 libclang-rt-14-dev
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAR_FUZZ=ON >/dev/null
    cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target fuzz-design fuzz-session zar-fuzz-seeds
}

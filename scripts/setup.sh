# Sourced by run.sh, test.sh and web.sh: installs what is missing on Debian, then builds.
# Usage: setup_zar program|tests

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
    # The plan on paper: cairo, and the font it writes its texts in.
    local packages=(g++ cmake make pkg-config libsdl2-dev libx11-dev libxext-dev libpng-dev
                    libcairo2-dev fonts-dejavu-core)
    if [ "$what" = tests ]; then
        # The paper's pages read back as pixels and as text.
        packages+=(poppler-utils)
        # The real window, the installed desktop entry, file type and package, the fuzzers.
        packages+=(libgtest-dev xvfb xdotool x11-apps x11-utils imagemagick
                   desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev man-db
                   clang-14 libclang-rt-14-dev)
    fi
    install_missing "${packages[@]}"
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    if [ "$what" = tests ]; then
        cmake --build build -j"$jobs"
    else
        cmake --build build -j"$jobs" --target zar
    fi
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

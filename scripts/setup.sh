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
    local packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev)
    if [ "$what" = tests ]; then
        # The real window, and the installed desktop entry, file type and package.
        packages+=(libgtest-dev xvfb xdotool x11-apps x11-utils imagemagick
                   desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev man-db)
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

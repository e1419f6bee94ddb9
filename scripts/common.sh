# Shared by ./run, ./test and ./bench: installs missing Debian packages, then configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libsdl2-image-dev libbox2d-dev nlohmann-json3-dev libbullet-dev)
# clang-format checks the house style of the code in ./test; the font generator (re-run by the
# generated-content check) cuts Debian's font with fonttools.
TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool python3-fonttools clang-format fonts-wqy-microhei)
# ./bench times a windowed start on a virtual display; readelf (binutils) lists the binary's libraries.
BENCH_PACKAGES=(xvfb binutils)
# The fuzz targets are built with clang: libFuzzer (in libclang-rt-14-dev) comes with clang only.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Installs whichever of the given packages are missing, as root or through sudo.
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        echo "heartbow: installing ${missing[*]} with sudo apt-get" >&2
        apt=(sudo apt-get)
    else
        echo "heartbow: installing ${missing[*]} with apt-get" >&2
    fi
    "${apt[@]}" update -qq >&2
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}" >&2
}

# configure_and_build DIR [cmake options...]: incremental build of one configuration.
configure_and_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >&2
    fi
    cmake --build "$dir" >&2
}

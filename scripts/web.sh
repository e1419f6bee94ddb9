# The web build, sourced after common.sh by ./run --web, ./test and ./bench. Debian's emscripten ships no
# SDL2 of its own, so the libraries the game links are built from Debian's source packages, once, into
# build/web/deps (kept until the recipe below changes), and the game is then built against them in build/web/game.
WEB_PACKAGES=(emscripten dpkg-dev brotli)
WEB_TEST_PACKAGES=(chromium python3-websockets)
WEB_DIR="$ROOT/build/web"
WEB_DEPS="$WEB_DIR/deps"
WEB_PREFIX="$WEB_DEPS/prefix"
# The source packages, by their Debian names, in the order they are built.
WEB_SOURCES=(freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d)

# The environment every emscripten command of the web build runs in.
web_env() {
    # The system's cache is read-only (frozen); a writable copy of it lets the compiler add the library variants
    # the game's flags ask for. Hard links where the file system allows them: files are only ever added.
    export EM_CACHE="$WEB_DIR/emcache"
    if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
        rm -rf "$EM_CACHE"
        mkdir -p "$WEB_DIR"
        cp -rl /usr/share/emscripten/cache "$EM_CACHE" 2>/dev/null || cp -r /usr/share/emscripten/cache "$EM_CACHE"
    fi
    # Any value counts as frozen, "0" too, so the variable must be empty for the copy to be written.
    export EM_FROZEN_CACHE=
    # The compiler's JavaScript tools need acorn, which Debian installs for its own node only.
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    # Only the prefix's .pc files: with the search path alone the host's sdl2.pc would be found.
    export PKG_CONFIG_LIBDIR="$WEB_PREFIX/lib/pkgconfig:$WEB_PREFIX/share/pkgconfig"
    export PKG_CONFIG_PATH=
    export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
}

# Fetches the source packages through a private deb-src list (the machine's own sources stay as they are)
# and builds them into the prefix.
web_deps() {
    local stamp="$WEB_DEPS/built"
    local want
    # The recipe is this function and the one it calls: a change to either builds the libraries again.
    want="$(declare -f web_deps web_cmake_lib | sha256sum | cut -c1-16)"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
        return 0
    fi
    echo "heartbow: building the web libraries from Debian's sources into $WEB_DEPS (once)" >&2
    rm -rf "$WEB_DEPS"
    mkdir -p "$WEB_DEPS/apt/sources" "$WEB_DEPS/apt/lists/partial" "$WEB_DEPS/src" "$WEB_PREFIX"
    local suite
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    cat >"$WEB_DEPS/apt/sources/heartbow-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    local apt=(apt-get -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$WEB_DEPS/apt/sources"
        -o "Dir::State::Lists=$WEB_DEPS/apt/lists" -o "Dir::Cache=$WEB_DEPS/apt/cache"
        -o "Debug::NoLocking=1")
    # apt's download user cannot write in the build folder; the sources are fetched as whoever runs this.
    [ "$(id -u)" -eq 0 ] && apt+=(-o "APT::Sandbox::User=root")
    mkdir -p "$WEB_DEPS/apt/cache/archives/partial"
    local jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    local flags="-O2"
    local src="$WEB_DEPS/src"
    local log="$WEB_DEPS/build.log"
    : >"$log"
    # Each step's output goes to the log, shown when the step fails.
    web_step() {
        if ! "$@" >>"$log" 2>&1; then
            echo "heartbow: building the web libraries failed in: $*" >&2
            tail -n 30 "$log" >&2
            return 1
        fi
    }
    web_step "${apt[@]}" update
    (cd "$src" && web_step "${apt[@]}" source "${WEB_SOURCES[@]}")
    # FreeType: no compressed fonts, no PNG glyphs, no shaping library; the game's font is a plain TrueType.
    web_cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    # SDL2 itself: the browser's video, audio and events; no threads (the page has none).
    mkdir -p "$src/build-sdl2"
    (cd "$src/build-sdl2" && web_step emconfigure "$(find "$src" -maxdepth 1 -type d -name "libsdl2-[0-9]*")/configure" --host=wasm32-unknown-emscripten \
        --prefix="$WEB_PREFIX" --disable-shared --enable-static --disable-pthreads --disable-assembly \
        --disable-cpuinfo --enable-video-opengles2 --disable-video-opengl --disable-video-x11 \
        --disable-video-wayland --disable-video-vulkan --disable-joystick --disable-haptic --disable-sensor \
        --disable-hidapi --disable-power --disable-filesystem --disable-loadso --disable-dbus --disable-ibus \
        --disable-libudev CFLAGS="$flags")
    web_step make -C "$src/build-sdl2" -j "$jobs" install
    # SDL2_image: the built-in PNG reader and writer, nothing else; SDL2_ttf without a shaping library;
    # SDL2_mixer for WAV sounds alone.
    web_cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
        -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON
    web_cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
    web_cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
    web_cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    # The companion libraries built with CMake install no pkg-config files when static; the game finds them
    # through these.
    local lib requires
    for lib in SDL2_image SDL2_ttf SDL2_mixer; do
        requires=sdl2
        [ "$lib" = SDL2_ttf ] && requires="sdl2 freetype2"
        printf 'prefix=%s\nName: %s\nDescription: %s for the web build\nVersion: 2\nRequires: %s\n%s\n%s\n' \
            "$WEB_PREFIX" "$lib" "$lib" "$requires" "Libs: -L\${prefix}/lib -l$lib" \
            "Cflags: -I\${prefix}/include/SDL2" >"$WEB_PREFIX/lib/pkgconfig/$lib.pc"
    done
    # The JSON library is headers alone: the host's copy serves as it is.
    mkdir -p "$WEB_PREFIX/include" "$WEB_PREFIX/share/cmake"
    cp -r /usr/include/nlohmann "$WEB_PREFIX/include/"
    cp -r /usr/share/cmake/nlohmann_json "$WEB_PREFIX/share/cmake/"
    echo "$want" >"$stamp"
}

# web_cmake_lib SOURCE [cmake options...]: a static library built with CMake into the prefix.
web_cmake_lib() {
    local name="$1" srcdir
    shift
    srcdir="$(find "$WEB_DEPS/src" -maxdepth 1 -type d -name "$name-[0-9]*" | head -n 1)"
    web_step emcmake cmake -S "$srcdir" -B "$WEB_DEPS/src/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" \
        -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2 -DBUILD_SHARED_LIBS=OFF "$@"
    web_step cmake --build "$WEB_DEPS/src/build-$name" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target install
}

# Builds the page into build/web/game/web (the folder a static host serves).
web_build() {
    ensure_packages "${WEB_PACKAGES[@]}"
    web_env
    web_deps
    # The page has no 3D physics (Bullet is not among the libraries built for it): no monster flight there.
    if [ ! -f "$WEB_DIR/game/build.ninja" ] ||
        ! grep -q '^HEARTBOW_PHYSICS3D:BOOL=OFF' "$WEB_DIR/game/CMakeCache.txt"; then
        emcmake cmake -S "$ROOT" -B "$WEB_DIR/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DHEARTBOW_PHYSICS3D=OFF >&2
    fi
    cmake --build "$WEB_DIR/game" --target heartbow_web >&2
}

# Shared steps of scripts/run, scripts/test and scripts/screenshots: installing what is
# missing, building, and setting up Wine. Sourced, not run; expects `set -euo pipefail`.

KR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KR_JOBS="$(nproc 2>/dev/null || echo 4)"
# Build folders; another set can be given, so that several checkouts' builds do not mix.
KR_HOST_BUILD="${KR_HOST_BUILD:-$KR_ROOT/build/host}"
KR_WIN_BUILD="${KR_WIN_BUILD:-$KR_ROOT/build/win}"
KR_WIN_CLANG_BUILD="${KR_WIN_CLANG_BUILD:-$KR_ROOT/build/win-clang}"
KR_FUZZ_BUILD="${KR_FUZZ_BUILD:-$KR_ROOT/build/fuzz}"
# scripts/run's: the program alone, apart from the builds the tests configure.
KR_RUN_BUILD="${KR_RUN_BUILD:-$KR_ROOT/build/run}"

# Debian 12 packages that running Keyrunner.exe needs (scripts/run): Wine with its 32-bit
# part and its fonts (Marlett draws the caption buttons), the GCC build of the program, the
# locales Wine takes the code page from, and a font with the Chinese texts.
KR_RUN_PACKAGES=(
    wine wine32:i386 fonts-wine
    g++-mingw-w64-i686 cmake make
    locales fonts-wqy-microhei
)
# Debian 12 packages the builds and the tests need.
KR_PACKAGES=(
    "${KR_RUN_PACKAGES[@]}"
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils openbox imagemagick
    clang-14 lld-14 libfuzzer-14-dev
    python3
    nsis zip unzip
    # The packages' checks: signing, the setup unpacked, the winget manifest read.
    osslsigncode openssl p7zip-full python3-yaml
)
# What scripts/package needs of them: the Windows program built by GCC, the installer, the zip.
KR_PACKAGING_PACKAGES=(g++-mingw-w64-i686 cmake make nsis zip python3)

kr_log() { printf '==> %s\n' "$*" >&2; }
kr_error() { printf 'error: %s\n' "$*" >&2; }
kr_die() { kr_error "$@"; exit 1; }

kr_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        kr_die "need root to run: $*"
    fi
}

kr_is_installed() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

# Installs whatever of the packages is missing; touches apt only when something is, and
# the i386 architecture only for a package of it. Without root (or sudo) it names the
# missing packages and stops.
kr_install_packages() {
    local missing=() package add_i386=false
    if [[ " $* " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        add_i386=true
    fi
    if $add_i386; then
        missing=("$@")
    else
        for package in "$@"; do
            kr_is_installed "$package" || missing+=("$package")
        done
    fi
    [ "${#missing[@]}" -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        kr_die "missing Debian packages: ${missing[*]} (as root: apt-get install ${missing[*]})"
    fi
    if $add_i386; then
        kr_log "adding the i386 architecture"
        kr_as_root dpkg --add-architecture i386
    fi
    kr_log "installing: ${missing[*]}"
    kr_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    kr_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        --no-install-recommends "${missing[@]}" </dev/null
    for package in "$@"; do
        kr_is_installed "$package" || kr_die "package $package did not install"
    done
}

# Everything the builds and the tests need, and the locales Wine runs in.
kr_install_missing() {
    kr_install_packages "${KR_PACKAGES[@]}"
    kr_ensure_locales
}

# What scripts/run needs, and the one locale it runs Wine in.
kr_install_for_running() {
    kr_install_packages "${KR_RUN_PACKAGES[@]}"
    kr_ensure_locales zh_CN.UTF-8
}

# Wine takes the ANSI code page (936) from the locale's name, but it can name files with
# characters beyond ASCII only when the C library knows the locale. zh_CN.GBK is what the
# tests run in; zh_CN.UTF-8 is for scripts/run, whose user's files have UTF-8 names; the
# others are the code pages tests/wine/run_at_code_page.sh checks the texts at (950, 1252,
# 65001; C.UTF-8 comes with the C library). Names given make only those.
kr_ensure_locales() {
    local name language charmap names=("$@")
    [ "${#names[@]}" -gt 0 ] || names=(zh_CN.GBK zh_CN.UTF-8 zh_TW.BIG5 en_US.ISO-8859-1 hi_IN.UTF-8)
    for name in "${names[@]}"; do
        language="${name%%.*}"
        charmap="${name#*.}"
        if ! locale -a 2>/dev/null | grep -qix "$language.$(echo "$charmap" | tr -d '-')"; then
            kr_log "generating the locale $name"
            kr_as_root localedef -i "$language" -f "$charmap" "$name"
        fi
    done
}

# KR_WARNINGS_AS_ERRORS=ON fails the host, Windows and fuzz builds alike on any warning.
kr_build_host() {
    kr_log "building the host target ($KR_HOST_BUILD)"
    cmake -S "$KR_ROOT" -B "$KR_HOST_BUILD" -DKEYRUNNER_BENCHMARKS=ON \
        -DKEYRUNNER_WARNINGS_AS_ERRORS="${KR_WARNINGS_AS_ERRORS:-OFF}"
    cmake --build "$KR_HOST_BUILD" -j "$KR_JOBS"
}

# Builds the Windows target, tests and benchmarks included, in a folder with a toolchain
# file of cmake/; extra arguments go to `cmake --build` (e.g. --target). KR_WIN_TESTS=OFF
# leaves the tests and benchmarks out.
kr_build_windows_with() {
    local folder="$1" toolchain="$2"
    shift 2
    cmake -S "$KR_ROOT" -B "$folder" -DCMAKE_TOOLCHAIN_FILE="$KR_ROOT/cmake/$toolchain" \
        -DKEYRUNNER_TESTS="${KR_WIN_TESTS:-ON}" -DKEYRUNNER_BENCHMARKS="${KR_WIN_TESTS:-ON}" \
        -DKEYRUNNER_WARNINGS_AS_ERRORS="${KR_WARNINGS_AS_ERRORS:-OFF}"
    cmake --build "$folder" -j "$KR_JOBS" "$@"
}

kr_build_win() {
    kr_log "building the Windows target ($KR_WIN_BUILD)"
    kr_build_windows_with "$KR_WIN_BUILD" mingw-i686.cmake "$@"
}

# The same with clang over the MinGW-w64 headers and libraries, so that the code depends on
# no one compiler.
kr_build_win_clang() {
    kr_log "building the Windows target with clang ($KR_WIN_CLANG_BUILD)"
    kr_build_windows_with "$KR_WIN_CLANG_BUILD" clang-mingw-i686.cmake "$@"
}

kr_build_fuzz() {
    kr_log "building the fuzz targets ($KR_FUZZ_BUILD)"
    cmake -S "$KR_ROOT" -B "$KR_FUZZ_BUILD" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++-14 \
        -DKEYRUNNER_FUZZ=ON -DKEYRUNNER_TESTS=OFF -DKEYRUNNER_WARNINGS_AS_ERRORS="${KR_WARNINGS_AS_ERRORS:-OFF}"
    # Only what fuzz/ defines: the rest of the project is not meant for clang.
    make -C "$KR_FUZZ_BUILD/fuzz" -j "$KR_JOBS"
}

# The corpus that scripts/fuzz keeps for a fuzz target: keyrunner_X_fuzz keeps fuzz/corpus/X.
kr_fuzz_corpus() {
    local name
    name="$(basename "$1")"
    name="${name#keyrunner_}"
    printf '%s\n' "$KR_ROOT/fuzz/corpus/${name%_fuzz}"
}

# A program the Windows build made, by file name.
kr_win_program() {
    local exe
    # The newest of that name: a build folder made before a target moved still holds the old
    # program (Keyrunner.exe lay in platform/win32/ once), which must not be packaged or run.
    exe="$(find "$KR_WIN_BUILD" -name "$1" -type f -not -path '*/CMakeFiles/*' -printf '%T@ %p\n' |
        sort -n | tail -n 1 | cut -d' ' -f2-)"
    [ -n "$exe" ] || kr_die "$1 was not built under $KR_WIN_BUILD"
    printf '%s\n' "$exe"
}

# Runs a Windows program under Wine for Keyrunner: ANSI code page 936 (Wine takes it from
# the locale), no debug chatter (KR_WINEDEBUG gives channels), 32-bit. Set WINEPREFIX first. `--timeout SECONDS` first
# kills a program that runs longer (with SIGKILL 30 s later if it will not end).
KR_WINE_LOCALE="${KR_WINE_LOCALE:-zh_CN.GBK}"
kr_wine() {
    local limit=()
    if [ "${1:-}" = "--timeout" ]; then
        limit=(timeout --kill-after=30 "$2")
        shift 2
    fi
    env LC_ALL="$KR_WINE_LOCALE" WINEDEBUG="${KR_WINEDEBUG:--all}" WINEARCH=win32 "${limit[@]}" wine "$@"
}

# A GoogleTest program of the Windows build under Wine, started in its own folder with the
# arguments after it; killed after KR_WINE_TIMEOUT seconds.
KR_WINE_TIMEOUT="${KR_WINE_TIMEOUT:-900}"
kr_wine_suite() {
    (cd "$(dirname "$1")" && kr_wine --timeout "$KR_WINE_TIMEOUT" "$@" </dev/null)
}

kr_wineserver() {
    env WINEARCH=win32 wineserver "$@"
}

# At code page 936 Wine falls back from the dialogs' "宋体" to WenQuanYi Micro Hei by
# itself; no font entry is needed. The caption buttons want Marlett, which Wine does not
# pick up from fonts-wine unless it lies in the prefix's Fonts folder.
kr_add_caption_font() {
    local marlett=/usr/share/wine/fonts/marlett.ttf
    if [ -f "$marlett" ]; then
        cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
}

# The Windows path Wine sees for a Unix path (Z: is the Unix root).
winepath_of() {
    printf 'Z:%s\n' "$(realpath -m "$1" | tr '/' '\\')"
}

# Creates a 32-bit prefix in $WINEPREFIX and checks that 32-bit programs really run in it.
kr_make_prefix() {
    kr_log "creating the Wine prefix $WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    kr_wine wineboot -i >/dev/null 2>&1 </dev/null
    kr_wineserver -w
    kr_add_caption_font
    local answer
    answer="$(kr_wine cmd /c echo wine32-runs </dev/null 2>/dev/null | tr -d '\r')" || true
    [ "$answer" = "wine32-runs" ] || \
        kr_die "32-bit Windows programs do not run under Wine (is wine32:i386 installed?)"
}

# Starts a private Xvfb on a free display and exports DISPLAY; KR_XVFB_PID is its id.
# Returns non-zero when no display comes up. Each step is checked here rather than left to
# errexit, so that scripts/test can start it under `if` and go on after a failure.
# KR_XVFB_SCREEN gives another screen (WIDTHxHEIGHTxDEPTH).
kr_start_xvfb() {
    local number_file tries=0
    number_file="$(mktemp)" || return
    Xvfb -displayfd 3 -screen 0 "${KR_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$number_file" \
        >/dev/null 2>&1 </dev/null &
    KR_XVFB_PID=$!
    while [ ! -s "$number_file" ]; do
        if ! kill -0 "$KR_XVFB_PID" 2>/dev/null || [ "$tries" -ge 300 ]; then
            rm -f "$number_file"
            kr_error "Xvfb gave no display (it ended, or said nothing for 30 s)"
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
    rm -f "$number_file"
    kr_log "Xvfb on display $DISPLAY"
}

# The display the Wine suites run on: a private Xvfb with a window manager on it, as a
# Windows desktop always has one (KR_WINDOW_MANAGER: openbox unless set; "none" leaves the
# X server bare). Without one, Wine waits 2 s for a window manager at each window it hides.
# Returns once the window manager has taken the screen; KR_WM_PID is its id.
KR_WINDOW_MANAGER="${KR_WINDOW_MANAGER:-openbox}"
kr_start_display() {
    kr_start_xvfb || return
    KR_WM_PID=
    case "$KR_WINDOW_MANAGER" in
    none) return 0 ;;
    openbox) ;;
    *) kr_error "no such window manager for the tests: $KR_WINDOW_MANAGER"; return 1 ;;
    esac
    # Its own folder for openbox's log and session files: displays started at once share
    # nothing, and a failed start leaves its log to show.
    KR_WM_HOME="$(mktemp -d "${TMPDIR:-/tmp}/keyrunner-openbox.XXXXXX")" || return
    XDG_CACHE_HOME="$KR_WM_HOME" XDG_CONFIG_HOME="$KR_WM_HOME" openbox --sm-disable \
        --config-file "$KR_ROOT/scripts/lib/openbox-rc.xml" >/dev/null </dev/null &
    KR_WM_PID=$!
    local tries=0
    # An EWMH window manager names itself on the root window once it manages the screen.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$KR_WM_PID" 2>/dev/null; then
            local status=0
            wait "$KR_WM_PID" || status=$?
            KR_WM_PID=
            kr_error "openbox ended (status $status) before it took the display $DISPLAY;" \
                "Xvfb $(kill -0 "$KR_XVFB_PID" 2>/dev/null && echo runs || echo "had ended")"
            cat "$KR_WM_HOME/openbox/openbox.log" >&2 2>/dev/null || true
            return 1
        elif [ "$tries" -ge 600 ]; then
            kr_error "openbox did not take the display $DISPLAY in 60 s"
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    kr_log "openbox on display $DISPLAY"
}

kr_stop_display() {
    if [ -n "${KR_WM_PID:-}" ]; then
        kill "$KR_WM_PID" 2>/dev/null || true
        wait "$KR_WM_PID" 2>/dev/null || true
        KR_WM_PID=
    fi
    if [ -n "${KR_WM_HOME:-}" ]; then
        rm -rf "$KR_WM_HOME"
        KR_WM_HOME=
    fi
    kr_stop_xvfb
}

# The names of the tests that failed, from a GoogleTest program's output on stdin.
kr_gtest_failures() {
    sed -n 's/^\[  FAILED  \] \([^ ,]*\)[, ].*([0-9]* ms)\r*$/\1/p' | sort -u
}

kr_stop_xvfb() {
    [ -n "${KR_XVFB_PID:-}" ] || return 0
    kill "$KR_XVFB_PID" 2>/dev/null || true
    # Xvfb can take its time with clients still connected; do not wait for ever.
    local tries=0
    while kill -0 "$KR_XVFB_PID" 2>/dev/null && [ "$tries" -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -KILL "$KR_XVFB_PID" 2>/dev/null || true
    wait "$KR_XVFB_PID" 2>/dev/null || true
    KR_XVFB_PID=
}

#!/usr/bin/env bash
# scripts/run on a machine without the test toolchain: with the package manager, the
# locales, cmake and Wine stubbed, what does it ask apt-get for, what does it build, what
# does it start? Each case is a machine: what dpkg finds installed and who runs the script.
#   tests/scripts/run-installs-test.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/keyrunner-run-installs.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# What running Keyrunner.exe needs, and nothing of the tests, the benchmarks or packaging.
running=(wine wine32:i386 fonts-wine g++-mingw-w64-i686 cmake make locales fonts-wqy-microhei)

failures=0
fail() { printf 'FAILED [%s]: %s\n' "$case_name" "$*" >&2; failures=$((failures + 1)); }

# The stubs record each call, one line per call, in $STUB_LOG; dpkg's state lies in
# $STUB_STATE (installed: one package a line; architectures: the foreign ones).
make_stubs() {
    local bin="$1"
    mkdir -p "$bin"
    cat >"$bin/id" <<'EOF'
#!/bin/bash
if [ "${1:-}" = "-u" ]; then echo "$STUB_UID"; else exec /usr/bin/id "$@"; fi
EOF
    cat >"$bin/dpkg-query" <<'EOF'
#!/bin/bash
package="${*: -1}"
grep -qx -- "$package" "$STUB_STATE/installed" || exit 1
printf 'install ok installed'
EOF
    cat >"$bin/dpkg" <<'EOF'
#!/bin/bash
echo "dpkg $*" >>"$STUB_LOG"
case "$1" in
--print-foreign-architectures) cat "$STUB_STATE/architectures" ;;
--add-architecture) echo "$2" >>"$STUB_STATE/architectures" ;;
*) exit 2 ;;
esac
EOF
    cat >"$bin/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$STUB_LOG"
if [ "$1" = "install" ]; then
    for word in "$@"; do
        case "$word" in install | -*) ;; *) echo "$word" >>"$STUB_STATE/installed" ;; esac
    done
fi
EOF
    cat >"$bin/sudo" <<'EOF'
#!/bin/bash
echo "sudo $*" >>"$STUB_LOG"
STUB_UID=0 exec "$@"
EOF
    cat >"$bin/locale" <<'EOF'
#!/bin/bash
printf 'C\nC.utf8\nPOSIX\n'
cat "$STUB_STATE/locales" 2>/dev/null
EOF
    cat >"$bin/localedef" <<'EOF'
#!/bin/bash
echo "localedef $*" >>"$STUB_LOG"
EOF
    # A build that makes the program where it was asked to.
    cat >"$bin/cmake" <<'EOF'
#!/bin/bash
echo "cmake $*" >>"$STUB_LOG"
if [ "$1" = "--build" ]; then mkdir -p "$2/app" && : >"$2/app/Keyrunner.exe"; fi
EOF
    cat >"$bin/wine" <<'EOF'
#!/bin/bash
echo "wine in $PWD: $*" >>"$STUB_LOG"
case "$*" in
"wineboot -i") mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" ;;
"cmd /c echo wine32-runs") echo wine32-runs ;;
esac
EOF
    printf '#!/bin/bash\n' >"$bin/wineserver"
    chmod +x "$bin"/*
}

# The packages of each apt-get install call (as apt-get itself recorded it), sorted, one a line.
installed_packages() {
    sed -n 's/^apt-get install //p' "$1" |
        tr ' ' '\n' | grep -v '^-' | grep . | sort
}

# The machine's own commands, but sudo: whether there is one is each case's.
tools="$work/tools"
mkdir -p "$tools"
for command in /usr/bin/*; do
    [ "$(basename "$command")" = sudo ] || ln -s "$command" "$tools/"
done

# Runs scripts/run on one machine (the user's id, the packages installed, the foreign
# architectures, "sudo" or not); sets $status, $log, $output, $run_build and $cwd.
run_on_machine() {
    local uid="$1" installed="$2" architectures="$3" sudo="$4"
    local machine="$work/$case_name"
    mkdir -p "$machine/state" "$machine/home" "$machine/cwd"
    make_stubs "$machine/bin"
    [ "$sudo" = sudo ] || rm "$machine/bin/sudo"
    printf '%s\n' $installed >"$machine/state/installed"
    printf '%s\n' $architectures >"$machine/state/architectures"
    log="$machine/calls"
    : >"$log"
    status=0
    output="$(cd "$machine/cwd" && env -i PATH="$machine/bin:$tools" HOME="$machine/home" \
        DISPLAY=:99 STUB_UID="$uid" STUB_LOG="$log" STUB_STATE="$machine/state" \
        KEYRUNNER_WINEPREFIX="$machine/prefix" KR_RUN_BUILD="$machine/build-run" \
        KR_WIN_BUILD="$machine/build-win" \
        bash "$root/scripts/run" 2>&1)" || status=$?
    run_build="$machine/build-run"
    cwd="$machine/cwd"
}

expect_built_and_started() {
    grep -qx "cmake -S $root -B $run_build .*-DKEYRUNNER_TESTS=OFF .*" "$log" ||
        fail "configured no build without the tests in $run_build: $(grep '^cmake -S' "$log")"
    grep -qx "cmake -S .*-DKEYRUNNER_BENCHMARKS=OFF.*" "$log" ||
        fail "configured the benchmarks: $(grep '^cmake -S' "$log")"
    grep -qx "cmake --build $run_build .*--target Keyrunner" "$log" ||
        fail "built more than Keyrunner: $(grep '^cmake --build' "$log")"
    [ "$(grep -c '^cmake --build' "$log")" -eq 1 ] || fail "built more than once"
    grep -qx "wine in $cwd: $run_build/app/Keyrunner.exe" "$log" ||
        fail "did not start the program it built in the current directory"
}

# A fresh Debian 12 as root: everything that running needs is asked for, once, and nothing else.
case_name="fresh machine, root"
run_on_machine 0 "" "" no-sudo
if [ "$status" -ne 0 ]; then
    fail "exited $status: $output"
else
    expected="$(printf '%s\n' "${running[@]}" | sort)"
    asked="$(installed_packages "$log")"
    [ "$asked" = "$expected" ] ||
        fail "asked apt-get for: $(echo $asked); expected: $(echo $expected)"
    [ "$(grep -c 'apt-get install' "$log")" -eq 1 ] || fail "called apt-get install more than once"
    grep -qx 'dpkg --add-architecture i386' "$log" || fail "did not add the i386 architecture"
    grep -qx 'localedef -i zh_CN -f UTF-8 zh_CN.UTF-8' "$log" ||
        fail "did not make the locale it runs Wine in"
    [ "$(grep -c '^localedef' "$log")" -eq 1 ] || fail "made other locales: $(grep '^localedef' "$log")"
    expect_built_and_started
fi

# Everything for running there already, the test toolchain not: apt is not touched.
case_name="ready to run, root"
run_on_machine 0 "${running[*]}" "i386" no-sudo
if [ "$status" -ne 0 ]; then
    fail "exited $status: $output"
else
    ! grep -q 'apt-get' "$log" || fail "called apt-get: $(grep apt-get "$log")"
    ! grep -q 'dpkg --add-architecture' "$log" || fail "added an architecture again"
    expect_built_and_started
fi

# Not root and no sudo: it names what running lacks and stops before building.
case_name="user without sudo"
run_on_machine 1000 "wine fonts-wine cmake make locales" "i386" no-sudo
if [ "$status" -eq 0 ]; then
    fail "went on without the packages"
else
    [[ "$output" == *"missing Debian packages: wine32:i386 g++-mingw-w64-i686 fonts-wqy-microhei "* ]] ||
        fail "did not name the missing packages: $output"
    ! grep -q '^cmake' "$log" || fail "built without the packages"
fi

# A user with sudo: the same install as root's, through sudo.
case_name="user with sudo"
run_on_machine 1000 "" "" sudo
if [ "$status" -ne 0 ]; then
    fail "exited $status: $output"
else
    [ "$(installed_packages "$log")" = "$(printf '%s\n' "${running[@]}" | sort)" ] ||
        fail "asked apt-get for: $(installed_packages "$log" | tr '\n' ' ')"
    grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install' "$log" ||
        fail "did not install through sudo"
    expect_built_and_started
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "scripts/run installs what running needs: 4 machines"

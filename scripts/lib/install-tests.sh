#!/usr/bin/env bash
# Checks what a Windows user gets: makes the packages (scripts/package), checks the zip and
# SHA256SUMS here, then installs, starts, upgrades and removes Keyrunner in a fresh Wine
# prefix of its own with the GoogleTest program of tests/wine/install. Uses the display
# in DISPLAY, or a private Xvfb when there is none. Exits non-zero when a check fails.
#   scripts/lib/install-tests.sh [GTEST OPTIONS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$KR_ROOT/scripts/lib/packaging.sh"

# What the older installer of the upgrade checks calls itself.
KR_OLDER_VERSION=0.9.0

"$KR_ROOT/scripts/package"
kr_build_win --target keyrunner_install_checks

version="$(kr_version)"
[ "$version" != "$KR_OLDER_VERSION" ] || kr_die "the older version must differ from $version"
exe="$(kr_win_program Keyrunner.exe)"
marker="$(kr_win_program keyrunner_e2e_marker.exe)"
checks="$(kr_win_program keyrunner_install_checks.exe)"
zip="$KR_DIST/Keyrunner-$version-win32.zip"
setup="$KR_DIST/Keyrunner-$version-setup.exe"

work="$(mktemp -d "${TMPDIR:-/tmp}/keyrunner-install.XXXXXX")"
own_xvfb=false
cleanup() {
    if [ -d "$work/prefix" ]; then
        WINEPREFIX="$work/prefix" kr_wineserver -k 2>/dev/null || true
    fi
    if $own_xvfb; then kr_stop_display; fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() {
    local what="$1"
    shift
    if "$@"; then
        kr_log "ok: $what"
    else
        kr_log "FAILED: $what"
        failures=$((failures + 1))
    fi
}

gtest_options=("$@")

# Every line, the last one too, ends in CR LF.
crlf_only() {
    ! LC_ALL=C grep -q -e $'[^\r]$' -e '^$' "$1" &&
        [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}
starts_with_bom() { [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ]; }
utf8_with_bom() { starts_with_bom "$1" && iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1; }
mit_licence() {
    grep -q '^MIT License' "$1" && grep -q 'Copyright (c) 2026 The Keyrunner developers' "$1"
}
sums_hold() { (cd "$KR_DIST" && sha256sum --check --strict --quiet SHA256SUMS); }

payload="$work/payload"
mkdir -p "$payload"
check "the zip is intact" unzip -tq "$zip"
check "the zip holds Keyrunner.exe, LICENSE.txt and README.txt, nothing else" \
    test "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" = "Keyrunner.exe LICENSE.txt README.txt "
unzip -q "$zip" -d "$payload"
check "the zip's Keyrunner.exe is the one built" cmp "$exe" "$payload/Keyrunner.exe"
check "README.txt is UTF-8 with a byte order mark" \
    utf8_with_bom "$payload/README.txt"
check "README.txt's lines end in CR LF" crlf_only "$payload/README.txt"
check "README.txt names KeySet.ini" grep -q 'KeySet\.ini' "$payload/README.txt"
check "LICENSE.txt is the MIT licence of the Keyrunner developers" mit_licence "$payload/LICENSE.txt"
check "LICENSE.txt's lines end in CR LF" crlf_only "$payload/LICENSE.txt"
check "SHA256SUMS names the zip and the installer, nothing else" \
    test "$(awk '{print $2}' "$KR_DIST/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')" = \
         "$(basename "$setup") $(basename "$zip") "
check "SHA256SUMS holds their sums" sums_hold
# Windows takes a program called "setup" for one that needs an administrator unless its
# manifest says otherwise; Wine knows no such prompt, so this is looked at here.
check "the installer's manifest runs it as the user who starts it" \
    grep -aq 'requestedExecutionLevel level="asInvoker"' "$setup"

# For the upgrade: an installer of an older version that holds another program.
kr_stage_files "$marker" "$work/older-stage"
kr_make_installer "$KR_OLDER_VERSION" "$work/older-stage" "$work/older-setup.exe"

# A fresh prefix whose user folders lie in the run's own home, so that no shortcut lands
# on a real desktop, and no menu entries for the host's desktop.
export HOME="$work/home"
mkdir -p "$HOME/Desktop"
export WINEPREFIX="$work/prefix"
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
if [ -z "${DISPLAY:-}" ]; then
    kr_start_display
    own_xvfb=true
fi
kr_make_prefix

run_under_wine() {
    kr_wine_suite "$checks" \
        --setup="$(winepath_of "$setup")" --older-setup="$(winepath_of "$work/older-setup.exe")" \
        --older-version="$KR_OLDER_VERSION" --payload="$(winepath_of "$payload")" \
        ${gtest_options[@]+"${gtest_options[@]}"}
}
check "install, start, upgrade and uninstall under Wine" run_under_wine

[ "$failures" -eq 0 ] || kr_die "$failures install check(s) failed"
kr_log "every install check passed"

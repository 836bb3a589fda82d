#!/usr/bin/env bash
# Runs the resource tests (keyrunner_resource_tests.exe: the dialogs laid out, the icons,
# the manifest) under Wine at each DPI given, 96, 144 and 192 when none is. Expects the
# Windows build to be there.
#   tests/wine/run_at_dpi.sh [--screenshots FOLDER] [DPI...]
# With --screenshots it also takes the main window at each DPI, as FOLDER/main-P.png
# where P is the scaling in per cent (96: 100, 144: 150).
#
# Wine takes the DPI from the prefix's LogPixels: HKCU\Control Panel\Desktop first, the
# current hardware profile's Software\Fonts after it. Each program reads it when it starts,
# so the value is set, and the prefix's wineserver (with the desktop and the tray, which
# started at the old DPI) is restarted before the run. The runs share one private prefix;
# each has a private Xvfb whose screen is 1280 x 720 at that scaling, as small as a
# laptop's display at 100 %, 150 % (1920 x 1080) and 200 % (2560 x 1440).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/private_wine.sh"

kr_runner_arguments "$@"
dpis=("${settings[@]}")
[ "${#dpis[@]}" -gt 0 ] || dpis=(96 144 192)
for dpi in "${dpis[@]}"; do
    [[ "$dpi" =~ ^[1-9][0-9]*$ ]] || kr_die "not a DPI: $dpi"
done

suite="$(kr_win_program keyrunner_resource_tests.exe)"
kr_private_wine keyrunner-dpi

set_log_pixels() {
    local key
    for key in 'HKCU\Control Panel\Desktop' \
               'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        kr_wine reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null </dev/null ||
            return 1
    done
}

# The suite at one DPI, and the main window's picture after it when asked.
suite_at() {
    local dpi="$1" status=0
    kr_wine_suite "$suite" --expect-dpi="$dpi" || status=$?
    if [ -n "$shots" ] && [ "$status" -eq 0 ]; then
        "$KR_ROOT/scripts/screenshots" --reuse "$work/shots-$dpi" || status=$?
        if [ "$status" -eq 0 ]; then
            mkdir -p "$shots"
            cp "$work/shots-$dpi/main.png" "$shots/main-$((dpi * 100 / 96)).png" || status=$?
            kr_log "took $shots/main-$((dpi * 100 / 96)).png"
        fi
    fi
    return "$status"
}

# The whole run at one DPI, on its own display; fails when the suite fails. (Called as a
# condition, so errexit does not hold here: every step says how it went.)
run_at() {
    local dpi="$1"
    set_log_pixels "$dpi" || return 1
    KR_XVFB_SCREEN="$((1280 * dpi / 96))x$((720 * dpi / 96))x24" kr_fresh_run suite_at "$dpi"
}

kr_start_display
kr_make_prefix
kr_stop_display
failed=()
for dpi in "${dpis[@]}"; do
    kr_log "resource tests at $dpi DPI"
    if run_at "$dpi"; then
        kr_log "passed at $dpi DPI"
    else
        kr_log "FAILED at $dpi DPI"
        failed+=("$dpi")
    fi
done
[ "${#failed[@]}" -eq 0 ] || kr_die "the resource tests failed at ${failed[*]} DPI"

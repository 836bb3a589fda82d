# The frame of the runners in tests/wine (run_at_dpi.sh, run_at_code_page.sh), sourced after
# scripts/lib/common.sh: their `--screenshots FOLDER` option, a work folder of their own with
# a Wine prefix in it, and at the end that prefix's wineserver and the displays they started
# stopped and the folder removed.
#   kr_runner_arguments "$@"    sets `shots` (the folder, or empty) and `settings` (the rest)
#   kr_private_wine NAME        sets `work` and WINEPREFIX
#   kr_fresh_run COMMAND...     runs the command as one run of the whole system afresh

kr_runner_arguments() {
    shots=""
    if [ "${1:-}" = "--screenshots" ]; then
        [ $# -ge 2 ] || kr_die "--screenshots needs a folder"
        shots="$(realpath -m "$2")"
        shift 2
    fi
    settings=("$@")
}

kr_private_wine() {
    KR_XVFB_PID= KR_WM_PID=   # only the displays started here are stopped here
    work="$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")"
    export WINEPREFIX="$work/wineprefix"
    trap kr_private_wine_cleanup EXIT
}

kr_private_wine_cleanup() {
    [ -d "$WINEPREFIX" ] && kr_wineserver -k 2>/dev/null || true
    kr_stop_display
    rm -rf "$work"
}

# The prefix's wineserver (with the desktop and the tray) is restarted, so that every
# program of the system starts at what was set, and the command runs on a display of its
# own (KR_XVFB_SCREEN as kr_start_xvfb takes it); both are stopped after. Its status, or 1
# when the run could not start. (Called as a condition, so errexit does not hold here.)
kr_fresh_run() {
    kr_wineserver -k 2>/dev/null || true
    kr_wineserver -w || return 1
    kr_start_display || return 1
    local status=0
    "$@" || status=$?
    kr_wineserver -k 2>/dev/null || true
    kr_stop_display
    return "$status"
}

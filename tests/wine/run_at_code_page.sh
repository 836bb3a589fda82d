#!/usr/bin/env bash
# Runs the checks of the texts under Wine at other system code pages, at each locale given:
# the tests named *OnAnyCodePage* of the Win32 platform (keyrunner_wine_tests.exe) and the
# end-to-end ones (keyrunner_e2e_tests.exe), and the resource tests
# (keyrunner_resource_tests.exe: the dialogs laid out with the texts they show). Expects the
# Windows build to be there.
#   tests/wine/run_at_code_page.sh [--screenshots FOLDER] [LOCALE...]
# Without locales: zh_TW.BIG5 (950), en_US.ISO-8859-1 (1252), C.UTF-8 and hi_IN.UTF-8.
# With --screenshots it also takes the pictures of scripts/screenshots at each, as
# FOLDER/<picture>-cpN.png where N is the code page.
#
# Wine takes the ANSI code page from LC_ALL, for each program as it starts; the prefix's
# wineserver (with the desktop and the tray) is restarted for each locale, so that the whole
# system runs at it. Where Wine differs from Windows, Windows holds:
# - C.UTF-8 gives 1252 under Wine 8 (a locale of no language is taken for en-US), not the
#   65001 of Windows' "Beta: Use Unicode UTF-8 for worldwide language support";
# - hi_IN.UTF-8, a locale without an ANSI code page of its own, gives 65001, as that option
#   gives on Windows.
# Windows of any language has SimSun ("宋体", the dialogs' font) and links its interface
# font to the Chinese fonts; a Wine prefix does so only at code page 936, so the prefix is
# told where the Chinese glyphs are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/private_wine.sh"

# The ANSI code page Wine 8 gives each locale.
code_page_of() {
    case "$1" in
        zh_CN.GBK) echo 936 ;;
        zh_TW.BIG5) echo 950 ;;
        en_US.ISO-8859-1 | C.UTF-8) echo 1252 ;;
        hi_IN.UTF-8) echo 65001 ;;
        *) return 1 ;;
    esac
}

kr_runner_arguments "$@"
locales=("${settings[@]}")
[ "${#locales[@]}" -gt 0 ] || locales=(zh_TW.BIG5 en_US.ISO-8859-1 C.UTF-8 hi_IN.UTF-8)
for name in "${locales[@]}"; do
    code_page_of "$name" >/dev/null || kr_die "no code page known for the locale $name"
done

platform_suite="$(kr_win_program keyrunner_wine_tests.exe)"
e2e_suite="$(kr_win_program keyrunner_e2e_tests.exe)"
resource_suite="$(kr_win_program keyrunner_resource_tests.exe)"
kr_private_wine keyrunner-codepage

# 宋体 drawn with WenQuanYi Micro Hei, and Tahoma (message boxes, the file dialog) linked to
# it for the characters it lacks. The name comes from a UTF-16 file, so that it reads the
# same whatever the code page of the command line.
add_chinese_fonts() {
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        printf '"宋体"="WenQuanYi Micro Hei"\r\n'
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\377\376'; cat; } >"$work/fonts.reg"
    kr_wine regedit /S "$(winepath_of "$work/fonts.reg")" </dev/null
    kr_wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v Tahoma /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null </dev/null
    kr_wineserver -w
}

# The suites at one code page, and the pictures after them when asked.
suites_at() {
    local code_page="$1" status=0 shot
    kr_wine_suite "$platform_suite" --gtest_filter='*OnAnyCodePage*' || status=$?
    kr_wine_suite "$e2e_suite" --gtest_filter='*OnAnyCodePage*' --expect-code-page="$code_page" ||
        status=$?
    kr_wine_suite "$resource_suite" --expect-code-page="$code_page" || status=$?
    if [ -n "$shots" ] && [ "$status" -eq 0 ]; then
        "$KR_ROOT/scripts/screenshots" --reuse "$work/shots-$code_page" || status=$?
        if [ "$status" -eq 0 ]; then
            mkdir -p "$shots"
            for shot in "$work/shots-$code_page"/*.png; do
                cp "$shot" "$shots/$(basename "$shot" .png)-cp$code_page.png" || status=$?
            done
            kr_log "took the pictures at code page $code_page in $shots"
        fi
    fi
    return "$status"
}

# The whole run at one locale, on its own display; fails when a suite fails. (Called as a
# condition, so errexit does not hold here: every step says how it went.)
run_at() {
    export KR_WINE_LOCALE="$1"
    kr_fresh_run suites_at "$(code_page_of "$1")"
}

kr_start_display
kr_make_prefix
add_chinese_fonts
kr_stop_display
failed=()
for name in "${locales[@]}"; do
    kr_log "texts at $name (code page $(code_page_of "$name"))"
    if run_at "$name"; then
        kr_log "passed at $name"
    else
        kr_log "FAILED at $name"
        failed+=("$name")
    fi
done
[ "${#failed[@]}" -eq 0 ] || kr_die "the texts' tests failed at ${failed[*]}"

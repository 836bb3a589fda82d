# Steps of scripts/package that the install tests use too: the version, the files a user
# gets, and the installer. Sourced after common.sh.

KR_PACKAGE_BUILD="${KR_PACKAGE_BUILD:-$KR_ROOT/build/package}"
KR_DIST="${KR_DIST:-$KR_ROOT/dist}"

# The version as ui/Version.h defines it, "MAJOR.MINOR.PATCH".
kr_version() {
    local header="$KR_ROOT/ui/Version.h" part number parts=()
    for part in MAJOR MINOR PATCH; do
        number="$(sed -n "s/^#define KEYRUNNER_VERSION_${part}[[:space:]]\{1,\}\([0-9]\{1,\}\)[[:space:]]*$/\1/p" \
            "$header")"
        [ "$(printf '%s\n' "$number" | grep -c .)" -eq 1 ] || \
            kr_die "ui/Version.h defines KEYRUNNER_VERSION_$part not once as a number"
        parts+=("$number")
    done
    (IFS=.; printf '%s\n' "${parts[*]}")
}

# A text file as Notepad reads it on any Windows: CR LF line ends, and for UTF-8 that is
# not plain ASCII a byte order mark, so that it is not taken for the ANSI code page.
kr_windows_text() {
    local from="$1" to="$2"
    {
        if LC_ALL=C grep -q '[^[:print:][:space:]]' "$from"; then printf '\357\273\277'; fi
        sed 's/\r$//; s/$/\r/' "$from"
    } >"$to"
}

# Fills a folder with what a user gets: the program, the usage note and the licence.
kr_stage_files() {
    local exe="$1" stage="$2"
    rm -rf "$stage"
    mkdir -p "$stage"
    cp "$exe" "$stage/Keyrunner.exe"
    kr_windows_text "$KR_ROOT/packaging/README.txt" "$stage/README.txt"
    kr_windows_text "$KR_ROOT/LICENSE" "$stage/LICENSE.txt"
    # The archives store the files' times: those of the sources' commit, so that the same
    # sources give the same zip.
    touch -d "@$(kr_source_time)" "$stage"/*
}

kr_source_time() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        printf '%s\n' "$SOURCE_DATE_EPOCH"
    else
        git -C "$KR_ROOT" log -1 --format=%ct 2>/dev/null || date +%s
    fi
}

# Makes the installer of the staged files as that version.
kr_make_installer() {
    local version="$1" stage="$2" setup="$3"
    makensis -V2 -INPUTCHARSET UTF8 -DKR_VERSION="$version" -DKR_STAGE="$stage" \
        -DKR_OUTFILE="$setup" "$KR_ROOT/packaging/Keyrunner.nsi" </dev/null
    [ -s "$setup" ] || kr_die "makensis made no $setup"
}

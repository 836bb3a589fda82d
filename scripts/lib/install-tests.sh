#!/usr/bin/env bash
# Checks what a Windows user gets: makes the packages (scripts/package), checks the zip and
# SHA256SUMS here; packages the same commit again in another clone, in another folder,
# time zone and umask, and compares the bytes; signs them with a throwaway certificate made
# here and checks every signature, the refusal of each bad input and the winget manifest;
# then installs, starts, upgrades and removes the signed Keyrunner in a fresh Wine prefix
# of its own with the GoogleTest program of tests/wine/install. Uses the display in
# DISPLAY, or a private Xvfb when there is none. Exits non-zero when a check fails.
#   scripts/lib/install-tests.sh [GTEST OPTIONS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$KR_ROOT/scripts/lib/packaging.sh"

# What the older installer of the upgrade checks calls itself.
KR_OLDER_VERSION=0.9.0
# Where the signed packages say they are published: only their manifest names it.
KR_TEST_RELEASE_URL=https://downloads.example.org/keyrunner/1.x/

# Signing, unpacking the setup (7z opens NSIS installers) and reading its manifest.
kr_install_packages "${KR_SIGNING_PACKAGES[@]}" p7zip-full python3-yaml
"$KR_ROOT/scripts/package"
kr_build_win --target keyrunner_install_checks
kr_build_win_clang --target Keyrunner

version="$(kr_version)"
[ "$version" != "$KR_OLDER_VERSION" ] || kr_die "the older version must differ from $version"
exe="$(kr_win_program Keyrunner.exe)"
clang_exe="$KR_WIN_CLANG_BUILD/app/Keyrunner.exe"
marker="$(kr_win_program keyrunner_e2e_marker.exe)"
checks="$(kr_win_program keyrunner_install_checks.exe)"
zip_name="Keyrunner-$version-win32.zip"
setup_name="Keyrunner-$version-setup.exe"
zip="$KR_DIST/$zip_name"
setup="$KR_DIST/$setup_name"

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
sums_hold() { (cd "$1" && sha256sum --check --strict --quiet SHA256SUMS); }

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
         "$setup_name $zip_name "
check "SHA256SUMS holds their sums" sums_hold "$KR_DIST"
# Windows takes a program called "setup" for one that needs an administrator unless its
# manifest says otherwise; Wine knows no such prompt, so this is looked at here.
check "the installer's manifest runs it as the user who starts it" \
    grep -aq 'requestedExecutionLevel level="asInvoker"' "$setup"
check "without --release-url no winget manifest is written" test ! -e "$KR_DIST/winget"

# Throwaway keys, made for this run: KEY.pfx (password $KEYRUNNER_SIGN_PASSWORD) and its
# certificate KEY.crt.   make_key NAME OPENSSL-REQ-OPTION...
keys="$work/keys"
mkdir -p "$keys"
KEYRUNNER_SIGN_PASSWORD="$(openssl rand -hex 16)"
export KEYRUNNER_SIGN_PASSWORD
make_key() {
    local name="$1"
    shift
    openssl req -x509 -nodes -keyout "$keys/$name.key" -out "$keys/$name.crt" -days 30 \
        -subj "/CN=Keyrunner throwaway signing key ($name)" "$@" 2>/dev/null
    export_key "$name"
}
export_key() {
    openssl pkcs12 -export -inkey "$keys/$1.key" -in "$keys/$1.crt" -out "$keys/$1.pfx" \
        -passout env:KEYRUNNER_SIGN_PASSWORD
}
# One that expired: openssl req sets no dates in the past, openssl ca does.
make_expired_key() {
    cat >"$keys/ca.cnf" <<CONFIG
[ca]
default_ca = throwaway
[throwaway]
database = $keys/index.txt
new_certs_dir = $keys
serial = $keys/serial
default_md = sha256
policy = any_name
x509_extensions = code_signing
[any_name]
commonName = supplied
[code_signing]
extendedKeyUsage = codeSigning
keyUsage = digitalSignature
CONFIG
    : >"$keys/index.txt"
    echo 01 >"$keys/serial"
    openssl req -new -newkey rsa:2048 -nodes -keyout "$keys/expired.key" -out "$keys/expired.csr" \
        -subj "/CN=Keyrunner throwaway signing key (expired)" 2>/dev/null
    openssl ca -batch -notext -config "$keys/ca.cnf" -selfsign -keyfile "$keys/expired.key" \
        -in "$keys/expired.csr" -out "$keys/expired.crt" \
        -startdate 20250101000000Z -enddate 20250201000000Z 2>/dev/null
    export_key expired
}
code_signing=(-addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature)
make_key good -newkey rsa:2048 "${code_signing[@]}"
make_key web-server -newkey rsa:2048 -addext extendedKeyUsage=serverAuth
make_key elliptic -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "${code_signing[@]}"
make_expired_key
head -c 2000 /dev/urandom >"$keys/not-pkcs12.pfx"

# The signed packages, with a manifest.
signed="$work/signed"
KR_DIST="$signed" "$KR_ROOT/scripts/package" --sign "$keys/good.pfx" --release-url "$KR_TEST_RELEASE_URL"

# Signed with SHA-256 by the throwaway key, as osslsigncode checks it against that
# certificate alone.
signed_by_the_key() {
    local report
    report="$(osslsigncode verify -CAfile "$keys/good.crt" -in "$1" 2>&1)" || {
        printf '%s\n' "$report" >&2
        return 1
    }
    grep -q '^Signature verification: ok' <<<"$report" &&
        grep -q '^Message digest algorithm *: SHA256' <<<"$report"
}
# Every PE file in a folder and below is signed; the ones named must be among them.
each_program_signed() {
    local folder="$1" file found=() unsigned=0
    shift
    while IFS= read -r -d '' file; do
        [ "$(head -c 2 "$file")" = MZ ] || continue
        found+=("${file#"$folder"/}")
        if ! signed_by_the_key "$file"; then
            kr_error "not signed: ${file#"$folder"/}"
            unsigned=$((unsigned + 1))
        fi
    done < <(find "$folder" -type f -print0)
    for file in "$@"; do
        [[ " ${found[*]} " == *" $file "* ]] || { kr_error "no $file in $folder"; return 1; }
    done
    [ "$unsigned" -eq 0 ]
}
signed_payload="$work/signed-payload"
unpacked_setup="$work/signed-setup"
unzip -q "$signed/$zip_name" -d "$signed_payload"
7z x -bd -o"$unpacked_setup" "$signed/$setup_name" >/dev/null
check "the signed setup is signed" signed_by_the_key "$signed/$setup_name"
check "the signed zip's Keyrunner.exe is signed" signed_by_the_key "$signed_payload/Keyrunner.exe"
without_signature() {
    osslsigncode remove-signature -in "$1" -out "$work/unsigned.exe" >/dev/null &&
        cmp "$work/unsigned.exe" "$2"
}
check "the signed zip's Keyrunner.exe is the one built, signed" \
    without_signature "$signed_payload/Keyrunner.exe" "$exe"
check "every program the signed setup holds or unpacks is signed" each_program_signed \
    "$unpacked_setup" Keyrunner.exe uninstall.exe '$PLUGINSDIR/System.dll' '$PLUGINSDIR/nsDialogs.dll'
check "the signed SHA256SUMS holds their sums" sums_hold "$signed"

# The winget manifest: the tests' own check of its fields, which refuses a manifest with
# any one of them broken.
manifest_holds() {
    python3 "$KR_ROOT/scripts/lib/check-winget-manifest.py" "$1" --version "$version" \
        --setup "$signed/$setup_name" --release-url "$KR_TEST_RELEASE_URL" \
        --release-date "$(date -u -d "@$(kr_source_time)" +%Y-%m-%d)"
}
# A copy of the manifest with one change (a sed script on one of its files) is refused,
# with a fault that names the field.
broken_manifest_refused() {
    local file="$1" edit="$2" field="$3" copy="$work/broken-manifest" faults
    rm -rf "$copy"
    cp -r "$signed/winget" "$copy"
    sed -i "$edit" "$copy/Keyrunner.Keyrunner.$file"
    ! cmp -s "$signed/winget/Keyrunner.Keyrunner.$file" "$copy/Keyrunner.Keyrunner.$file" ||
        { kr_error "the edit '$edit' changed nothing"; return 1; }
    if faults="$(manifest_holds "$copy" 2>&1)"; then
        kr_error "the check took the manifest with '$edit'"
        return 1
    fi
    grep -q ": $field: " <<<"$faults" || { kr_error "no fault of $field in: $faults"; return 1; }
}
check "the winget manifest holds each field in its form, the setup's hash and address" \
    manifest_holds "$signed/winget"
check "the manifest check refuses a hash of 63 digits" broken_manifest_refused installer.yaml \
    's/^\(  InstallerSha256: \)./\1/' InstallerSha256
check "the manifest check refuses InstallerType nsis" broken_manifest_refused installer.yaml \
    's/^InstallerType: .*/InstallerType: nsis/' InstallerType
check "the manifest check refuses a default locale without License" \
    broken_manifest_refused locale.zh-CN.yaml '/^License:/d' License
check "the manifest check refuses the date 19.12.2026" broken_manifest_refused installer.yaml \
    's/^ReleaseDate: .*/ReleaseDate: 19.12.2026/' ReleaseDate

# Bad input: each stops scripts/package with a message that names the cause and a status
# other than 0, and leaves the release in dist/ as it was.
dist_state() {
    (cd "$1" && find . -printf '%p %s %m %T@\n' | LC_ALL=C sort &&
        find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
signed_state="$(dist_state "$signed")"
# refused MESSAGE PASSWORD OPTION...
refused() {
    local message="$1" password="$2" output status=0
    shift 2
    output="$(KR_DIST="$signed" KEYRUNNER_SIGN_PASSWORD="$password" \
        "$KR_ROOT/scripts/package" "$@" 2>&1 </dev/null)" || status=$?
    [ "$status" -ne 0 ] || { kr_error "scripts/package $* ended with status 0"; return 1; }
    grep -q -- "$message" <<<"$output" || { kr_error "no '$message' in: $output"; return 1; }
    [ "$(dist_state "$signed")" = "$signed_state" ] || { kr_error "dist/ changed"; return 1; }
}
password="$KEYRUNNER_SIGN_PASSWORD"
while IFS='|' read -r what message key options; do
    # shellcheck disable=SC2086 # the options are words
    check "refused: $what" refused "$message" "$password" ${key:+--sign "$keys/$key"} $options
done <<'CASES'
a key file that does not exist|signing key .*missing.pfx does not exist|missing.pfx|
a folder for a key file|is no file that can be read|.|
a file that is not PKCS#12|no PKCS#12 file|not-pkcs12.pfx|
a certificate not meant for code signing|not meant for code signing|web-server.pfx|
an expired certificate|has expired|expired.pfx|
a key that is not RSA|not an RSA key|elliptic.pfx|
an unknown option|unknown option: --sign-all||--sign-all
--sign without its file|--sign needs a value||--sign
--timestamp without --sign|--timestamp is for signing||--timestamp https://timestamp.example.org
a release address that is not http(s)|--release-url must be an http|good.pfx|--release-url ftp://example.org/keyrunner/
a timestamp server that does not answer|osslsigncode could not sign|good.pfx|--timestamp http://127.0.0.1:9/
CASES
check "refused: a wrong password" refused "wrong password" "not-$password" --sign "$keys/good.pfx"

# The same commit packaged again a little later in a clone of its own, in another folder,
# time zone and umask, unsigned and signed with the same key: the same bytes. The clone
# holds the sources as they are here, changes not yet committed too.
elsewhere="$work/elsewhere/another clone"
# A check runs where errexit is off: each step says when it failed.
package_elsewhere() (
    umask 077
    export TZ=Asia/Shanghai
    # Its own build folders and dist/, whatever this shell was given.
    local unset_folders=(-u KR_HOST_BUILD -u KR_WIN_BUILD -u KR_WIN_CLANG_BUILD -u KR_FUZZ_BUILD
        -u KR_PACKAGE_BUILD -u KR_DIST)
    mkdir -p "$(dirname "$elsewhere")" &&
        git clone -q --shared --no-checkout "$KR_ROOT" "$elsewhere" &&
        git -C "$elsewhere" checkout -q --detach "$(git -C "$KR_ROOT" rev-parse HEAD)" &&
        git -C "$KR_ROOT" diff --binary HEAD >"$work/uncommitted.diff" &&
        { [ ! -s "$work/uncommitted.diff" ] ||
            git -C "$elsewhere" apply --binary "$work/uncommitted.diff"; } &&
        (cd "$KR_ROOT" && git ls-files -z --others --exclude-standard |
            xargs -0r cp --parents -t "$elsewhere") &&
        cd "$elsewhere" &&
        env "${unset_folders[@]}" scripts/package &&
        env "${unset_folders[@]}" KR_DIST="$elsewhere/signed" scripts/package \
            --sign "$keys/good.pfx" --release-url "$KR_TEST_RELEASE_URL" &&
        env "${unset_folders[@]}" bash -c \
            'set -euo pipefail; source scripts/lib/common.sh; kr_build_win_clang --target Keyrunner'
)
# Each file of a release is the same in the other.
same_release() {
    local here="$1" there="$2" name different=0
    for name in "$zip_name" "$setup_name" SHA256SUMS "${@:3}"; do
        cmp "$here/$name" "$there/$name" || different=$((different + 1))
    done
    [ "$different" -eq 0 ]
}
winget_files=(winget/Keyrunner.Keyrunner.yaml winget/Keyrunner.Keyrunner.installer.yaml
    winget/Keyrunner.Keyrunner.locale.zh-CN.yaml winget/Keyrunner.Keyrunner.locale.en-US.yaml)
check "the same commit packaged in another clone, time zone and umask" package_elsewhere
check "the other clone's zip, setup and sums are the same bytes" \
    same_release "$KR_DIST" "$elsewhere/dist"
check "the other clone's signed zip, setup, sums and manifest are the same bytes" \
    same_release "$signed" "$elsewhere/signed" "${winget_files[@]}"
check "the other clone's clang build made the same Keyrunner.exe" \
    cmp "$clang_exe" "$elsewhere/build/win-clang/app/Keyrunner.exe"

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

# The signed packages: what a user who checks signatures gets.
run_under_wine() {
    kr_wine_suite "$checks" \
        --setup="$(winepath_of "$signed/$setup_name")" \
        --older-setup="$(winepath_of "$work/older-setup.exe")" \
        --older-version="$KR_OLDER_VERSION" --payload="$(winepath_of "$signed_payload")" \
        --keyrunner="$(winepath_of "$signed_payload/Keyrunner.exe")" \
        ${gtest_options[@]+"${gtest_options[@]}"}
}
check "install, start, upgrade and uninstall of the signed packages under Wine" run_under_wine

# What a silent install writes is signed: the setup does not make the uninstaller anew.
installed="$work/installed"
install_silently() {
    kr_wine --timeout "$KR_WINE_TIMEOUT" "$signed/$setup_name" /S "/D=$(winepath_of "$installed")" \
        </dev/null && kr_wineserver -w
}
check "a silent install of the signed setup" install_silently
check "the installed Keyrunner.exe is signed" signed_by_the_key "$installed/Keyrunner.exe"
check "the installed uninstaller is signed" signed_by_the_key "$installed/uninstall.exe"

[ "$failures" -eq 0 ] || kr_die "$failures install check(s) failed"
kr_log "every install check passed"

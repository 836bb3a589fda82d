# Steps of scripts/package that the install tests use too: the version, the files a user
# gets, signing them, and the installer. Sourced after common.sh.

KR_PACKAGE_BUILD="${KR_PACKAGE_BUILD:-$KR_ROOT/build/package}"
KR_DIST="${KR_DIST:-$KR_ROOT/dist}"
# What signing needs beyond packaging: the Authenticode signer, and OpenSSL to read the key.
KR_SIGNING_PACKAGES=(osslsigncode openssl)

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

# Fills a folder with what a user gets: the program (signed when a key is loaded), the
# usage note and the licence.
kr_stage_files() {
    local exe="$1" stage="$2"
    rm -rf "$stage"
    mkdir -p "$stage"
    cp "$exe" "$stage/Keyrunner.exe"
    if kr_signing; then kr_sign_pe "$stage/Keyrunner.exe"; fi
    kr_windows_text "$KR_ROOT/packaging/README.txt" "$stage/README.txt"
    kr_windows_text "$KR_ROOT/LICENSE" "$stage/LICENSE.txt"
    # The archives store the files' times and the zip their modes: the sources' commit
    # time, and modes that no umask changes, so that the same sources give the same bytes.
    chmod 0755 "$stage/Keyrunner.exe"
    chmod 0644 "$stage/README.txt" "$stage/LICENSE.txt"
    touch -d "@$(kr_source_time)" "$stage"/*
}

# The zip of the staged files. Its entries' times are DOS times, local time: taken in UTC,
# they are the same in every time zone.
kr_make_zip() {
    local stage="$1" zip="$2"
    rm -f "$zip"
    (cd "$stage" && TZ=UTC zip -q -X -9 "$zip" Keyrunner.exe README.txt LICENSE.txt)
}

kr_source_time() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        printf '%s\n' "$SOURCE_DATE_EPOCH"
    else
        git -C "$KR_ROOT" log -1 --format=%ct 2>/dev/null || date +%s
    fi
}

# Makes the installer of the staged files as that version. With a key loaded, it is
# signed, and so are the uninstaller inside it and the plugins it unpacks: copies of NSIS's
# own, signed here.
kr_make_installer() {
    local version="$1" stage="$2" setup="$3" signing=()
    if kr_signing; then
        local plugins="$KR_PACKAGE_BUILD/plugins" plugin
        rm -rf "$plugins"
        mkdir -p "$plugins"
        for plugin in "$(kr_nsis_folder)/Plugins/x86-unicode"/*.dll; do
            cp "$plugin" "$plugins/"
            kr_sign_pe "$plugins/$(basename "$plugin")"
        done
        signing=(-DKR_SIGNED_PLUGINS="$plugins")
    fi
    makensis -V2 -INPUTCHARSET UTF8 -DKR_VERSION="$version" -DKR_STAGE="$stage" \
        -DKR_OUTFILE="$setup" -DKR_FINISH="$KR_ROOT/scripts/lib/finish-pe.sh" \
        ${signing[@]+"${signing[@]}"} "$KR_ROOT/packaging/Keyrunner.nsi" </dev/null
    [ -s "$setup" ] || kr_die "makensis made no $setup"
}

# Where makensis keeps its plugins and headers (NSISDIR).
kr_nsis_folder() {
    local folder
    folder="$(makensis -HDRINFO 2>/dev/null | tr ', ' '\n\n' | sed -n 's/^NSISDIR=//p')"
    [ -d "$folder/Plugins" ] || kr_die "makensis names no folder of plugins (NSISDIR)"
    printf '%s\n' "$folder"
}

# Signing. kr_load_signing_key checks a PKCS#12 file (password in KEYRUNNER_SIGN_PASSWORD,
# empty allowed) and keeps it for kr_sign_pe, in the environment, so that the commands
# makensis runs sign with it too; it stops with the cause before anything is made.
kr_signing() { [ -n "${KR_SIGN_PKCS12:-}" ]; }

kr_load_signing_key() {
    local pfx="$1" timestamp="${2:-}" errors certificate text usage not_before public_key
    [ -e "$pfx" ] || kr_die "the signing key $pfx does not exist"
    { [ -f "$pfx" ] && [ -r "$pfx" ]; } || kr_die "the signing key $pfx is no file that can be read"
    export KEYRUNNER_SIGN_PASSWORD="${KEYRUNNER_SIGN_PASSWORD-}"
    errors="$(mktemp)"
    if ! certificate="$(openssl pkcs12 -in "$pfx" -passin env:KEYRUNNER_SIGN_PASSWORD \
            -nokeys -clcerts 2>"$errors")"; then
        if grep -qi -e 'invalid password' -e 'mac verify' "$errors"; then
            rm -f "$errors"
            kr_die "wrong password for the signing key $pfx (KEYRUNNER_SIGN_PASSWORD)"
        fi
        cat "$errors" >&2
        rm -f "$errors"
        kr_die "the signing key $pfx is no PKCS#12 file that OpenSSL can read"
    fi
    rm -f "$errors"
    text="$(printf '%s\n' "$certificate" | openssl x509 -noout -text 2>/dev/null)" ||
        kr_die "the signing key $pfx holds no certificate of its own key"
    # The private key goes through a pipe only, to compare its public half.
    public_key="$(openssl pkcs12 -in "$pfx" -passin env:KEYRUNNER_SIGN_PASSWORD -nocerts -nodes \
        2>/dev/null | openssl pkey -pubout 2>/dev/null)" || public_key=
    [ -n "$public_key" ] || kr_die "the signing key $pfx holds no private key"
    [ "$public_key" = "$(printf '%s\n' "$certificate" | openssl x509 -noout -pubkey)" ] ||
        kr_die "the signing key $pfx holds a private key that is not its certificate's"

    [[ "$text" == *"Public Key Algorithm: rsaEncryption"* ]] ||
        kr_die "the signing key $pfx is not an RSA key; Windows' Smart App Control accepts RSA only"
    usage="$(printf '%s\n' "$certificate" | openssl x509 -noout -ext extendedKeyUsage 2>/dev/null)" || usage=
    [[ "$usage" == *"Code Signing"* ]] ||
        kr_die "the certificate of $pfx is not meant for code signing (its extended key usage is not Code Signing)"
    usage="$(printf '%s\n' "$certificate" | openssl x509 -noout -ext keyUsage 2>/dev/null)" || usage=
    if [[ "$usage" == *"Key Usage"* && "$usage" != *"Digital Signature"* ]]; then
        kr_die "the certificate of $pfx is not meant for code signing (its key usage lacks Digital Signature)"
    fi
    printf '%s\n' "$certificate" | openssl x509 -noout -checkend 0 >/dev/null ||
        kr_die "the certificate of $pfx has expired ($(printf '%s\n' "$certificate" | openssl x509 -noout -enddate | cut -d= -f2))"
    not_before="$(printf '%s\n' "$certificate" | openssl x509 -noout -startdate | cut -d= -f2)"
    [ "$(date -d "$not_before" +%s)" -le "$(date +%s)" ] ||
        kr_die "the certificate of $pfx is not valid before $not_before"
    if [ -n "$timestamp" ]; then kr_check_url "$timestamp" "the timestamp server"; fi

    KR_SIGN_PKCS12="$(realpath "$pfx")"
    export KR_SIGN_PKCS12 KR_SIGN_TIMESTAMP="$timestamp"
}

# An http(s) address with nothing in it that a manifest or a command line would read
# otherwise.
kr_check_url() {
    local url="$1" what="$2"
    [[ "$url" =~ ^https?://[^[:space:]\"\'\\\`]+$ ]] ||
        kr_die "$what must be an http:// or https:// address without blanks or quotes: '$url'"
}

# Signs a PE file in place with SHA-256. Without a timestamp server the signing time is the
# sources' commit time, so that the same key signs the same bytes again.
kr_sign_pe() {
    local file="$1" signed="$1.signed" log="$1.signing" when=()
    if [ -n "${KR_SIGN_TIMESTAMP:-}" ]; then
        when=(-ts "$KR_SIGN_TIMESTAMP")
    else
        when=(-time "$(kr_source_time)")
    fi
    rm -f "$signed"
    # The password reaches osslsigncode through a pipe, not its command line, where others
    # would see it; an empty one, no secret, it takes only there.
    if [ -n "$KEYRUNNER_SIGN_PASSWORD" ]; then
        osslsigncode sign -pkcs12 "$KR_SIGN_PKCS12" -readpass <(printf '%s' "$KEYRUNNER_SIGN_PASSWORD") \
            -h sha256 -n Keyrunner "${when[@]}" -in "$file" -out "$signed" >"$log" 2>&1
    else
        osslsigncode sign -pkcs12 "$KR_SIGN_PKCS12" -pass '' \
            -h sha256 -n Keyrunner "${when[@]}" -in "$file" -out "$signed" >"$log" 2>&1
    fi || { cat "$log" >&2; rm -f "$log" "$signed"; kr_die "osslsigncode could not sign $file"; }
    rm -f "$log"
    mv -f "$signed" "$file"
}

# A value that packaging/Keyrunner.nsi defines (!define NAME "value").
kr_installer_define() {
    local value
    value="$(sed -n "s/^!define $1 \"\(.*\)\"[[:space:]]*$/\1/p" "$KR_ROOT/packaging/Keyrunner.nsi")"
    [ -n "$value" ] && [ "$(printf '%s\n' "$value" | wc -l)" -eq 1 ] ||
        kr_die "packaging/Keyrunner.nsi defines $1 not once"
    printf '%s\n' "$value"
}

# The winget manifest of the setup (the three-file form, a zh-CN default locale and an en-US
# one), for the setup published under RELEASE-URL/<its file name>:
#   kr_write_winget_manifest VERSION SETUP RELEASE-URL FOLDER
KR_WINGET_MANIFEST_VERSION=1.12.0
# What each file starts with: its schema, and the package's identity.
kr_winget_header() {
    printf '# yaml-language-server: $schema=https://aka.ms/winget-manifest.%s.%s.schema.json\n' \
        "$1" "$KR_WINGET_MANIFEST_VERSION"
    printf 'PackageIdentifier: %s\nPackageVersion: %s\n' "$2" "$3"
}
kr_write_winget_manifest() {
    local version="$1" setup="$2" url="$3" folder="$4" id=Keyrunner.Keyrunner
    local sha publisher product_code release_date
    sha="$(sha256sum "$setup" | cut -d' ' -f1 | tr a-f A-F)"
    publisher="$(kr_installer_define KR_PUBLISHER)"
    # The uninstall entry's key name is what winget knows the installed program by.
    product_code="$(kr_installer_define KR_UNINSTALL_KEY)"
    product_code="${product_code##*\\}"
    release_date="$(date -u -d "@$(kr_source_time)" +%Y-%m-%d)"
    rm -rf "$folder"
    mkdir -p "$folder"
    {
        kr_winget_header version "$id" "$version"
        printf 'DefaultLocale: zh-CN\n'
        printf 'ManifestType: version\nManifestVersion: %s\n' "$KR_WINGET_MANIFEST_VERSION"
    } >"$folder/$id.yaml"
    # winget gives a nullsoft setup /S and /D=<folder>, both of which it takes.
    {
        kr_winget_header installer "$id" "$version"
        cat <<MANIFEST
InstallerType: nullsoft
Scope: user
UpgradeBehavior: install
ProductCode: $product_code
ReleaseDate: $release_date
AppsAndFeaturesEntries:
- DisplayName: Keyrunner
  Publisher: $publisher
  DisplayVersion: $version
  ProductCode: $product_code
Installers:
- Architecture: x86
  InstallerUrl: ${url%/}/$(basename "$setup")
  InstallerSha256: $sha
ManifestType: installer
ManifestVersion: $KR_WINGET_MANIFEST_VERSION
MANIFEST
    } >"$folder/$id.installer.yaml"
    {
        kr_winget_header defaultLocale "$id" "$version"
        cat <<MANIFEST
PackageLocale: zh-CN
Publisher: $publisher
PackageName: Keyrunner
License: MIT
ShortDescription: 用 Ctrl+F2 … Ctrl+F12 从桌面的任何地方打开程序或快捷方式
Moniker: keyrunner
Tags:
- 热键
- 启动器
- hotkey
- launcher
ManifestType: defaultLocale
ManifestVersion: $KR_WINGET_MANIFEST_VERSION
MANIFEST
    } >"$folder/$id.locale.zh-CN.yaml"
    {
        kr_winget_header locale "$id" "$version"
        cat <<MANIFEST
PackageLocale: en-US
Publisher: The Keyrunner developers
PackageName: Keyrunner
License: MIT
ShortDescription: Opens programs and shortcuts from anywhere on the desktop with Ctrl+F2 … Ctrl+F12
Tags:
- hotkey
- launcher
- keyboard-shortcuts
ManifestType: locale
ManifestVersion: $KR_WINGET_MANIFEST_VERSION
MANIFEST
    } >"$folder/$id.locale.en-US.yaml"
}

#!/usr/bin/env python3
"""Checks the winget manifest that scripts/package --release-url writes, field by field.

    check-winget-manifest.py FOLDER --version X.Y.Z --setup SETUP.exe --release-url URL
                             --release-date YYYY-MM-DD

winget validate runs on Windows only; this checks what the community repository's schemas
(manifest version 1.12.0) ask of the fields Keyrunner's manifest holds, their forms, and
that the installer's hash and address name SETUP. Prints each fault and exits non-zero on
any.
"""
import argparse
import datetime
import hashlib
import os
import re
import sys

import yaml

IDENTIFIER = "Keyrunner.Keyrunner"
MANIFEST_VERSION = "1.12.0"
PUBLISHER = "Keyrunner 开发组"
# The file of each manifest type, and the fields it may hold.
COMMON = {"PackageIdentifier", "PackageVersion", "ManifestType", "ManifestVersion"}
LOCALE_FIELDS = COMMON | {"PackageLocale", "Publisher", "PackageName", "License",
                          "ShortDescription", "Tags"}
FILES = {
    "version": (f"{IDENTIFIER}.yaml", COMMON | {"DefaultLocale"}),
    "installer": (f"{IDENTIFIER}.installer.yaml",
                  COMMON | {"InstallerType", "Scope", "UpgradeBehavior", "ProductCode",
                            "ReleaseDate", "AppsAndFeaturesEntries", "Installers"}),
    "defaultLocale": (f"{IDENTIFIER}.locale.zh-CN.yaml", LOCALE_FIELDS | {"Moniker"}),
    "locale": (f"{IDENTIFIER}.locale.en-US.yaml", LOCALE_FIELDS),
}
PATTERNS = {
    "PackageIdentifier": r"[^.\s\\/:*?\"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?\"<>|\x01-\x1f]{1,32}){1,7}",
    "PackageVersion": r"[^\\/:*?\"<>|\x01-\x1f]{1,128}",
    "ManifestVersion": r"(0|[1-9]\d{0,4})\.(0|[1-9]\d{0,4})\.(0|[1-9]\d{0,4})",
    "InstallerSha256": r"[A-Fa-f0-9]{64}",
    "InstallerUrl": r"[Hh][Tt][Tt][Pp][Ss]?://.+",
    "ReleaseDate": r"\d{4}-\d{2}-\d{2}",
    "Locale": r"[a-zA-Z]{2,8}(-[a-zA-Z0-9]{1,8})*",
    "Tag": r"[^\sA-Z]{1,40}",
}


class Check:
    def __init__(self):
        self.faults = []

    def fault(self, where, message):
        self.faults.append(f"{where}: {message}")

    def equal(self, where, value, expected):
        if value != expected:
            self.fault(where, f"is {value!r}, not {expected!r}")

    def form(self, where, value, pattern, length=None):
        if not isinstance(value, str) or not re.fullmatch(PATTERNS[pattern], value):
            self.fault(where, f"{value!r} is not of the form {pattern}")
        elif length and not length[0] <= len(value) <= length[1]:
            self.fault(where, f"{value!r} is not {length[0]} to {length[1]} characters long")


def read(check, folder, kind):
    name, allowed = FILES[kind]
    path = os.path.join(folder, name)
    try:
        with open(path, encoding="utf-8") as file:
            # Every scalar as the text it is, so that a date or a number shows its form.
            manifest = yaml.load(file, Loader=yaml.BaseLoader)
    except (OSError, yaml.YAMLError) as error:
        check.fault(name, f"cannot be read: {error}")
        return {}
    if not isinstance(manifest, dict):
        check.fault(name, "is not a mapping")
        return {}
    for field in sorted(set(manifest) - allowed):
        check.fault(f"{name}: {field}", "is no field of this manifest")
    for field in sorted(allowed - set(manifest) - {"Tags"}):
        check.fault(f"{name}: {field}", "is missing")
    check.equal(f"{name}: ManifestType", manifest.get("ManifestType"), kind)
    check.equal(f"{name}: ManifestVersion", manifest.get("ManifestVersion"), MANIFEST_VERSION)
    check.form(f"{name}: ManifestVersion", manifest.get("ManifestVersion"), "ManifestVersion")
    check.equal(f"{name}: PackageIdentifier", manifest.get("PackageIdentifier"), IDENTIFIER)
    check.form(f"{name}: PackageIdentifier", manifest.get("PackageIdentifier"), "PackageIdentifier")
    return manifest


def check_installer(check, manifest, arguments):
    name = FILES["installer"][0]
    for field, expected in [("InstallerType", "nullsoft"), ("Scope", "user"),
                            ("UpgradeBehavior", "install"), ("ProductCode", "Keyrunner")]:
        check.equal(f"{name}: {field}", manifest.get(field), expected)
    date = manifest.get("ReleaseDate")
    check.form(f"{name}: ReleaseDate", date, "ReleaseDate")
    try:
        datetime.date.fromisoformat(date)
    except (TypeError, ValueError):
        check.fault(f"{name}: ReleaseDate", f"{date!r} is no date")
    check.equal(f"{name}: ReleaseDate", date, arguments.release_date)
    check.equal(f"{name}: AppsAndFeaturesEntries", manifest.get("AppsAndFeaturesEntries"), [{
        "DisplayName": "Keyrunner", "Publisher": PUBLISHER,
        "DisplayVersion": arguments.version, "ProductCode": "Keyrunner"}])
    installers = manifest.get("Installers")
    if not isinstance(installers, list) or len(installers) != 1 or not isinstance(installers[0], dict):
        check.fault(f"{name}: Installers", f"{installers!r} is not one installer")
        return
    installer = installers[0]
    for field in sorted(set(installer) - {"Architecture", "InstallerUrl", "InstallerSha256"}):
        check.fault(f"{name}: Installers: {field}", "is not expected here")
    check.equal(f"{name}: Architecture", installer.get("Architecture"), "x86")
    url = installer.get("InstallerUrl")
    check.form(f"{name}: InstallerUrl", url, "InstallerUrl", (1, 2048))
    check.equal(f"{name}: InstallerUrl", url,
                arguments.release_url.rstrip("/") + "/" + os.path.basename(arguments.setup))
    sha = installer.get("InstallerSha256")
    check.form(f"{name}: InstallerSha256", sha, "InstallerSha256")
    with open(arguments.setup, "rb") as file:
        actual = hashlib.sha256(file.read()).hexdigest()
    if isinstance(sha, str) and sha.lower() != actual:
        check.fault(f"{name}: InstallerSha256", f"{sha} is not the sum of {arguments.setup}")


def check_locale(check, manifest, kind, locale):
    name = FILES[kind][0]
    check.equal(f"{name}: PackageLocale", manifest.get("PackageLocale"), locale)
    check.form(f"{name}: PackageLocale", manifest.get("PackageLocale"), "Locale")
    check.equal(f"{name}: PackageName", manifest.get("PackageName"), "Keyrunner")
    check.equal(f"{name}: License", manifest.get("License"), "MIT")
    for field, shortest, longest in [("Publisher", 2, 256), ("ShortDescription", 3, 256)]:
        value = manifest.get(field)
        if not isinstance(value, str) or not shortest <= len(value) <= longest:
            check.fault(f"{name}: {field}", f"{value!r} is not a text of {shortest} to {longest} characters")
    if kind == "defaultLocale":
        check.equal(f"{name}: Moniker", manifest.get("Moniker"), "keyrunner")
    tags = manifest.get("Tags")
    if not isinstance(tags, list) or not tags or len(tags) > 16:
        check.fault(f"{name}: Tags", f"{tags!r} is not a list of 1 to 16 tags")
        return
    for tag in tags:
        check.form(f"{name}: Tags", tag, "Tag")
    if len(set(tags)) != len(tags):
        check.fault(f"{name}: Tags", "holds a tag twice")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--version", required=True)
    parser.add_argument("--setup", required=True)
    parser.add_argument("--release-url", required=True)
    parser.add_argument("--release-date", required=True)
    arguments = parser.parse_args()

    check = Check()
    expected = sorted(name for name, _ in FILES.values())
    present = sorted(os.listdir(arguments.folder))
    check.equal(arguments.folder, present, expected)
    manifests = {kind: read(check, arguments.folder, kind) for kind in FILES}
    for kind, manifest in manifests.items():
        check.equal(f"{FILES[kind][0]}: PackageVersion", manifest.get("PackageVersion"),
                    arguments.version)
        check.form(f"{FILES[kind][0]}: PackageVersion", manifest.get("PackageVersion"),
                   "PackageVersion")
    check.equal(f"{FILES['version'][0]}: DefaultLocale", manifests["version"].get("DefaultLocale"),
                "zh-CN")
    check_installer(check, manifests["installer"], arguments)
    check_locale(check, manifests["defaultLocale"], "defaultLocale", "zh-CN")
    check_locale(check, manifests["locale"], "locale", "en-US")
    for fault in check.faults:
        print(fault, file=sys.stderr)
    return 1 if check.faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# What makensis runs on the programs it has just built (packaging/Keyrunner.nsi):
#   finish-pe.sh uninstaller FILE SETUP-DESCRIPTION UNINSTALLER-DESCRIPTION
#   finish-pe.sh setup FILE
# The uninstaller gets its own description in place of the setup's it was made with; both
# are signed when scripts/package has loaded a key (kr_load_signing_key).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$KR_ROOT/scripts/lib/packaging.sh"

case "${1:-}" in
uninstaller)
    [ "$#" -eq 4 ] || kr_die "usage: finish-pe.sh uninstaller FILE FROM TO"
    python3 "$KR_ROOT/packaging/set_file_description.py" "$2" "$3" "$4"
    ;;
setup) [ "$#" -eq 2 ] || kr_die "usage: finish-pe.sh setup FILE" ;;
*) kr_die "usage: finish-pe.sh uninstaller|setup FILE ..." ;;
esac
if kr_signing; then kr_sign_pe "$2"; fi

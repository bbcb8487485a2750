#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every suite: the native unit
# tests (with AddressSanitizer and UBSan), the Windows suites under Wine and the
# end-to-end runs of Zelvar.exe with the demo player. Exits non-zero on any failure.
# One suite layer: ./scripts/test.sh -L native   (or -L wine, -L e2e; any ctest option)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" all

# One ctest run over both build trees, so there is one summary at the end.
cat > "$root/build/CTestTestfile.cmake" <<'CTEST'
subdirs(native win)
CTEST
cd "$root/build"
ctest --output-on-failure --timeout 300 "$@"

#!/usr/bin/env bash
# Checks that a built program is a PE32+ x86-64 GUI program whose imports are all
# Windows' known DLLs, which the system loads from its own folder only, and comctl32,
# which the manifest binds to the system's side-by-side copy: so the exe runs on a bare
# Windows, and no DLL placed beside it can stand in for one it imports. API sets
# (api-ms-win-*) are resolved by the loader, never searched for.
set -euo pipefail
objdump=$1; shift
allowed='^(advapi32|clbcatq|combase|comdlg32|coml2|gdi32|gdiplus|imagehlp|imm32|kernel32|msctf|msvcrt|normaliz|nsi|ole32|oleaut32|psapi|rpcrt4|sechost|setupapi|shcore|shell32|shlwapi|user32|wldap32|ws2_32|comctl32|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for exe in "$@"; do
  headers=$("$objdump" -p "$exe")
  grep -q 'Magic[[:space:]]*020b' <<<"$headers" || { echo "$exe: not PE32+"; status=1; }
  grep -q 'file format pei-x86-64' <<<"$headers" || { echo "$exe: not x86-64"; status=1; }
  grep -q 'Subsystem[[:space:]]*00000002' <<<"$headers" || { echo "$exe: not a GUI program"; status=1; }
  while read -r dll; do
    if ! grep -Eqi "$allowed" <<<"$dll"; then
      echo "$exe imports $dll, which is neither a known DLL nor comctl32"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
  echo "$exe: $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')"
done
exit $status

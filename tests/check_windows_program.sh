#!/usr/bin/env bash
# Checks that a built program is a PE32+ x86-64 GUI program whose imports are all
# Windows' own DLLs, so the exe runs on a bare Windows with nothing installed.
set -euo pipefail
objdump=$1; shift
allowed='^(kernel32|user32|gdi32|shell32|comctl32|comdlg32|advapi32|version|ole32|oleaut32|msvcrt|ws2_32|winmm|shlwapi|uxtheme|dwmapi|msimg32|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for exe in "$@"; do
  headers=$("$objdump" -p "$exe")
  grep -q 'Magic[[:space:]]*020b' <<<"$headers" || { echo "$exe: not PE32+"; status=1; }
  grep -q 'file format pei-x86-64' <<<"$headers" || { echo "$exe: not x86-64"; status=1; }
  grep -q 'Subsystem[[:space:]]*00000002' <<<"$headers" || { echo "$exe: not a GUI program"; status=1; }
  while read -r dll; do
    if ! grep -Eqi "$allowed" <<<"$dll"; then
      echo "$exe imports $dll, which is not a Windows system DLL"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
  echo "$exe: $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')"
done
exit $status

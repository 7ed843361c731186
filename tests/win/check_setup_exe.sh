#!/usr/bin/env bash
# quon-setup.exe is a PE32 GUI program for x86 whose imports are system DLLs only, and whose resource
# section (the carried files) starts on a page of the file, so that it is mapped from the file rather than
# read into the process's memory.
set -euo pipefail
exe="$1"
objdump="${OBJDUMP:-i686-w64-mingw32-objdump}"
headers="$("$objdump" -p "$exe")"
grep -q "^Magic[[:space:]]*010b" <<<"$headers" || { echo "not PE32 (Magic 010b)"; exit 1; }
grep -q "^Subsystem[[:space:]]*00000002" <<<"$headers" || { echo "not a GUI program (subsystem 2)"; exit 1; }
grep -q "file format pei-i386" <<<"$("$objdump" -f "$exe")" || { echo "not an i386 image"; exit 1; }
rsrc_offset="$("$objdump" -h "$exe" | awk '$2 == ".rsrc" {print $6}')"
[ -n "$rsrc_offset" ] || { echo "no resource section"; exit 1; }
(( 16#$rsrc_offset % 4096 == 0 )) || { echo "the resource section starts at 0x$rsrc_offset, not on a page"; exit 1; }
allowed='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|version|msvcrt|comdlg32|shlwapi)\.dll$'
status=0
while read -r dll; do
    lower="$(tr 'A-Z' 'a-z' <<<"$dll")"
    if [[ "$lower" =~ $allowed ]]; then echo "import: $dll"; else echo "import not a system DLL: $dll"; status=1; fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
# Calls that Windows XP lacks are looked up at run time, never imported: script/check-xp-imports checks
# every import against the list of them (cmake/xp-missing-imports.txt) on every build of the setup.
exit $status

#!/usr/bin/env bash
# quon-setup.exe is a PE32 GUI program for x86 whose imports are system DLLs only, and whose code section
# and resource section (the carried files) start on a page of the file, so that they are mapped from the
# file rather than read into the process's memory; whose header's checksum is the file's; and whose header
# flags say what the program is (no SEH handlers, Terminal-Services aware, ASLR, DEP).
set -euo pipefail
exe="$1"
objdump="${OBJDUMP:-i686-w64-mingw32-objdump}"
headers="$("$objdump" -p "$exe")"
grep -q "^Magic[[:space:]]*010b" <<<"$headers" || { echo "not PE32 (Magic 010b)"; exit 1; }
grep -q "^Subsystem[[:space:]]*00000002" <<<"$headers" || { echo "not a GUI program (subsystem 2)"; exit 1; }
grep -q "file format pei-i386" <<<"$("$objdump" -f "$exe")" || { echo "not an i386 image"; exit 1; }
for section in .text .rsrc; do
    offset="$("$objdump" -h "$exe" | awk -v name="$section" '$2 == name {print $6}')"
    [ -n "$offset" ] || { echo "no $section section"; exit 1; }
    (( 16#$offset % 4096 == 0 )) || { echo "the $section section starts at 0x$offset, not on a page"; exit 1; }
done
allowed='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|version|msvcrt|comdlg32|shlwapi)\.dll$'
status=0
while read -r dll; do
    lower="$(tr 'A-Z' 'a-z' <<<"$dll")"
    if [[ "$lower" =~ $allowed ]]; then echo "import: $dll"; else echo "import not a system DLL: $dll"; status=1; fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
# The header's checksum is the file's, computed here from the file's 16-bit words (the field itself as zero,
# the carries folded back in, the length added), as the system computes it.
lfanew="$(od -An -v -tu4 -j 60 -N 4 "$exe" | tr -d ' ')"
field=$(( lfanew + 4 + 20 + 64 ))
stated="$(od -An -v -tx4 -j "$field" -N 4 "$exe" | tr -d ' ')"
computed="$(od -An -v -tu2 -w2 "$exe" | awk -v skip=$(( field / 2 )) -v size="$(stat -c %s "$exe")" '
    NR - 1 == skip || NR - 1 == skip + 1 { next }
    { s += $1; s = s % 65536 + int(s / 65536) }
    END { s = s % 65536 + int(s / 65536); printf "%08x", s + size }')"
if [ "$stated" = "$computed" ]; then echo "checksum: $stated"; else echo "the header's checksum is $stated, the file's $computed"; status=1; fi
# It registers no structured exception handler: no load configuration (so no SafeSEH table), and no code
# that reads or writes the head of the thread's handler chain (fs:[0]); so the header says that no handler
# in it may be called. Terminal-Services aware; ASLR and DEP as the toolchain gives them.
characteristics="$(sed -n 's/^DllCharacteristics[[:space:]]*//p' <<<"$headers")"
for flag in DYNAMIC_BASE NX_COMPAT NO_SEH TERMINAL_SERVICE_AWARE; do
    grep -q "^[[:space:]]*$flag\$" <<<"$headers" || { echo "DllCharacteristics $characteristics lacks $flag"; status=1; }
done
grep -q "^Entry a 00000000 00000000 Load Configuration Directory" <<<"$headers" ||
    { echo "it has a load configuration (a SafeSEH table?)"; status=1; }
# Only the moves, pushes and pops that the chain's head is read and written by count: a table of offsets that
# lies among the code can read as another instruction with an %fs prefix.
if "$objdump" -d "$exe" | grep -Eq '(mov|push|pop)[a-z]* +[^ ]*(%fs:0x0(,|$)|%fs:0x0\)|%fs:\(%)'; then
    echo "code reaches the thread's SEH chain (fs:[0])"; status=1
fi
# Calls that Windows XP lacks are looked up at run time, never imported: script/check-xp-imports checks
# every import against the list of them (cmake/xp-missing-imports.txt) on every build of the setup.
exit $status

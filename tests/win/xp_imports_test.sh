#!/usr/bin/env bash
# The XP import check passes on the shipped setup and refuses, naming the culprit, a program that imports
# a Vista function, one that imports a DLL XP lacks, and a delay-load list with a Vista function.
# Usage: xp_imports_test.sh CHECKER SETUP_EXE TICK64_EXE DWMAPI_EXE WORK_DIR [DEF...]
set -uo pipefail
checker="$1"; setup="$2"; tick64="$3"; dwmapi="$4"; work="$5"; shift 5
defs=(); for d in "$@"; do defs+=(--def "$d"); done
mkdir -p "$work"
printf 'LIBRARY comctl32.dll\nEXPORTS\nInitCommonControlsEx@4\nTaskDialogIndirect@16\n' >"$work/vista.def"
fail=0
# what | arguments | expected status | text the output must hold
cases=(
    "the shipped setup|$setup ${defs[*]}|0|all exported by Windows XP SP3"
    "an import of GetTickCount64|$tick64|1|imports GetTickCount64 from kernel32.dll"
    "an import from dwmapi.dll|$dwmapi|1|imports dwmapi.dll, which Windows XP SP3 does not have"
    "a delay-loaded Vista function|$setup --def $work/vista.def|1|imports TaskDialogIndirect from comctl32.dll"
)
for c in "${cases[@]}"; do
    IFS='|' read -r what args expected text <<<"$c"
    read -r -a argv <<<"$args"
    out="$("$checker" "${argv[@]}" 2>&1)"; status=$?
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "FAIL: $what: status $status (expected $expected), output:"; echo "$out"; fail=1
    else
        echo "ok: $what: $(head -1 <<<"$out")"
    fi
done
exit $fail

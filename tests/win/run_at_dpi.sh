#!/usr/bin/env bash
# Runs Windows tests in a prefix of their own whose screen has the DPI given (Wine's LogPixels, as the
# display settings of Windows set it), and tells them that DPI in QUON_TEST_DPI.
# Usage: run_at_dpi.sh SOURCE_DIR BASE_PREFIX DPI TEST_EXE GTEST_FILTER
set -euo pipefail
source_dir="$1"; base="$2"; dpi="$3"; exe="$4"; filter="$5"
prefix="$base-dpi$dpi"
"$source_dir/script/wine-prefix" "$prefix" --copy-of "$base"
"$source_dir/script/wine-exec" --prefix "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
    /t REG_DWORD /d "$dpi" /f >/dev/null
status=0
QUON_TEST_DPI="$dpi" "$source_dir/script/wine-exec" --prefix "$prefix" "$exe" --gtest_filter="$filter" || status=$?
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
exit $status

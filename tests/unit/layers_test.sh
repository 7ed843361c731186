#!/usr/bin/env bash
# The layers as the includes show them: the OS services never include the widget toolkit, and nothing
# below the top of the program includes it.
set -euo pipefail
src="$1"
status=0
if grep -rn '#include "platform/ui/' "$src/platform/os"; then
    echo "the OS services include the widget toolkit"; status=1
fi
if grep -rn '#include "app/' "$src" --include='*.cpp' --include='*.h' | grep -v "^$src/app/"; then
    echo "a unit below the top includes it"; status=1
fi
exit $status

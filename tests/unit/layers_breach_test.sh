#!/usr/bin/env bash
# The layer test fails on the breaches it is there for: on a copy of src/ with uphill includes planted in the
# bottom of the setup and in the OS services, a sibling's include and a folder the table does not know, it
# fails and names each; the copy as it was passes.
set -euo pipefail
layers_test="$1"
src="$2"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$src" "$copy/src"

"$layers_test" "$copy/src" >/dev/null || { echo "the unchanged copy already fails"; exit 1; }

printf '#include "integration/registration.h"\n' >> "$copy/src/state/shared_state.cpp"
printf '#include "payload/install_files.h"\n' >> "$copy/src/platform/os/pause.h"
printf '#include "progress/setup_progress.h"\n' >> "$copy/src/lang/lang_unit.cpp"
mkdir "$copy/src/extra" && printf '#include "text/file_name.h"\n' > "$copy/src/extra/unlisted.h"
if out="$("$layers_test" "$copy/src")"; then
    echo "the layer test passed with the planted breaches"; exit 1
fi
status=0
for expected in "state/shared_state.cpp:.*integration/registration.h" "platform/os/pause.h:.*payload/install_files.h" \
                "lang/lang_unit.cpp:.*progress/setup_progress.h" "extra/unlisted.h: its folder extra has no row"; do
    grep -q "$expected" <<<"$out" || { echo "not named: $expected"; status=1; }
done
exit $status

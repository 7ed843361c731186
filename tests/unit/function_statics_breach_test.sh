#!/usr/bin/env bash
# The statics check fails on the statics it is there for: on a copy of src/ with a new static in a function
# of the progress thread, one in a one-line function of a header, a second static of a listed name in the
# same file and a listed static renamed, it fails and names each (the renamed one's line as stale), saying
# the rule; a line of the list without its reason fails too. A static member, a namespace-scope static and
# a constexpr planted beside them are not named. The copy as it was passes.
set -euo pipefail
check="$1"
src="$2"
list="$3"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$src" "$copy/src"
cp "$list" "$copy/list.txt"

"$check" "$copy/src" "$copy/list.txt" >/dev/null || { echo "the unchanged copy already fails"; exit 1; }

sed -i 's/^    Layout layout;$/&\n    static const int kPlantedGap = platform::SystemFontHeight() \/ 4;\n    static constexpr int kPlantedConstant = 2;/' \
    "$copy/src/progress/progress_window.cpp"
grep -q kPlantedGap "$copy/src/progress/progress_window.cpp" || { echo "the static was not planted"; exit 1; }
printf 'struct Planted {\n    static int PlantedCount();\n    static int plantedMember;\n};\nstatic int plantedAtNamespaceScope = 0;\n' \
    >>"$copy/src/progress/progress_window.cpp"
printf 'inline int PlantedTicks() { static int plantedTicks = 0; return ++plantedTicks; }\n' \
    >>"$copy/src/progress/progress_state.h"
printf 'int NextGroupId() {\n    static int next = 1;\n    return next++;\n}\n' >>"$copy/src/platform/ui/control.cpp"
sed -i 's/kHex/kPlantedDigits/g' "$copy/src/payload/digest_table.cpp"

if out="$("$check" "$copy/src" "$copy/list.txt")"; then
    echo "the statics check passed with the planted statics"; exit 1
fi
status=0
for expected in "progress/progress_window.cpp:[0-9]*: the static kPlantedGap is not on the list" \
                "progress/progress_state.h:[0-9]*: the static plantedTicks is not on the list" \
                "platform/ui/control.cpp:18: the static next is one of 2 of that name, the list has 1" \
                "progress/progress_window.cpp:[0-9]*: the static kPlantedGap .*Every function-local static of src/ that is not constexpr is first used on the main thread" \
                "payload/digest_table.cpp:[0-9]*: the static kPlantedDigits is not on the list" \
                "payload/digest_table.cpp has no static kHex any more"; do
    grep -q "$expected" <<<"$out" || { echo "not named: $expected"; status=1; }
done
for unexpected in kPlantedConstant PlantedCount plantedMember plantedAtNamespaceScope; do
    if grep -q "$unexpected" <<<"$out"; then echo "named, though not a guarded function static: $unexpected"; status=1; fi
done
[ "$(grep -c "platform/ui/control.cpp:.*static next" <<<"$out")" = 2 ] || { echo "not both statics named next"; status=1; }

cp -r "$src" "$copy/unchanged"
sed -i 's|^\(payload/crc32.cpp tables\) .*|\1|' "$copy/list.txt"
if out="$("$check" "$copy/unchanged" "$copy/list.txt")"; then
    echo "the statics check passed with a line that gives no reason"; exit 1
fi
grep -q "payload/crc32.cpp tables says no reason" <<<"$out" || { echo "not named: the line without reason"; status=1; }
exit $status

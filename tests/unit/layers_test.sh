#!/usr/bin/env bash
# The layers as the includes show them. Each folder of src/ may include its own headers and those of the
# folders below it, as this table says; nothing else: no folder above, no sibling, no folder the table
# does not name.
#   text, picture < platform/os < platform/ui < state < {osinfo, progress, lang} < payload < integration < app
set -euo pipefail
src="$1"

declare -A may_include=(
    [text]=""
    [picture]=""
    [platform/os]="text"
    [platform/ui]="text picture platform/os"
    [state]="text picture platform/os platform/ui"
    [osinfo]="text picture platform/os platform/ui state"
    [progress]="text picture platform/os platform/ui state"
    [lang]="text picture platform/os platform/ui state"
    [payload]="text picture platform/os platform/ui state osinfo progress lang"
    [integration]="text picture platform/os platform/ui state osinfo progress lang payload"
    [app]="text picture platform/os platform/ui state osinfo progress lang payload integration"
)

# The folder of a path under src/: platform/ splits into its two halves.
folder_of() {
    case "$1" in
        platform/*) echo "${1%%/*}/$(echo "$1" | cut -d/ -f2)" ;;
        *) echo "${1%%/*}" ;;
    esac
}

status=0
while IFS= read -r -d '' file; do
    rel="${file#"$src"/}"
    from="$(folder_of "$rel")"
    if [[ ! -v may_include[$from] ]]; then
        echo "$rel: its folder $from has no row in the layer table"; status=1; continue
    fi
    while IFS=: read -r line included; do
        to="$(folder_of "$included")"
        [ "$to" = "$from" ] && continue
        if [[ " ${may_include[$from]} " != *" $to "* ]]; then
            echo "$rel:$line: $from includes $included, which is not below it"; status=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
                 | sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $status

#!/usr/bin/env bash
# The function-local statics of src/ are those the list names, no more and no fewer: the shipped setup is
# built with -fno-threadsafe-statics, so nothing guards the first use of one against a second thread, and
# each line of the list says why its static is first used on the main thread.
# A static is found as the files are formatted: a static that starts a statement, either on an indented line
# whose enclosing line (the nearest one above it that is indented less) is no class head or access label, or
# after the first brace of a one-line function or lambda. Class members and namespace-scope statics (at the margin)
# are not function-local; constexpr ones have no run-time initialization to guard.
set -euo pipefail
src="$1"
list="$2"
rule="Every function-local static of src/ that is not constexpr is first used on the main thread"
rule+=" (the setup is built with -fno-threadsafe-statics, so nothing guards its first use against the"
rule+=" progress or flush thread)."

# One "file name line" row for each static found.
found_statics() {
    local file
    while IFS= read -r -d '' file; do
        awk -v rel="${file#"$src"/}" -v q="'" '
            function indent(s) { match(s, /^[ \t]*/); return RLENGTH }
            function significant(s) { return s !~ /^[ \t]*($|\/\/|\/\*|\*|#)/ }
            # The name a declaration that starts at "static" declares: the last word before its initializer,
            # once template arguments, parentheses of a declarator and array bounds are set aside.
            function declared(s,   d) {
                sub(/^static[ \t]+/, "", s)
                d = s
                sub(/[=;{].*$/, "", d)
                while (gsub(/<[^<>]*>/, "", d)) {}
                gsub(/\([ \t]*[*&]+/, " ", d)
                sub(/[([].*$/, "", d)
                gsub(/[^A-Za-z0-9_]+/, " ", d)
                sub(/[ \t]+$/, "", d)
                sub(/^.* /, "", d)
                return d
            }
            function class_scope(s) {
                sub(/^[ \t]+/, "", s)
                sub(/^template[ \t]*<[^{]*>[ \t]*/, "", s)
                return s ~ /^((class|struct|union|enum)([ \t]|$)|(public|protected|private)[ \t]*:)/
            }
            function report(s) {
                if (s ~ /^static[ \t]+((inline|const|volatile)[ \t]+)*constexpr[ \t]/) return
                if (s ~ /^static[ \t]+[^=;{(]*[ \t]constexpr[ \t]/) return
                print rel, declared(s), FNR
            }
            {
                line = $0
                sub(/\/\/.*$/, "", line)
                gsub(q "([^" q "\\\\]|\\\\.)" q, "0", line)
                gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
                if (line ~ /^[ \t]+static[ \t]/) {
                    # The enclosing line: the nearest significant one above that is indented less.
                    own = indent(line)
                    for (i = count; i > 0 && indent(kept[i]) >= own; --i) {}
                    if (i > 0 && !class_scope(kept[i])) { s = line; sub(/^[ \t]+/, "", s); report(s) }
                }
                # Statics inside a one-line body: after its first brace.
                brace = index(line, "{")
                if (brace > 0) {
                    head = substr(line, 1, brace - 1)
                    rest = substr(line, brace)
                    if (!class_scope(head) && head ~ /[)\]]/) {
                        while (match(rest, /[{;][ \t]*static[ \t]/)) {
                            rest = substr(rest, RSTART + 1)
                            sub(/^[ \t]+/, "", rest)
                            report(rest)
                            rest = substr(rest, 7)
                        }
                    }
                }
                if (significant(line)) kept[++count] = line
            }' "$file"
    done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
}

listed="$(mktemp)"
trap 'rm -f "$listed"' EXIT
status=0
while IFS= read -r entry; do
    [[ "$entry" =~ ^[[:space:]]*(#|$) ]] && continue
    read -r file name reason <<<"$entry"
    if [ -z "${reason:-}" ]; then
        echo "$list: the line of $file $name says no reason"; status=1
    fi
    echo "$file $name" >>"$listed"
done <"$list"

found="$(found_statics)"
keys="$(cut -d' ' -f1,2 <<<"$found" | sed '/^$/d' | sort)"
# A name the list holds fewer times than the file does is reported at each of its places in the file.
while read -r file name; do
    [ -n "$file" ] || continue
    onList="$(grep -cxF "$file $name" "$listed" || true)"
    inFile="$(grep -cF "$file $name " <<<"$found")"
    [ "$onList" = 0 ] && why="is not on the list" || why="is one of $inFile of that name, the list has $onList, in"
    while read -r _ _ line; do
        echo "$file:$line: the static $name $why $list. $rule" \
             "If it is, add a line \"$file $name <why>\"; if not, make it part of an object the thread owns."
    done < <(awk -v f="$file" -v n="$name" '$1 == f && $2 == n' <<<"$found")
    status=1
done < <(comm -23 <(echo "$keys") <(sort "$listed") | uniq)
while read -r file name; do
    [ -n "$file" ] || continue
    echo "$list: $file has no static $name any more (or fewer of that name): its line goes."
    status=1
done < <(comm -13 <(echo "$keys") <(sort "$listed") | uniq)
exit $status

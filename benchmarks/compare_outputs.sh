#!/bin/sh
# Runs two builds of the torvi host on the same inputs and compares every file
# they write (report, plot, messages, moment-curvature files), in both decimal
# modes. Only the date and time of the analysis and the run-time lines may
# differ.
#
#   benchmarks/compare_outputs.sh OLD_TORVI NEW_TORVI [INPUT...]
#
# Without inputs: examples/*.txt, fuzz/corpus/*.txt and benchmarks/inputs/*.txt.
set -u
[ $# -ge 2 ] || { echo "usage: $0 OLD_TORVI NEW_TORVI [INPUT...]" >&2; exit 2; }
old=$(realpath "$1"); new=$(realpath "$2"); shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$root"/examples/*.txt "$root"/fuzz/corpus/*.txt "$root"/benchmarks/inputs/*.txt
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mask() { sed -E -e 's/^( *Date: ).*/\1<date>/' -e 's/^(Runtime for .*= ).*/\1<time>/' "$1"; }
failed=0; files=0
for input in "$@"; do
    for mode in point comma; do
        flag=; [ $mode = comma ] && flag=--comma
        # Both run in the same folder, since the report names it.
        for side in old new; do
            rm -rf "$work/run" "$work/$side"; mkdir -p "$work/run"
            cp "$input" "$work/run/in.txt"
            eval bin=\$$side
            (cd "$work/run" && "$bin" $flag in.txt >/dev/null 2>"$work/$side.stderr")
            mv "$work/run" "$work/$side"
        done
        for f in "$work"/old/* "$work"/new/*; do
            name=$(basename "$f")
            [ -e "$work/old/$name" ] && [ -e "$work/new/$name" ] || { echo "DIFFERS $input ($mode): $name only on one side"; failed=1; continue; }
            [ "$f" = "$work/new/$name" ] && continue
            files=$((files + 1))
            mask "$work/new/$name" >"$work/new.masked"
            if ! mask "$work/old/$name" | cmp -s - "$work/new.masked"; then
                echo "DIFFERS $input ($mode): $name"; failed=1
            fi
        done
        cmp -s "$work/old.stderr" "$work/new.stderr" || { echo "DIFFERS $input ($mode): host messages"; failed=1; }
    done
done
echo "$files files compared"
[ $failed -eq 0 ] && echo "all identical" || echo "differences found"
exit $failed

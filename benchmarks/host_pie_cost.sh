#!/bin/sh
# What the host's being a position-independent executable costs: the current
# tree built twice in Release without the tests, the host as a PIE (as
# shipped) and position-dependent (-DTORVI_HOST_PIE=OFF), the same engine
# library beside each; then run_cost.py on both, position-dependent first, so
# that the ratios are PIE over non-PIE: the start of the host alone
# (--version) and the benchmark runs, median CPU, paired ratios and, with
# --instructions, callgrind instruction counts.
#
#   benchmarks/host_pie_cost.sh [--repeat N] [--instructions]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
repeat=100; instr=
while [ $# -gt 0 ]; do
    case $1 in
        --repeat) repeat=$2; shift 2 ;;
        --instructions) instr=--instructions; shift ;;
        *) echo "usage: $0 [--repeat N] [--instructions]" >&2; exit 2 ;;
    esac
done
work=${TORVI_BENCH_DIR:-$(mktemp -d)}
for pie in ON OFF; do
    cmake -S "$root" -B "$work/pie-$pie" -DCMAKE_BUILD_TYPE=Release -DTORVI_BUILD_TESTS=OFF \
        -DTORVI_HOST_PIE=$pie >/dev/null
    cmake --build "$work/pie-$pie" -j3 --target torvi >/dev/null
done
for pie in ON OFF; do
    printf 'host, TORVI_HOST_PIE=%s: ' "$pie"
    LC_ALL=C readelf -h "$work/pie-$pie/torvi" | sed -n 's/^ *Type: *//p'
done
sync
python3 "$here/run_cost.py" --repeat "$repeat" $instr non-PIE="$work/pie-OFF/torvi" PIE="$work/pie-ON/torvi"

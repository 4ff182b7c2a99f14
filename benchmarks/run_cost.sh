#!/bin/sh
# Whole-process cost of a run, the current tree against an earlier commit,
# both built the same way (Release, without the tests):
#   - the start of the host alone (torvi --version),
#   - the steel pipe example (examples/steel_pipe_si.txt),
#   - 100 load cases on 500 increments (inputs/api_sand_100_cases.txt),
#   - a drilled shaft with nonlinear bending stiffness and the same shaft
#     elastic (inputs/drilled_shaft_nonlinear_ei.txt, inputs/drilled_shaft_elastic.txt).
# Prints the median CPU time (user + system) of one process, the median and
# interquartile range of the CPU ratios of the two builds' processes run in
# pairs, the peak resident memory, the peak private memory (RssAnon: heap,
# stack and the written records, without the pages of the library files,
# read at every system call of a process followed through ptrace) and, with
# --instructions, the instruction count of one process (perf where the
# machine counts instructions, else callgrind, which needs valgrind); then
# checks that both builds write the same files on every example and corpus
# input.
#
#   benchmarks/run_cost.sh [--repeat N] [--instructions] [--memory] [--limit R] [BASE_COMMIT]
#   benchmarks/run_cost.sh --cost-set [--limit R] BASE_COMMIT
#
# The instruction counts decide a change of speed, since the machine's load
# does not move them: with --instructions the script fails when the current
# tree takes more than R (1.02 by default) times the base's instructions on
# any run. --repeat 0 counts instructions only; --repeat 0 --memory measures
# the private memory alone (with --instructions, both). BASE_COMMIT defaults to
# HEAD~ ; with BASE_COMMIT "none" only the current tree is measured.
#
# --cost-set gives the instruction cost of the current tree against
# BASE_COMMIT (callgrind where perf cannot count), untimed, on a wider set:
# the bundled examples together (examples/*.txt, their counts summed), every
# input of benchmarks/inputs, the pushover and stiffness-matrix examples and
# a stiff clay with free water pushover of the study with both head
# conditions (pushover_study/006). It ends with a Markdown table (input, the
# instructions of each build, current over base), the form of
# benchmarks/instruction_cost.md, and compares no outputs: an older base may
# compute otherwise. Under callgrind it takes some minutes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
repeat=30; instr=; memory=; limit=1.02; base=HEAD~; set_=
while [ $# -gt 0 ]; do
    case $1 in
        --repeat) repeat=$2; shift 2 ;;
        --instructions) instr=--instructions; shift ;;
        --memory) memory=--memory; shift ;;
        --cost-set) set_="--cost-set --markdown"; instr=--instructions; repeat=0; shift ;;
        --limit) limit=$2; shift 2 ;;
        *) base=$1; shift ;;
    esac
done
work=${TORVI_BENCH_DIR:-$(mktemp -d)}
build() {  # source folder, build folder
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DTORVI_BUILD_TESTS=OFF >/dev/null
    cmake --build "$2" -j3 --target torvi >/dev/null
}
build "$root" "$work/current-build"
if [ "$base" = none ]; then
    sync
    python3 "$here/run_cost.py" --repeat "$repeat" $instr $memory $set_ current="$work/current-build/torvi"
    exit $?
fi
rm -rf "$work/base-src"; mkdir -p "$work/base-src"
git -C "$root" archive "$base" | tar -x -C "$work/base-src"
build "$work/base-src" "$work/base-build"
# The builds' files reach the disk before the first timed process, not while it
# writes its own.
sync
status=0
python3 "$here/run_cost.py" --repeat "$repeat" $instr $memory $set_ --limit "$limit" \
    base="$work/base-build/torvi" current="$work/current-build/torvi" || status=1
[ -n "$set_" ] && exit $status
"$here/compare_outputs.sh" "$work/base-build/torvi" "$work/current-build/torvi" || status=1
exit $status

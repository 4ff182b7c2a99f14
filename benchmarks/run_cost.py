#!/usr/bin/env python3
"""Whole-process cost of the torvi host on the benchmark runs.

    run_cost.py [--repeat N] [--instructions] [--memory] [--limit R] [--cost-set] [--markdown]
                NAME=TORVI [NAME=TORVI ...]

Every run is repeated N times (N = 0: not timed), the builds taking turns,
first one then the other going first, so that a change in the machine's load
falls on all of them alike, each process in a fresh folder. For each run and
build: the median CPU time (user + system) of one process, the largest peak
resident memory, the peak private (anonymous) memory, and with
--instructions the instructions of one process.
The first run is the start of the host alone (torvi --version): no file is
read or written.

With two builds, each repetition runs the two back to back: the CPU of the
second over the first in that pair is one ratio, and the last columns give
the median of these ratios and their interquartile range. On a shared
machine a pair sees the same load, so the ratios scatter far less than the
times; the range says how far a change of speed can be told from noise.

The peak resident memory counts the pages of the library files a run
reads, which the system shares and may drop at any time; the private
memory (RssAnon: heap, stack, the records the run writes) is the process's
own. It is read from /proc/PID/status at every system call of a process
followed through ptrace (three processes a run and build, their largest
value), exact to the page, within a page or two from run to run. --memory measures
it also with --repeat 0.

The instructions decide, since they do not depend on the machine's load:
counted by `perf stat -e instructions:u` where the machine has the counter,
else under valgrind's callgrind. With two builds the second may take at most
R times the instructions of the first on every run (R = 1.02 by default);
the exit status is 1 when it takes more.

--cost-set measures the runs of the instruction cost instead: the bundled
examples together (examples/*.txt, one process each, their counts summed),
every input of inputs/ (the 100 load cases, the drilled shafts and any
input added there), the pushover and stiffness-matrix examples, and a
stiff clay with free water pushover of the study with both head conditions
(pushover_study/006). --markdown prints the instructions as a table in
Markdown: run, the count of each build, the ratio of the last to the first.
"""
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
RUNS = [
    ("host start, --version", None),
    ("steel pipe example", os.path.join(ROOT, "examples", "steel_pipe_si.txt")),
    ("100 cases, 500 increments", os.path.join(HERE, "inputs", "api_sand_100_cases.txt")),
    ("drilled shaft, nonlinear EI", os.path.join(HERE, "inputs", "drilled_shaft_nonlinear_ei.txt")),
    ("drilled shaft, elastic", os.path.join(HERE, "inputs", "drilled_shaft_elastic.txt")),
]


def cost_set():
    """The runs of --cost-set; a run of several inputs is one process each."""
    examples = sorted(glob.glob(os.path.join(ROOT, "examples", "*.txt")))
    runs = [(f"examples/*.txt ({len(examples)} together)", examples)]
    for path in sorted(glob.glob(os.path.join(HERE, "inputs", "*.txt"))):
        runs.append((os.path.relpath(path, ROOT), path))
    for name in ("pushover_si.txt", "stiffness_matrix_si.txt"):
        runs.append((f"examples/{name}", os.path.join(ROOT, "examples", name)))
    study = sorted(glob.glob(os.path.join(HERE, "pushover_study", "006_*.txt")))
    runs += [(os.path.relpath(path, ROOT), path) for path in study]
    return runs


# A process started from this interpreter would inherit its peak memory
# across exec, so a small C program starts torvi and reports its usage.
# With --anon it also follows the process through ptrace, stopped at every
# system call, and reads RssAnon from /proc/PID/status there: anonymous
# memory (heap, stack, written pages of the libraries' data) grows only by
# page faults between calls and shrinks only within them (munmap, brk,
# madvise, exit), so the largest value read at the calls is the peak, to
# the page. The run is slowed and not timed.
LAUNCHER_C = r"""
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
static long rss_anon(const char* path) {
    char buf[4096];
    int fd = open(path, O_RDONLY);
    if (fd < 0) return -1;
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) return -1;
    buf[n] = 0;
    const char* p = strstr(buf, "RssAnon:");
    return p ? strtol(p + 8, NULL, 10) : -1;
}
int main(int argc, char** argv) {
    const int anon = argc > 1 && strcmp(argv[1], "--anon") == 0;
    if (anon) ++argv;
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1); dup2(null, 2);
        if (anon) ptrace(PTRACE_TRACEME, 0, 0, 0);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0; struct rusage u; long peak = -1;
    if (anon) {
        char path[64];
        snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
        if (waitpid(pid, &status, 0) < 0 || !WIFSTOPPED(status)) return 3;
        ptrace(PTRACE_SETOPTIONS, pid, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        int sig = 0;
        for (;;) {
            if (ptrace(PTRACE_SYSCALL, pid, 0, sig) < 0) return 3;
            if (wait4(pid, &status, 0, &u) < 0) return 3;
            if (WIFEXITED(status) || WIFSIGNALED(status)) break;
            sig = 0;
            if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
                long a = rss_anon(path);
                if (a > peak) peak = a;
            } else {
                sig = WSTOPSIG(status);
            }
        }
    } else if (wait4(pid, &status, 0, &u) < 0) {
        return 3;
    }
    printf("%d %ld %ld %ld %ld %ld %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128,
           (long)u.ru_utime.tv_sec, (long)u.ru_utime.tv_usec, (long)u.ru_stime.tv_sec, (long)u.ru_stime.tv_usec,
           u.ru_maxrss, peak);
    return 0;
}
"""
LAUNCHER = None
# Processes followed for the private memory of each run and build.
MEMORY_PROCESSES = 3


def build_launcher(work):
    global LAUNCHER
    src = os.path.join(work, "launch.c")
    with open(src, "w") as f:
        f.write(LAUNCHER_C)
    LAUNCHER = os.path.join(work, "launch")
    subprocess.run(["cc", "-O2", "-static", "-o", LAUNCHER, src], check=True)


def arguments(folder):
    """in.txt when the folder holds one, else --version."""
    return ["in.txt"] if os.path.exists(os.path.join(folder, "in.txt")) else ["--version"]


def one_process(torvi, folder, name, anon=False):
    """CPU seconds and peak resident KiB of one run of torvi on in.txt in folder;
    with anon, the peak anonymous KiB (RssAnon) instead of the CPU."""
    out = subprocess.run([LAUNCHER] + (["--anon"] if anon else []) + [torvi] + arguments(folder), cwd=folder,
                         capture_output=True, text=True).stdout.split()
    if len(out) != 7:
        sys.exit(f"{name}: the launcher gave no usage")
    code, us, uu, ss, su, rss, peak_anon = (int(x) for x in out)
    if code not in (0, 1):
        sys.exit(f"{name}: torvi ended with code {code}")
    if anon:
        return peak_anon, rss
    return us + ss + (uu + su) * 1e-6, rss


def perf_counts_instructions():
    """Whether `perf stat` can count this machine's user-mode instructions."""
    if shutil.which("perf") is None:
        return False
    r = subprocess.run(["perf", "stat", "-x,", "-e", "instructions:u", "true"], capture_output=True, text=True)
    for line in r.stderr.splitlines():
        fields = line.split(",")
        if len(fields) > 2 and fields[2].startswith("instructions"):
            return fields[0].isdigit()
    return False


def instructions(torvi, folder, counter):
    """User-mode instructions of one run of torvi in folder."""
    if counter == "perf":
        r = subprocess.run(["perf", "stat", "-x,", "-e", "instructions:u", torvi] + arguments(folder), cwd=folder,
                           capture_output=True, text=True)
        for line in r.stderr.splitlines():
            fields = line.split(",")
            if len(fields) > 2 and fields[2].startswith("instructions") and fields[0].isdigit():
                return int(fields[0])
        sys.exit(f"perf stat gave no count:\n{r.stderr}")
    out = os.path.join(folder, "callgrind.out")
    r = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", torvi] + arguments(folder),
                       cwd=folder, capture_output=True, text=True)
    for line in r.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    sys.exit(f"callgrind gave no count:\n{r.stderr}")


def quartiles(values):
    """Median and the first and third quartiles."""
    if len(values) < 2:
        return values[0], values[0], values[0]
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q2, q1, q3


def main():
    args = sys.argv[1:]
    repeat, count_instr, limit, builds, memory = 30, False, 1.02, [], False
    runs, markdown = RUNS, False
    while args:
        a = args.pop(0)
        if a == "--repeat":
            repeat = int(args.pop(0))
        elif a == "--instructions":
            count_instr = True
        elif a == "--memory":
            memory = True
        elif a == "--limit":
            limit = float(args.pop(0))
        elif a == "--cost-set":
            runs = cost_set()
        elif a == "--markdown":
            markdown = True
        elif "=" in a:
            name, path = a.split("=", 1)
            builds.append((name, os.path.abspath(path)))
        else:
            sys.exit(__doc__)
    if not builds or repeat < 0 or (repeat == 0 and not count_instr and not memory) or (markdown and not count_instr):
        sys.exit(__doc__)
    counter = None
    if count_instr:
        counter = "perf" if perf_counts_instructions() else "callgrind"
        if counter == "callgrind" and shutil.which("valgrind") is None:
            sys.exit("no instruction counter: perf cannot count here and valgrind is not installed")
    pair = len(builds) == 2
    timed = repeat > 0
    memory = memory or timed
    work = tempfile.mkdtemp(prefix="torvi_cost_")
    over_limit = []
    table = []  # run and the instructions of each build, for --markdown
    width = max([30] + [len(title) for title, _ in runs])
    try:
        build_launcher(work)
        header = f"{'run':{width}} {'build':10}"
        if timed:
            header += f" {'CPU ms':>9} {'peak KiB':>9}"
        if memory:
            header += f" {'RssAnon KiB':>11}"
        if count_instr:
            header += f" {'instructions':>14}"
            if pair:
                header += f" {'ratio':>7}"
        if timed and pair:
            header += f" {'CPU ratio':>10} {'IQR':>13}"
        if timed:
            print(f"median of {repeat} processes per run and build" +
                  (", CPU ratios of the processes paired" if pair else ""))
        if count_instr:
            print(f"instructions of one process, counted by {counter}" +
                  (f"; the second build may take at most {limit:g} times the first's" if pair else ""))
        print(header)
        elastic = {}
        nonlinear = {}
        for title, input_path in runs:
            folders = {name: os.path.join(work, name) for name, _ in builds}
            # A run of several inputs is one process per input: its CPU and
            # instructions are their sums, its memory their peak.
            inputs = input_path if isinstance(input_path, list) else [input_path]

            def fresh(name, path):
                # Each process writes into a folder of its own, as a user's
                # first run does: the cost of writing over the files of an
                # earlier run belongs to the file system, not to the engine.
                shutil.rmtree(folders[name], ignore_errors=True)
                os.makedirs(folders[name])
                if path is not None:
                    shutil.copy(path, os.path.join(folders[name], "in.txt"))
                return folders[name]

            cpu = {name: [] for name, _ in builds}
            rss = {name: 0 for name, _ in builds}
            if timed:
                for name, torvi in builds:  # one untimed run each: file cache, page cache
                    for path in inputs:
                        one_process(torvi, fresh(name, path), title)
            for r in range(repeat):
                # The order turns too: a process run just after another
                # may find the machine warmer or colder than the first did.
                for name, torvi in (builds if r % 2 == 0 else builds[::-1]):
                    total = 0.0
                    for path in inputs:
                        c, m = one_process(torvi, fresh(name, path), title)
                        total += c
                        rss[name] = max(rss[name], m)
                    cpu[name].append(total)
            anon = {name: 0 for name, _ in builds}
            if memory:
                for _ in range(MEMORY_PROCESSES):
                    for name, torvi in builds:
                        for path in inputs:
                            anon[name] = max(anon[name], one_process(torvi, fresh(name, path), title, anon=True)[0])
            counts = {}
            if count_instr:
                for name, torvi in builds:
                    counts[name] = sum(instructions(torvi, fresh(name, path), counter) for path in inputs)
                table.append((title, [counts[name] for name, _ in builds]))
            first = builds[0][0]
            for name, torvi in builds:
                line = f"{title:{width}} {name:10}"
                if timed:
                    med = statistics.median(cpu[name]) * 1e3
                    line += f" {med:9.2f} {rss[name]:9d}"
                if memory:
                    line += f" {anon[name]:11d}"
                if count_instr:
                    line += f" {counts[name]:14,d}"
                    if pair:
                        if name == first:
                            line += f" {'':>7}"
                        else:
                            ratio = counts[name] / counts[first]
                            line += f" {ratio:7.4f}"
                            if ratio > limit:
                                over_limit.append(f"{title}: {ratio:.4f}")
                if timed and pair and name != first:
                    ratios = [b / a for a, b in zip(cpu[first], cpu[name]) if a > 0]
                    med_r, q1, q3 = quartiles(ratios)
                    line += f" {med_r:10.3f} {q1:6.3f}-{q3:6.3f}"
                print(line, flush=True)
                if timed and "elastic" in title and "nonlinear" not in title:
                    elastic[name] = statistics.median(cpu[name])
                if timed and "nonlinear" in title:
                    nonlinear[name] = statistics.median(cpu[name])
        for name, _ in builds:
            if name in elastic and name in nonlinear:
                print(f"nonlinear EI over elastic, {name}: {nonlinear[name] / elastic[name]:.2f}")
        if markdown:
            print()
            names = [name for name, _ in builds]
            head = "| input | " + " | ".join(f"instructions, {n}" for n in names)
            rule = "|---|" + "---:|" * len(names)
            if len(names) > 1:
                head += f" | {names[-1]} / {names[0]}"
                rule += "---:|"
            print(head + " |")
            print(rule)
            for title, values in table:
                row = f"| {title} | " + " | ".join(f"{v:,d}" for v in values)
                if len(values) > 1:
                    row += f" | {values[-1] / values[0]:.4f}"
                print(row + " |")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if over_limit:
        print(f"instructions above {limit:g} times the first build's: " + "; ".join(over_limit))
        sys.exit(1)
    if count_instr and pair:
        print(f"instructions within {limit:g} times the first build's on every run")


if __name__ == "__main__":
    main()

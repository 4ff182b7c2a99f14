#!/usr/bin/env python3
"""Whole-process cost of the torvi host on the benchmark runs.

    run_cost.py [--repeat N] [--instructions] NAME=TORVI [NAME=TORVI ...]

Every run is repeated N times, the builds taking turns, first one then the
other going first, so that a change in the machine's load falls on all of them
alike, each process in a fresh folder. For each run and build: the median
CPU time (user + system) of one process, the largest peak resident memory, and
with --instructions the instruction count under callgrind. With two builds the
last columns are the CPU of the second over the first: the ratio of the
medians, and the median of the ratios of the processes run one after the
other (each pair met the same state of the machine). The first run is the
start of the host alone (torvi --version): no file is read or written.
"""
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


# A process started from this interpreter would inherit its peak memory
# across exec, so a small C program starts torvi and reports its usage.
LAUNCHER_C = r"""
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
int main(int argc, char** argv) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1); dup2(null, 2);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0; struct rusage u;
    if (wait4(pid, &status, 0, &u) < 0) return 3;
    printf("%d %ld %ld %ld %ld %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128,
           (long)u.ru_utime.tv_sec, (long)u.ru_utime.tv_usec, (long)u.ru_stime.tv_sec, (long)u.ru_stime.tv_usec,
           u.ru_maxrss);
    return 0;
}
"""
LAUNCHER = None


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


def one_process(torvi, folder, name):
    """CPU seconds and peak resident KiB of one run of torvi on in.txt in folder."""
    out = subprocess.run([LAUNCHER, torvi] + arguments(folder), cwd=folder, capture_output=True,
                         text=True).stdout.split()
    code, us, uu, ss, su, rss = (int(x) for x in out)
    if code not in (0, 1):
        sys.exit(f"{name}: torvi ended with code {code}")
    return us + ss + (uu + su) * 1e-6, rss


def instructions(torvi, folder):
    out = os.path.join(folder, "callgrind.out")
    r = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", torvi] + arguments(folder),
                       cwd=folder, capture_output=True, text=True)
    for line in r.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    return 0


def main():
    args = sys.argv[1:]
    repeat, count_instr, builds = 30, False, []
    while args:
        a = args.pop(0)
        if a == "--repeat":
            repeat = int(args.pop(0))
        elif a == "--instructions":
            count_instr = True
        elif "=" in a:
            name, path = a.split("=", 1)
            builds.append((name, os.path.abspath(path)))
        else:
            sys.exit(__doc__)
    if not builds:
        sys.exit(__doc__)
    work = tempfile.mkdtemp(prefix="torvi_cost_")
    try:
        build_launcher(work)
        header = f"{'run':30} {'build':10} {'CPU ms':>9} {'peak KiB':>9}"
        if count_instr:
            header += f" {'instructions':>14}"
        if len(builds) == 2:
            header += f" {'CPU ratio':>10} {'paired':>7}"
        print(f"median of {repeat} processes per run and build")
        print(header)
        elastic = {}
        nonlinear = {}
        for title, input_path in RUNS:
            folders = {name: os.path.join(work, name) for name, _ in builds}

            def fresh(name):
                # Each process writes into a folder of its own, as a user's
                # first run does: the cost of writing over the files of an
                # earlier run belongs to the file system, not to the engine.
                shutil.rmtree(folders[name], ignore_errors=True)
                os.makedirs(folders[name])
                if input_path is not None:
                    shutil.copy(input_path, os.path.join(folders[name], "in.txt"))
                return folders[name]

            cpu = {name: [] for name, _ in builds}
            rss = {name: 0 for name, _ in builds}
            for name, torvi in builds:  # one untimed run each: file cache, page cache
                one_process(torvi, fresh(name), title)
            for r in range(repeat):
                # The order turns too: a process run just after another
                # may find the machine warmer or colder than the first did.
                for name, torvi in (builds if r % 2 == 0 else builds[::-1]):
                    c, m = one_process(torvi, fresh(name), title)
                    cpu[name].append(c)
                    rss[name] = max(rss[name], m)
            first = None
            for name, torvi in builds:
                med = statistics.median(cpu[name]) * 1e3
                line = f"{title:30} {name:10} {med:9.2f} {rss[name]:9d}"
                if count_instr:
                    line += f" {instructions(torvi, fresh(name)):14,d}"
                if len(builds) == 2 and first is not None:
                    a, b = (cpu[n] for n, _ in builds)
                    paired = statistics.median(y / x for x, y in zip(a, b) if x > 0)
                    line += f" {med / first:10.3f} {paired:7.3f}"
                first = med if first is None else first
                print(line, flush=True)
                if "elastic" in title and "nonlinear" not in title:
                    elastic[name] = med
                if "nonlinear" in title:
                    nonlinear[name] = med
        for name, _ in builds:
            if name in elastic and name in nonlinear:
                print(f"nonlinear EI over elastic, {name}: {nonlinear[name] / elastic[name]:.2f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

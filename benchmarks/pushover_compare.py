#!/usr/bin/env python3
"""Compares the pushover steps of two builds over the study inputs.

    pushover_compare.py TORVI_A TORVI_B [--inputs DIR] [--jobs N] > TABLE.md

For each input, over the steps both builds computed, the largest difference
of the head shear, as a share of the largest head shear of A's steps, and
of the largest moment, as a share of A's largest; and how many steps differ
by more than 0.1 % of either.
"""
import argparse
import glob
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor


def steps(torvi, src):
    work = tempfile.mkdtemp(prefix="pushover_compare_")
    try:
        shutil.copy(src, os.path.join(work, "in.txt"))
        proc = subprocess.run([torvi, "in.txt"], cwd=work, capture_output=True, text=True, timeout=3600)
        status = next((l.split(":")[0] for l in proc.stdout.splitlines() if l.startswith("Status")), "?")
        out = {}
        plot = os.path.join(work, "in.plot.txt")
        if os.path.exists(plot):
            for line in open(plot):
                if "Line 17:" in line:
                    v = line.split("Line 17:")[0].split()
                    out[int(v[0])] = (float(v[3]), float(v[4]))
        return status, out
    finally:
        shutil.rmtree(work, ignore_errors=True)


def compare(a_torvi, b_torvi, src):
    sa, a = steps(a_torvi, src)
    sb, b = steps(b_torvi, src)
    common = sorted(set(a) & set(b))
    name = os.path.basename(src)[:-4]
    if not common:
        return name, sa, sb, 0.0, 0.0, 0, len(a), len(b)
    vs = max(abs(a[k][0]) for k in common) or 1.0
    ms = max(abs(a[k][1]) for k in common) or 1.0
    dv = max(abs(a[k][0] - b[k][0]) for k in common) / vs * 100
    dm = max(abs(a[k][1] - b[k][1]) for k in common) / ms * 100
    n = sum(1 for k in common if abs(a[k][0] - b[k][0]) / vs > 1e-3 or abs(a[k][1] - b[k][1]) / ms > 1e-3)
    return name, sa, sb, dv, dm, n, len(a), len(b)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("a")
    ap.add_argument("b")
    ap.add_argument("--inputs", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "pushover_study"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    args = ap.parse_args()
    files = sorted(glob.glob(os.path.join(args.inputs, "*.txt")))
    with ThreadPoolExecutor(args.jobs) as ex:
        rows = list(ex.map(lambda f: compare(args.a, args.b, f), files))
    differ = [r for r in rows if r[3] > 0.1 or r[4] > 0.1]
    print("# Pushover steps of two builds\n")
    print(f"{len(rows)} inputs; {len(differ)} differ by more than 0.1 % in a step's head shear or largest moment "
          f"(of the largest of the run); {sum(1 for r in rows if r[3] > 1)} by more than 1 %, "
          f"{sum(1 for r in rows if r[3] > 10)} by more than 10 % in the head shear.\n")
    print("| input | status A | status B | dV % | dM % | steps > 0.1 % | steps A | steps B |")
    print("|---|---|---|---|---|---|---|---|")
    for r in rows:
        print("| %s | %s | %s | %.3f | %.3f | %d | %d | %d |" % r)


if __name__ == "__main__":
    main()

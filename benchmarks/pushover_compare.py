#!/usr/bin/env python3
"""Compares the pushover steps of two builds over the study inputs.

    pushover_compare.py TORVI_A TORVI_B [--inputs DIR] [--jobs N] > TABLE.md

For each input, over the steps both builds computed, the largest difference
of the head shear, as a share of the largest head shear of A's steps, and
of the largest moment, as a share of A's largest; and how many steps differ
by more than 0.1 % of either.
"""
import argparse
import os

from pushover_study import DEFAULT_INPUTS, over_inputs, plot_records, run_host


def steps(torvi, src):
    """The run's status ("Status 0") and its steps: step number -> (head shear, largest moment)."""
    with open(src) as f:
        status, plot = run_host(torvi, f.read())
    return status.split(":")[0], {int(v[0]): (float(v[3]), float(v[4])) for v in plot_records(plot, "Line 17:")}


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
    ap.add_argument("--inputs", default=DEFAULT_INPUTS)
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    args = ap.parse_args()
    rows = over_inputs(args, lambda f: compare(args.a, args.b, f))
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

#!/usr/bin/env python3
"""Where a pushover snaps through and its hinge forms in the jump: a family.

    snap_landing_family.py TORVI_A TORVI_B [--table FILE] [--jobs N]

Study input 302 (a pipe with a user's moment-curvature curve in sand over
stiff clay below free water, cyclic, with a p-multiplier, US units) snaps
through where its clay gives way, near 12 in, and forms its first hinge in
the jump. The family varies it: the thrust (0.30 to 0.50 of the squash
load), the clay's strength (0.8, 1.0 and 1.25 times) and the depth of the
sand's base (10, 13.12 and 16 ft), 45 inputs, free head only, 12 steps from
2.667 to 32 in. Each is run with its steps as written and cut in 2, 4 and 8
by both builds. For each, the largest difference of the head shear from the
8x run at the deflections of each spacing, as per cent of the largest
|head shear| of the four runs, and the landings of the runs whose hinge
forms in a snap, where the path followed on through its turn came back
(and where it did not). The table goes to FILE, or to standard output.
"""
import argparse
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pushover_study as ps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "pushover_study", "302_user_curvature_us_sand_over_stiff_clay_water_cyclic_pmult_both.txt")
SQUASH = 739331 / 0.4  # lbs: the study input's thrust is 0.4 of it
SHARES = (0.3, 0.35, 0.4, 0.45, 0.5)
STRENGTHS = (0.8, 1.0, 1.25)
SAND_BASES = (10.0, 13.12336, 16.0)
SPACINGS = (1, 2, 4, 8)
APART = 0.5  # per cent: a spacing this far from 8x counts as apart


def variant(src, share, strength, base):
    q = round(share * SQUASH)
    t = src.replace("1 1 2248 0 739331 1", f"1 1 2248 0 {q} 1")
    t = t.replace("PILE PUSHOVER ANALYSIS DATA\n2\n", "PILE PUSHOVER ANALYSIS DATA\n0\n")
    t = re.sub(r"\n739331\nEND", f"\n{q}\nEND", t)
    t = t.replace("5 0 13.12336", f"5 0 {base}").replace("2 13.12336 65.6168", f"2 {base} 65.6168")
    t = t.replace("57.29292 2088.543 0.005", f"57.29292 {2088.543 * strength:.3f} 0.005")
    t = t.replace("57.29292 4177.087 0.005", f"57.29292 {4177.087 * strength:.3f} 0.005")
    return t


def run(torvi, text):
    work = tempfile.mkdtemp(prefix="snap_family_")
    try:
        with open(os.path.join(work, "in.txt"), "w") as f:
            f.write(text)
        subprocess.run([torvi, "in.txt"], cwd=work, capture_output=True, timeout=3600)
        read = lambda name: open(os.path.join(work, name), errors="replace").read() \
            if os.path.exists(os.path.join(work, name)) else ""
        messages = read("in.messages.txt")
        return (ps.pushover_steps(read("in.plot.txt")), messages.count("where its path comes back"),
                messages.count("does not come back"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def one(torvis, src, case):
    share, strength, base = case
    text = variant(src, share, strength, base)
    row = {"case": case}
    for tag, torvi in torvis:
        runs = {m: run(torvi, text if m == 1 else ps.with_steps(text, 11 * m + 1)) for m in SPACINGS}
        fine = {round(s[1], 6): s[2] for s in runs[8][0]}
        top = max((abs(s[2]) for m in SPACINGS for s in runs[m][0]), default=0.0) or 1.0
        worst = []
        for m in SPACINGS[:-1]:
            d = [abs(s[2] - fine[round(s[1], 6)]) / top for s in runs[m][0] if round(s[1], 6) in fine]
            worst.append(100 * max(d) if d else None)
        row[tag] = (worst, sum(runs[m][1] for m in SPACINGS), sum(runs[m][2] for m in SPACINGS))
    return row


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("torvi_a")
    ap.add_argument("torvi_b")
    ap.add_argument("--table")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = ap.parse_args()
    src = open(SOURCE).read()
    torvis = (("a", os.path.abspath(args.torvi_a)), ("b", os.path.abspath(args.torvi_b)))
    cases = list(itertools.product(SHARES, STRENGTHS, SAND_BASES))
    with ThreadPoolExecutor(args.jobs) as ex:
        rows = list(ex.map(lambda c: one(torvis, src, c), cases))
    pct = lambda v: "" if v is None else f"{v:.3f}"
    apart = lambda r, tag: max((v for v in r[tag][0] if v is not None), default=0.0) > APART
    landed = sum(1 for r in rows if r["b"][1] > 0)
    out = ["# Pushover snaps that form a hinge: a family at four spacings", "",
           f"A: {args.torvi_a}; B: {args.torvi_b}. {len(rows)} variants of study input 302, free head. "
           f"Variants with a spacing more than {APART:g} % of the largest head shear from 8x: "
           f"A {sum(apart(r, 'a') for r in rows)}, B {sum(apart(r, 'b') for r in rows)}. "
           f"Variants where B landed a snap by its path: {landed}.", "",
           "Each variant is study input 302 (free head only, 12 steps from 2.667 to 32 in) with its thrust as a "
           "share of the squash load, its stiff clay's strength as a multiple of the input's, and the depth of "
           "its sand's base (ft). dV: the largest difference of the head shear from the 8x run at the "
           "deflections of 1x, 2x and 4x, per cent of the largest |head shear| of the four runs. Landed: the "
           "snaps of B's four runs whose hinge formed in the jump and whose path, followed on through the turn, "
           "came back to the piece's end (in brackets those where it did not).", "",
           "| thrust | clay | sand base | A 1x dV | A 2x dV | A 4x dV | B 1x dV | B 2x dV | B 4x dV | landed |",
           "|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        share, strength, base = r["case"]
        a, b = r["a"][0], r["b"][0]
        note = f"{r['b'][1]}" + (f" ({r['b'][2]})" if r["b"][2] else "")
        out.append(f"| {share:g} | {strength:g} | {base:g} | {pct(a[0])} | {pct(a[1])} | {pct(a[2])} | "
                   f"{pct(b[0])} | {pct(b[1])} | {pct(b[2])} | {note} |")
    text = "\n".join(out) + "\n"
    if args.table:
        with open(args.table, "w") as f:
            f.write(text)
    print("\n".join(out[:3]))


if __name__ == "__main__":
    main()

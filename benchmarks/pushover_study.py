#!/usr/bin/env python3
"""Convergence study of pushovers past the plastic hinge.

    pushover_study.py generate TORVI [--out DIR] [--jobs N]
    pushover_study.py run TORVI [--inputs DIR] [--table FILE] [--jobs N] [--only NAME...] [--tight TOL]
    pushover_study.py stops TORVI [--inputs DIR] [--table FILE] [--jobs N]
    pushover_study.py cases TORVI [--inputs DIR] [--table FILE] [--jobs N] [--tight TOL]
    pushover_study.py balance TORVI [--inputs DIR] [--table FILE] [--jobs N]

`generate` writes the pushover inputs of the study (SI) to DIR
(benchmarks/pushover_study/ by default): reinforced round and rectangular
shafts at three bar ratios, a cased shaft, round and square prestressed
piles, a steel pipe with the section analysis and as types 11 and 12, an
H-pile as types 11 and 12; in soft clay, stiff clay below free water, stiff
clay without free water, sand, and sand over weak rock; free head, fixed
head and both; 100 to 300 increments; axial loads from 0 to half the squash
load. The deflection of the first hinge of each pile, soil, axial load and
head is found by a calibration pushover with TORVI (the first step whose
largest moment reaches 95 % of the top of the section's curve); the study
input pushes the head to at least three times it, in twelve even steps.
An elastic section (type 11) has no hinge: it takes the deflections of its
elastic-plastic twin.

`run` runs every input with TORVI twice: at the advised settings (as
written: 2.54E-7 m, 500 iterations) and at 1E-9 m (or --tight TOL) with 1000
iterations. The
table gives for each input whether each run converged, the step it stopped
at (marked "collapse" where the report gives the pile's collapse before it),
and, over the steps both runs computed, the largest relative difference of
the head shear and of the largest moment between them.

`stops` runs again, at the advised settings, every input that stops there,
with its steps four times finer (4 (n - 1) + 1 steps, so that every step of
the input is one of them), and tables for each the last step that converged
and the step that stopped, at both spacings, with the head deflection at
which the report finds the pile's collapse at each, and the head shears of
the last converged steps of the fine run. A stop that stays within the last
interval of the input's steps at the finer spacing is one of the pile's
equilibrium, as far as the spacing can tell, not of the step sizes.

`cases` turns every input into load cases of its pile, soil and axial load
(no pushover): where the input pushes a free head, a shear with no moment at
a half, nine tenths and 99 % of the largest head shear of its free-head
steps at the advised settings (those that converged); where it pushes a
fixed head, those fractions of its fixed-head steps' largest with a zero
slope. A case below the peak of the pushover has a solution. It runs them at
the advised settings and at 1E-9 m (or --tight TOL) with 1000 iterations,
and tables whether each run ended normally and, over its cases, the largest
relative difference of the head deflection and of the largest moment between
them.

`balance` checks the head shear of a held head against the pile's
horizontal balance: it solves each converged step of the advised run again
as a load case held at the step's head deflection (with no moment for a
free head, no slope for a fixed one), sums the soil reactions of the
report's table along the pile (trapezoids), and tables, for each head
condition, the largest gap between the case's head shear and that sum, as
a share of the run's largest head shear.

Only the standard library; each run in a fresh folder.
"""
import argparse
import concurrent.futures
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_INPUTS = os.path.join(HERE, "pushover_study")
DEFAULT_TABLE = os.path.join(HERE, "pushover_study_table.md")
DEFAULT_STOPS = os.path.join(HERE, "pushover_study_stops.md")
DEFAULT_CASES = os.path.join(HERE, "pushover_study_cases.md")
DEFAULT_BALANCE = os.path.join(HERE, "pushover_study_balance.md")
CASE_FRACTIONS = [0.5, 0.9, 0.99]
FREE_HEAD_STEP, FIXED_HEAD_STEP = 4, 5

ADVISED_TOLERANCE = "2.54E-7"
ADVISED_ITERATIONS = 500
TIGHT_TOLERANCE = "1E-9"
TIGHT_ITERATIONS = 1000
STEPS = 12
HINGE_FRACTION = 0.95
# The report's reason of a pushover whose equilibria, followed from its last
# converged step, turn back before the next one.
COLLAPSE_REASON = "Reason: the pile collapses under its axial thrust between steps"
COLLAPSE = "collapse"
# The farthest head deflection, from the step before or from a finer step between.
COLLAPSE_FARTHEST = r"rise to (?:a pile-head deflection of )?about"
PUSH_FACTOR = 3.0

# ---------------------------------------------------------------- sections
# Each section: name, length (m), text of its SECTIONS body after the type
# code line, squash load (kN), and for the elastic-plastic ones the plastic
# moment (kN-m).

FC_SHAFT = 28000.0  # kPa
FY_BAR = 414000.0
ES_BAR = 200000000.0
FY_STEEL = 345000.0
E_STEEL = 200000000.0
PILE_LENGTH = 15.0


def concrete_lines(fc, aggregate=19):
    return [f"{fc:g}", f"{aggregate}", "Use default concrete tensile strength",
            "Use internal stress-strain curve for concrete"]


def round_shaft(ratio_name, bars, dia, area):
    D = 900.0
    lines = ["1", f"{PILE_LENGTH:g}", "0", f"{D:g}"] + concrete_lines(FC_SHAFT) + [
        "Rebar Arrangement Not Same As Section Above", "Rebar in circle", f"{FY_BAR:g}", f"{ES_BAR:g}",
        f"{bars}", "1", f"{dia:g}", f"{area:g}", "75", "0"]
    ag = math.pi * D * D / 4 * 1e-6
    ast = bars * area * 1e-6
    squash = 0.85 * FC_SHAFT * (ag - ast) + FY_BAR * ast
    return {"name": f"round_shaft_{ratio_name}", "lines": lines, "squash": squash}


def rect_shaft(ratio_name, per_face, dia, area):
    depth, width, cover = 900.0, 600.0, 75.0
    y = depth / 2 - cover - dia / 2
    x0 = width / 2 - cover - dia / 2
    bars = []
    for face in (-1, 1):
        for k in range(per_face):
            x = -x0 + 2 * x0 * k / (per_face - 1)
            bars.append((x, face * y))
    lines = ["0", f"{PILE_LENGTH:g}", "0", f"{depth:g}", f"{width:g}"] + concrete_lines(FC_SHAFT) + [
        "Rebar Arrangement Not Same As Section Above", "Rebar in noncircular pattern", f"{FY_BAR:g}",
        f"{ES_BAR:g}", f"{len(bars)}"]
    for i, (x, yy) in enumerate(bars, 1):
        lines.append(f"{i} 8 {dia:g} {area:g} {x:.3f} {yy:.3f}")
    ag = depth * width * 1e-6
    ast = len(bars) * area * 1e-6
    squash = 0.85 * FC_SHAFT * (ag - ast) + FY_BAR * ast
    return {"name": f"rect_shaft_{ratio_name}", "lines": lines, "squash": squash}


def cased_shaft():
    D, t = 900.0, 12.7
    lines = ["2", f"{PILE_LENGTH:g}", "0", f"{D:g}", f"{t:g}", "248000", f"{E_STEEL:g}"] + \
        concrete_lines(FC_SHAFT) + ["Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                                    f"{FY_BAR:g}", f"{ES_BAR:g}", "14", "1", "25", "491", "75", "0"]
    di = D - 2 * t
    ac = math.pi * di * di / 4 * 1e-6
    ast = 14 * 491e-6
    acase = math.pi * (D * D - di * di) / 4 * 1e-6
    squash = 0.85 * FC_SHAFT * (ac - ast) + FY_BAR * ast + 248000 * acase
    return {"name": "cased_shaft", "lines": lines, "squash": squash}


def prestressed_square():
    w = 450.0
    lines = ["7", f"{PILE_LENGTH:g}", "0", f"{w:g}", "20"] + concrete_lines(41000) + [
        "Autoposition strands", "1", "3", "8", "900", "0.2", "75", "1"]
    ag = (w * w - 2 * 20 * 20) * 1e-6
    squash = 0.85 * 41000 * ag - 0.8 * 900
    return {"name": "prestressed_square", "lines": lines, "squash": squash}


def prestressed_round():
    D = 600.0
    lines = ["5", f"{PILE_LENGTH:g}", "0", f"{D:g}"] + concrete_lines(41000) + [
        "Autoposition strands", "1", "3", "12", "1300", "0.2", "75", "0"]
    ag = math.pi * D * D / 4 * 1e-6
    squash = 0.85 * 41000 * ag - 0.8 * 1300
    return {"name": "prestressed_round", "lines": lines, "squash": squash}


PIPE_D, PIPE_T = 610.0, 12.7


def pipe_properties():
    D, t = PIPE_D, PIPE_T
    d = D - 2 * t
    A = math.pi * (D * D - d * d) / 4
    I = math.pi * (D ** 4 - d ** 4) / 64
    Z = (D ** 3 - d ** 3) / 6
    return A, I, Z


def pipe_analysed():
    A, _, _ = pipe_properties()
    lines = ["4", f"{PILE_LENGTH:g}", "0", f"{PIPE_D:g}", f"{PIPE_T:g}", f"{FY_STEEL:g}", f"{E_STEEL:g}"]
    return {"name": "pipe_analysed", "lines": lines, "squash": FY_STEEL * A * 1e-6}


def pipe_elastic(plastic):
    A, I, Z = pipe_properties()
    mp = FY_STEEL * Z * 1e-9
    lines = ["12" if plastic else "11", f"{PILE_LENGTH:g}"]
    lines += ["0", "0"] if plastic else []
    lines += ["3", f"{E_STEEL:g}"]
    lines += [f"{mp:.4f}", f"{mp:.4f}"] if plastic else []
    lines += [f"{PIPE_D:g}", f"{PIPE_D:g}", f"{PIPE_T:g}", f"{PIPE_T:g}", f"{A:.2f}", f"{A:.2f}", f"{I:.0f}",
              f"{I:.0f}"]
    return {"name": "pipe_type12" if plastic else "pipe_type11", "lines": lines,
            "squash": FY_STEEL * A * 1e-6, "mp": mp, "twin": "pipe_type12"}


def h_pile(plastic):
    # HP 360 x 152 about its strong axis; fillets left out of Z.
    bf, d, tf, tw = 376.0, 356.0, 17.9, 17.9
    A, I = 19192.0, 434011000.0
    Z = bf * tf * (d - tf) + tw * (d - 2 * tf) ** 2 / 4
    mp = FY_STEEL * Z * 1e-9
    lines = ["12" if plastic else "11", f"{PILE_LENGTH:g}"]
    lines += ["0", "0"] if plastic else []
    lines += ["4", f"{E_STEEL:g}"]
    lines += [f"{mp:.4f}"] if plastic else []
    lines += [f"{bf:g}", f"{d:g}", f"{tf:g}", f"{tw:g}", f"{A:g}", f"{I:g}"]
    return {"name": "hpile_type12" if plastic else "hpile_type11", "lines": lines,
            "squash": FY_STEEL * A * 1e-6, "mp": mp, "twin": "hpile_type12"}


def sections():
    return [
        round_shaft("1pct", 13, 25, 491), round_shaft("2pct", 16, 32, 804), round_shaft("3pct", 24, 32, 804),
        rect_shaft("1pct", 6, 25, 491), rect_shaft("2pct", 7, 32, 804), rect_shaft("3pct", 10, 32, 804),
        cased_shaft(), prestressed_round(), prestressed_square(), pipe_analysed(),
        pipe_elastic(False), pipe_elastic(True), h_pile(False), h_pile(True),
    ]


# ---------------------------------------------------------------- soils

SOILS = {
    "soft_clay": ["1", "1 0 20", "6 20 0.02", "6 40 0.02"],
    "stiff_clay_water": ["1", "2 0 20", "9 100 0.005 135000", "9 200 0.005 135000"],
    "stiff_clay_dry": ["1", "3 0 20", "19 100 0.005", "19 200 0.005"],
    "sand": ["1", "5 0 20", "18 36 0", "18 38 0"],
    "weak_rock": ["2", "5 0 2", "18 36 0", "18 36 0", "8 2 20", "21 5000 1000000 50 0.0005",
                  "21 5000 1000000 50 0.0005"],
}

HEADS = {"free": 0, "fixed": 1, "both": 2}
INCREMENTS = [100, 150, 200, 250, 300]
AXIAL_FRACTIONS = [0.0, 0.1, 0.25, 0.5]


def input_text(title, section, soil, increments, axial, head, y_max, y_min, points, tolerance, iterations):
    out = ["TORVIP8", "TITLE", title, "", "", "", "", "OPTIONS", "Units SI", "NumberPileIncrements",
           f"{increments}", "IterationsLimit", f"{iterations}", "MaxDeflectionLimit", "10",
           "ConvergenceTolerance", tolerance, "ComputePushover YES", "ComputeEIOnly NO", "END OPTIONS",
           "SECTIONS", "1", "1"]
    out += section["lines"]
    out += ["SOIL LAYERS"] + SOILS[soil]
    out += ["LOADING", "1", f"1 1 10 0 {axial:.6g} 1"]
    out += ["PILE PUSHOVER ANALYSIS DATA", f"{head}", "1", f"{points}", f"{y_max:.6g}", f"{y_min:.6g}",
            f"{axial:.6g}", "END"]
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- running

def run_host(torvi, text, keep_plot=True, keep_report=False):
    """Runs TORVI on the input TEXT; returns (status line, plot text), and
    the report's text after them with KEEP_REPORT."""
    work = tempfile.mkdtemp(prefix="pushover_study_")
    try:
        path = os.path.join(work, "in.txt")
        with open(path, "w") as f:
            f.write(text)
        proc = subprocess.run([torvi, "in.txt"], cwd=work, capture_output=True, text=True, timeout=3600)
        status = next((l for l in proc.stdout.splitlines() if l.startswith("Status")), "no status")
        report_path = os.path.join(work, "in.report.txt")
        report = ""
        if os.path.exists(report_path):
            with open(report_path) as f:
                report = f.read()
            if COLLAPSE_REASON in report:
                farthest = re.search(COLLAPSE_FARTHEST + r"\s*(\S+)", report)
                status += f" {COLLAPSE} {farthest.group(1) if farthest else '?'}"
        plot = ""
        plot_path = os.path.join(work, "in.plot.txt")
        if keep_plot and os.path.exists(plot_path):
            with open(plot_path) as f:
                plot = f.read()
        return (status, plot, report) if keep_report else (status, plot)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def plot_records(plot, label):
    """The fields before LABEL ("Line 17:") of every such record of a plot file."""
    return [line[:line.find(label)].split() for line in plot.splitlines() if line.find(label) > 0]


def pushover_steps(plot):
    """The pushover steps of a plot file: (bc, y, head shear, largest moment) per step."""
    # The values: head deflection, head shear, largest moment, largest shear, their depths.
    return [(int(v[1]), float(v[2]), float(v[3]), float(v[4])) for v in plot_records(plot, "Line 17:")]


def curve_top(plot, thrust):
    """The largest moment of the moment-curvature curve at the thrust row nearest THRUST."""
    rows = {}
    thrusts = {}
    for line in plot.splitlines():
        at = line.find("Line ")
        if at <= 0:
            continue
        label, values = line[at:], line[:at].split()
        if label.startswith("Line 4acd"):
            thrusts[int(re.search(r"Thrust (\d+)", label).group(1))] = float(values[1])
        elif label.startswith("Line 5acd"):
            rows.setdefault(int(re.search(r"AxLd#=(\d+)", label).group(1)), []).append(float(values[0]))
    if not thrusts:
        return None
    row = min(thrusts, key=lambda r: abs(thrusts[r] - thrust))
    return max(rows[row])


def nice_up(y):
    """Y rounded up to two significant figures."""
    e = math.floor(math.log10(y)) - 1
    return math.ceil(y / 10 ** e - 1e-9) * 10 ** e


def calibrate(torvi, section, soil, increments, axial, head):
    """The head deflection of the first hinge, by a pushover in even steps
    to a deflection doubled until the largest moment reaches the hinge."""
    y_cal = 0.05
    for _ in range(7):
        text = input_text("calibration", section, soil, increments, axial, HEADS[head], y_cal, y_cal / 40, 40,
                          "1E-5", 1000)
        _, plot = run_host(torvi, text)
        top = section.get("mp") or curve_top(plot, axial)
        if top is None:
            return None
        steps = pushover_steps(plot)
        for bc, y, _, m in steps:
            if m >= HINGE_FRACTION * top:
                return y
        if len(steps) < 40:
            # Stopped before the hinge at this spacing: the last step computed
            # bounds it from below; finer steps will not move the verdict.
            return steps[-1][1] if steps else None
        y_cal *= 2
    return None


def generate(args):
    os.makedirs(args.out, exist_ok=True)
    secs = sections()
    by_name = {s["name"]: s for s in secs}
    plans = []
    index = 0
    for si, sec in enumerate(secs):
        for oi, soil in enumerate(SOILS):
            for hi, head in enumerate(HEADS):
                increments = INCREMENTS[(si + oi + hi) % len(INCREMENTS)]
                frac = AXIAL_FRACTIONS[(si + 2 * oi + hi) % len(AXIAL_FRACTIONS)]
                index += 1
                plans.append((index, sec, soil, head, increments, frac))

    def hinge(plan):
        index, sec, soil, head, increments, frac = plan
        axial = round(frac * sec["squash"], 0)
        cal_sec = by_name[sec["twin"]] if "twin" in sec else sec
        heads = ["free", "fixed"] if head == "both" else [head]
        ys = [calibrate(args.torvi, cal_sec, soil, increments, axial, h) for h in heads]
        return plan, axial, ys

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(hinge, plans))
    for (index, sec, soil, head, increments, frac), axial, ys in results:
        if any(y is None for y in ys):
            print(f"no hinge found: {sec['name']} {soil} {head}", file=sys.stderr)
            continue
        y_max = nice_up(PUSH_FACTOR * max(ys))
        name = f"{index:03d}_{sec['name']}_{soil}_{head}"
        title = (f"Pushover study {index}: {sec['name']} in {soil}, {head} head, {increments} increments, "
                 f"axial {axial:g} kN ({frac:g} of the squash load), first hinge at "
                 f"{', '.join(f'{y:.4g}' for y in ys)} m")
        text = input_text(title, sec, soil, increments, axial, HEADS[head], y_max, y_max / STEPS, STEPS,
                          ADVISED_TOLERANCE, ADVISED_ITERATIONS)
        with open(os.path.join(args.out, name + ".txt"), "w") as f:
            f.write(text)
    print(f"{len(results)} inputs written to {args.out}")


def with_settings(text, tolerance, iterations):
    lines = text.split("\n")
    for i, line in enumerate(lines):
        if line == "ConvergenceTolerance":
            lines[i + 1] = tolerance
        elif line == "IterationsLimit":
            lines[i + 1] = str(iterations)
    return "\n".join(lines)


def stop_step(status, steps):
    """Blank for a run that ended normally, else the step it stopped at and its status."""
    if status.startswith("Status 0"):
        return None
    code = re.match(r"Status (\d+)", status)
    what = COLLAPSE if f" {COLLAPSE} " in status else code.group(1) if code else "?"
    return f"{len(steps) + 1} ({what})"


def largest_gap(a, b, k):
    """The largest relative difference of field K over the steps both runs computed."""
    n = min(len(a), len(b))
    if n == 0:
        return None
    scale = max(abs(s[k]) for s in b[:n]) * 1e-3
    return max(abs(x[k] - y[k]) / max(abs(y[k]), scale, 1e-30) for x, y in zip(a[:n], b[:n]))


def study_one(torvi, path, tight=TIGHT_TOLERANCE):
    with open(path) as f:
        text = f.read()
    start = time.perf_counter()
    s1, p1 = run_host(torvi, text)
    seconds = time.perf_counter() - start
    s2, p2 = run_host(torvi, with_settings(text, tight, TIGHT_ITERATIONS))
    a, b = pushover_steps(p1), pushover_steps(p2)
    total = int(re.search(r"^PILE PUSHOVER ANALYSIS DATA\n(\d)\n\d\n(\d+)", text, re.M).group(2))
    total *= 2 if re.search(r"^PILE PUSHOVER ANALYSIS DATA\n2\n", text, re.M) else 1
    return {"name": os.path.basename(path)[:-4], "steps": total, "status": s1, "stop": stop_step(s1, a),
            "tight_status": s2, "tight_stop": stop_step(s2, b), "dv": largest_gap(a, b, 2),
            "dm": largest_gap(a, b, 3), "seconds": seconds}


def fmt_gap(g):
    return "" if g is None else f"{100 * g:.4f}"


def over_inputs(args, one):
    """ONE(path) over the study inputs (those named by --only, where given), in parallel."""
    files = sorted(f for f in os.listdir(args.inputs) if f.endswith(".txt"))
    if getattr(args, "only", None):
        files = [f for f in files if any(o in f for o in args.only)]
    paths = [os.path.join(args.inputs, f) for f in files]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        return list(pool.map(one, paths))


def write_table(path, out, shown=3):
    """Writes the lines OUT to PATH and prints the first SHOWN (all where None)."""
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    print("\n".join(out[:shown] if shown else out))


def run(args):
    rows = over_inputs(args, lambda p: study_one(args.torvi, p, args.tight))
    ok = sum(r["stop"] is None for r in rows)
    ok_tight = sum(r["tight_stop"] is None for r in rows)
    within = sum(r["stop"] is None and r["tight_stop"] is None and r["dv"] <= 1e-3 and r["dm"] <= 1e-3
                 for r in rows)
    collapsed = sum(r["stop"] is not None and r["stop"].endswith(f"({COLLAPSE})") for r in rows)
    collapsed_tight = sum(r["tight_stop"] is not None and r["tight_stop"].endswith(f"({COLLAPSE})") for r in rows)
    out = [f"# Pushover convergence study: {args.label or args.torvi}", "",
           f"{len(rows)} inputs; converged at the advised settings ({ADVISED_TOLERANCE} m, "
           f"{ADVISED_ITERATIONS} iterations): {ok}; at {args.tight} m and {TIGHT_ITERATIONS} "
           f"iterations: {ok_tight}; both converged and within 0.1 %: {within}. Found to collapse before the "
           f"step that stopped: {collapsed} at the advised settings, {collapsed_tight} at {args.tight} m.", "",
           "A stop step is the step at which the run stopped (blank: converged). The differences, in per "
           "cent, are the largest over the steps both runs computed, of the head shear (dV) and of the "
           "largest moment (dM), the advised run against the tight one; a stop is the step and the run's "
           "status (248: runtime error 48; collapse: runtime error 48, the equilibria followed from the "
           "step before turn back beneath it). The seconds are the wall time of the advised run.", "",
           "| input | steps | advised stop | tight stop | dV % | dM % | s |", "|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append(f"| {r['name']} | {r['steps']} | {r['stop'] or ''} | {r['tight_stop'] or ''} | "
                   f"{fmt_gap(r['dv'])} | {fmt_gap(r['dm'])} | {r['seconds']:.2f} |")
    write_table(args.table, out)


def with_steps(text, steps):
    lines = text.split("\n")
    at = lines.index("PILE PUSHOVER ANALYSIS DATA")
    lines[at + 3] = str(steps)
    return "\n".join(lines)


def stop_of(torvi, text):
    """(last converged deflection, stop deflection, head shears of the last
    three converged steps, the farthest head deflection of the equilibria
    followed from the last converged step where they turn back beneath it)
    of the head condition that stopped; None if the run ended normally."""
    status, plot = run_host(torvi, text)
    if status.startswith("Status 0"):
        return None
    turn = re.search(f" {COLLAPSE} (\\S+)$", status)
    steps = pushover_steps(plot)
    lines = text.split("\n")
    at = lines.index("PILE PUSHOVER ANALYSIS DATA")
    n, y_max, y_min = int(lines[at + 3]), float(lines[at + 4]), float(lines[at + 5])
    k = len(steps) % n  # steps of the stopping head condition computed
    y_stop = y_min + k * (y_max - y_min) / (n - 1)
    own = steps[len(steps) - k:] if k else []
    return (own[-1][1] if own else None, y_stop, [s[2] for s in own[-3:]], float(turn.group(1)) if turn else None)


def stops_one(torvi, path):
    with open(path) as f:
        text = f.read()
    coarse = stop_of(torvi, text)
    if coarse is None:
        return None
    n = int(text.split("\n")[text.split("\n").index("PILE PUSHOVER ANALYSIS DATA") + 3])
    fine = stop_of(torvi, with_steps(text, 4 * (n - 1) + 1))
    return {"name": os.path.basename(path)[:-4], "coarse": coarse, "fine": fine}


def stops(args):
    rows = [r for r in over_inputs(args, lambda p: stops_one(args.torvi, p)) if r]
    y = lambda v: "" if v is None else f"{v:.4g}"
    out = [f"# Pushover study: the runs that stop at the advised settings, at two spacings", "",
           f"{len(rows)} inputs stop at {ADVISED_TOLERANCE} m and {ADVISED_ITERATIONS} iterations. For each, the "
           "head deflection (m) of the last step that converged and of the step that stopped, of the head "
           "condition that stopped, with the input's steps and with steps four times finer; for each spacing, the farthest "
           "head deflection (m) of the equilibria followed from its last converged step, where they turn back "
           "beneath it (the collapse the report gives; blank where the path was lost); and the "
           "head shears (kN) of the last three converged steps of the fine run.", "",
           "| input | converged, steps as input | stopped | collapse at | converged, steps 4x finer | stopped | "
           "collapse at | last head shears, fine |",
           "|---|---|---|---|---|---|---|---|"]
    for r in rows:
        c, f = r["coarse"], r["fine"]
        shears = ", ".join(f"{v:.0f}" for v in f[2]) if f else ""
        out.append(f"| {r['name']} | {y(c[0])} | {y(c[1])} | {y(c[3])} | {y(f[0]) if f else ''} | "
                   f"{y(f[1]) if f else 'none'} | {y(f[3]) if f else ''} | {shears} |")
    write_table(args.table, out, None)


def case_results(plot):
    """(head deflection, largest moment) of every load case of a plot file."""
    return [(float(v[1]), abs(float(v[2]))) for v in plot_records(plot, "Line 13:")]


def load_case_text(text, shears):
    """TEXT with its pushover replaced by load cases: (condition, first head
    value) pairs, a shear or (conditions 4 and 5) a deflection, with no
    moment or slope."""
    lines = text.split("\n")
    axial = lines[lines.index("PILE PUSHOVER ANALYSIS DATA") + 6]
    lines = lines[:lines.index("LOADING")]
    lines[lines.index("ComputePushover YES")] = "ComputePushover NO"
    lines += ["LOADING", str(len(shears))]
    lines += [f"{k} {c} {v:.10g} 0 {axial} 1" for k, (c, v) in enumerate(shears, 1)]
    return "\n".join(lines + ["END"]) + "\n"


def cases_one(torvi, path, tight):
    with open(path) as f:
        text = f.read()
    _, plot = run_host(torvi, text)
    steps = pushover_steps(plot)
    shears = []
    for bc, condition in ((FREE_HEAD_STEP, 1), (FIXED_HEAD_STEP, 2)):
        own = [s[2] for s in steps if s[0] == bc]
        if own:
            shears += [(condition, f * max(own)) for f in CASE_FRACTIONS]
    cases = load_case_text(text, shears)
    start = time.perf_counter()
    s1, p1 = run_host(torvi, cases)
    seconds = time.perf_counter() - start
    s2, p2 = run_host(torvi, with_settings(cases, tight, TIGHT_ITERATIONS))
    a, b = case_results(p1), case_results(p2)
    both = len(a) == len(b) == len(shears)
    gap = lambda k: max(abs(x[k] - y[k]) / max(abs(y[k]), 1e-30) for x, y in zip(a, b)) if both else None
    return {"name": os.path.basename(path)[:-4], "cases": len(shears), "status": s1, "tight_status": s2,
            "dy": gap(0), "dm": gap(1), "seconds": seconds}


def cases(args):
    rows = over_inputs(args, lambda p: cases_one(args.torvi, p, args.tight))
    normal = lambda s: s.startswith("Status 0")
    ok = sum(normal(r["status"]) for r in rows)
    ok_tight = sum(normal(r["tight_status"]) for r in rows)
    within = sum(r["dy"] is not None and r["dy"] <= 1e-3 and r["dm"] <= 1e-3 for r in rows)
    status = lambda s: "" if normal(s) else s.split(":")[0].replace("Status ", "")
    out = [f"# Load cases of the pushover study's piles", "",
           f"{len(rows)} inputs, {sum(r['cases'] for r in rows)} load cases; ended normally at the advised "
           f"settings ({ADVISED_TOLERANCE} m, {ADVISED_ITERATIONS} iterations): {ok}; at {args.tight} m and "
           f"{TIGHT_ITERATIONS} iterations: {ok_tight}; every case computed at both and within 0.1 %: {within}.", "",
           "Each input's pile, soil and axial load under head shears of a half, nine tenths and 99 % of the "
           "largest head shear of its pushover at the advised settings, with no moment where it pushes a free "
           "head and with no slope where it pushes a fixed one. A status is the run's where it did not end "
           "normally. The differences, in per cent, are the largest over the cases, of the head deflection (dY) "
           "and of the largest moment (dM), the advised run against the tight one. The seconds are the wall "
           "time of the advised run.", "",
           "| input | cases | advised status | tight status | dY % | dM % | s |", "|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append(f"| {r['name']} | {r['cases']} | {status(r['status'])} | {status(r['tight_status'])} | "
                   f"{fmt_gap(r['dy'])} | {fmt_gap(r['dm'])} | {r['seconds']:.2f} |")
    write_table(args.table, out)


def soil_balances(report):
    """Per load case of a report, the soil reactions summed along the pile
    (trapezoids of the p column of its table), with their sign turned: the
    head shear they balance."""
    out = []
    rows = None
    for line in report.splitlines():
        if "for Lateral Loading for Load Case Number" in line:
            rows = []
            continue
        if rows is None:
            continue
        v = line.split()
        try:
            row = [float(x) for x in v] if len(v) == 10 else None
        except ValueError:
            row = None
        if row:
            rows.append((row[0], row[7]))
        elif rows and not line.strip():
            out.append(-sum(0.5 * (p + q) * (x - w) for (w, q), (x, p) in zip(rows, rows[1:])))
            rows = None
    return out


def balance_one(torvi, path):
    with open(path) as f:
        text = f.read()
    _, plot = run_host(torvi, text)
    held = [(FREE_HEAD_STEP if bc == FREE_HEAD_STEP else FIXED_HEAD_STEP, y) for bc, y, _, _ in pushover_steps(plot)]
    _, plot, report = run_host(torvi, load_case_text(text, held), keep_report=True)
    shears = [float(v[0]) for v in plot_records(plot, "Line 13:")]
    sums = soil_balances(report)
    largest = max((abs(v) for v in shears), default=0.0) or 1.0
    gaps = {FREE_HEAD_STEP: None, FIXED_HEAD_STEP: None}
    if len(sums) == len(shears) == len(held):
        for (bc, _), v, b in zip(held, shears, sums):
            gap = abs(v - b) / largest
            gaps[bc] = gap if gaps[bc] is None else max(gaps[bc], gap)
    return {"name": os.path.basename(path)[:-4], "steps": len(held), "cases": len(sums),
            "free": gaps[FREE_HEAD_STEP], "fixed": gaps[FIXED_HEAD_STEP]}


def balance(args):
    rows = over_inputs(args, lambda p: balance_one(args.torvi, p))
    worst = lambda k: max((r[k] for r in rows if r[k] is not None), default=0.0)
    within = sum(all(r[k] is None or r[k] <= 1e-3 for k in ("free", "fixed")) and r["cases"] == r["steps"]
                 for r in rows)
    out = ["# Pushover study: the head shear against the soil reactions summed", "",
           f"{len(rows)} inputs; every step within 0.1 % of the run's largest head shear: {within}. Largest "
           f"gap: free-head steps {fmt_gap(worst('free'))} %, fixed-head steps {fmt_gap(worst('fixed'))} %.", "",
           "Each converged step of the advised run solved again as a load case held at its head deflection "
           "(no moment for a free head, no slope for a fixed one), its soil reactions summed along the pile "
           "(trapezoids of the report's table). The gaps, in per cent of the run's largest head shear, are the "
           "largest over the cases of each head condition between the case's head shear and that sum. (Past "
           "the hinge under a thrust a case may settle on another equilibrium than its step did: the case's "
           "own shear is the one it balances.)", "",
           "| input | steps | cases | free-head gap % | fixed-head gap % |", "|---|---|---|---|---|"]
    for r in rows:
        out.append(f"| {r['name']} | {r['steps']} | {r['cases']} | {fmt_gap(r['free'])} | {fmt_gap(r['fixed'])} |")
    write_table(args.table, out)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="command", required=True)
    g = sub.add_parser("generate")
    g.add_argument("torvi")
    g.add_argument("--out", default=DEFAULT_INPUTS)
    g.add_argument("--jobs", type=int, default=4)

    def over_the_inputs(name, table, tight=False):
        q = sub.add_parser(name)
        q.add_argument("torvi")
        q.add_argument("--inputs", default=DEFAULT_INPUTS)
        q.add_argument("--table", default=table)
        q.add_argument("--jobs", type=int, default=4)
        if tight:
            q.add_argument("--tight", default=TIGHT_TOLERANCE)
        return q

    r = over_the_inputs("run", DEFAULT_TABLE, tight=True)
    r.add_argument("--label", default="")
    r.add_argument("--only", nargs="*")
    over_the_inputs("stops", DEFAULT_STOPS)
    over_the_inputs("cases", DEFAULT_CASES, tight=True)
    over_the_inputs("balance", DEFAULT_BALANCE)
    args = p.parse_args()
    {"generate": generate, "run": run, "stops": stops, "cases": cases, "balance": balance}[args.command](args)


if __name__ == "__main__":
    main()

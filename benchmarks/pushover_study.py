#!/usr/bin/env python3
"""Convergence study of pushovers past the plastic hinge.

    pushover_study.py generate TORVI [--out DIR] [--jobs N] [--extended]
    pushover_study.py run TORVI [--inputs DIR] [--table FILE] [--jobs N] [--only NAME...] [--tight TOL]
    pushover_study.py stops TORVI [--inputs DIR] [--table FILE] [--jobs N]
    pushover_study.py cases TORVI [--inputs DIR] [--table FILE] [--jobs N] [--tight TOL] [--fixed-ei]
                                  [--against TORVI_B]
    pushover_study.py balance TORVI [--inputs DIR] [--table FILE] [--jobs N]
    pushover_study.py spacing TORVI [--inputs DIR] [--table FILE] [--jobs N] [--only NAME...]
    pushover_study.py cut TORVI [--inputs DIR] [--table FILE] [--jobs N] [--only NAME...]
    pushover_study.py refine TORVI [--inputs DIR] [--table FILE] [--jobs N] [--only NAME...] [--worst-of TABLE]
    pushover_study.py hinge TORVI_A TORVI_B [--inputs DIR] [--only NAME...] [--table FILE] [--jobs N]
    pushover_study.py cost TORVI_A TORVI_B [--inputs DIR] [--only NAME...] [--table FILE]
    pushover_study.py cost TORVI_A TORVI_B --input N [--points P] [--tight] [--repeat R]

`generate` writes the pushover inputs of the study to DIR
(benchmarks/pushover_study/ by default). Inputs 1 to 210 (SI): reinforced
round and rectangular shafts at three bar ratios, a cased shaft, round and
square prestressed piles, a steel pipe with the section analysis and as
types 11 and 12, an H-pile as types 11 and 12; in soft clay, stiff clay
below free water, stiff clay without free water, sand, and sand over weak
rock; free head, fixed head and both; 100 to 300 increments; axial loads
from 0 to half the squash load. With --extended it writes inputs 211 to 306
instead (and only those): the steel pipe as user bending curves of moment
and EI (type 13) and of moment and curvature (type -13), elastic up to the
first yield with a knee rounded onto the plastic moment of the tube under
its thrust, a curve at each thrust of the study; cased shafts with a steel
core, filled (type 3) and hollow (-3); in US customary units the 2 % round
shaft, the analysed pipe, the filled core and the type -13 curves, each its
SI pile converted; in soft clay over sand, sand over stiff clay below free
water, and stiff clay over weak rock, each static, with a p-multiplier of
0.6, cyclic (100 cycles), and cyclic with the p-multiplier; free head,
fixed head and both; 50 to 400 increments; axial loads of 0, 0.1, 0.25,
0.4 and 0.6 of the squash load. The deflection of the first hinge of each
pile, soil, axial load and head is found by a calibration pushover with
TORVI (the first step whose largest moment reaches 95 % of the top of the
section's curve); the study input pushes the head to at least three times
it, in twelve even steps. An elastic section (type 11) has no hinge: it
takes the deflections of its elastic-plastic twin. Where the largest moment
turns back below the hinge however far the head goes (the soil gives way
first), the deflection of its peak stands for the hinge, as the title says.

The inputs in US customary units (their sections named _us) are written
and run at the same settings as the SI ones converted: 1E-5 in for
2.54E-7 m, a tight tolerance TOL m as TOL / 0.0254 in; their deflections,
shears and moments are tabled in inches and pounds.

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

`spacing` runs every input with an axial load above zero at the advised
settings twice, with its steps as written and four times finer (as
`stops`; fewer where a head condition would pass the 101 steps a run
allows), and tables per head condition (a) the largest difference between
the two at the input's deflections, of the head shear as a share of the
largest |head shear| and of the largest moment as a share of the largest
moment (criterion: within 0.5 %); (b) the largest change of each between
neighbouring fine steps, as the same shares, the two steps before a
collapse left out (criterion: none over 25 % in head shear nor 15 % in
largest moment); (c) where each spacing stops, between which deflections
and how, and whether the fine stop lies within the coarse one widened by a
fine step. Its first lines count the head conditions that meet each.

`cases` turns every input into load cases of its pile, soil and axial load
(no pushover): where the input pushes a free head, a shear with no moment at
a half, nine tenths and 99 % of the largest head shear of its free-head
steps at the advised settings (those that converged); where it pushes a
fixed head, those fractions of its fixed-head steps' largest with a zero
slope. A case below the peak of the pushover has a solution. It runs them at
the advised settings and at 1E-9 m (or --tight TOL) with 1000 iterations,
and tables whether each run ended normally and, over its cases, the largest
relative difference of the head deflection and of the largest moment between
them, and the largest gap of a head deflection in tolerances of the advised
run. With --fixed-ei every input loses its ComputeEIOnly NO line first, so
that its pile bends at its sections' elastic stiffness (pushover and cases
alike). With --against TORVI_B the advised cases run with TORVI_B too, and
the table says whether its status, plot file and report (but for the date
and the run time) are TORVI's.

`balance` checks the head shear of a held head against the pile's
horizontal balance: it solves each converged step of the advised run again
as a load case held at the step's head deflection (with no moment for a
free head, no slope for a fixed one), sums the soil reactions of the
report's table along the pile (trapezoids), and tables, for each head
condition, the largest gap between the case's head shear and that sum, as
a share of the run's largest head shear.

`refine` runs the inputs of the ten head conditions of a spacing table
(--worst-of, the committed one by default) whose two spacings differ most,
or those named by --only, with their steps as written and with every
interval cut in 2, 4 and 8, and tables per head condition the largest
difference at the input's deflections from the 8x run, of the head shear
and of the largest moment, as shares of their largest: the differences of
a path integrated in steps shrink as the steps do.

`hinge` runs every input with two builds, at the advised settings and at
1E-9 m, and tables the steps before the first hinge that differ between
them (none may), and how many steps from the first hinge on differ.

`cost --instructions` counts the instructions of every run of two builds
with callgrind instead, in parallel (--jobs), sorted by their ratio.

`cut` counts with callgrind the instructions of every input (those named by
--only) at the advised settings as written and with every interval cut in
4 (as `spacing`), and tables both and their ratio, the cheapest finer runs
first: a run whose steps, cut in 4, cost less than as written spends its
passes on pieces that fail, not on the path.

`cost` times two builds: it runs every input (those named by --only) at the
advised settings with TORVI_A and then TORVI_B, one input after the other
so that both meet the same load of the machine, and tables the wall time of
each run, the totals and their ratio B/A (printed, and written to --table
FILE where given). With --input N it runs study input N only, with
--points P steps per head condition (at most 101) and, with --tight, at
1E-9 m and 1000 iterations; --repeat R runs the pair R times.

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
DEFAULT_SPACING = os.path.join(HERE, "pushover_study_spacing.md")
DEFAULT_REFINE = os.path.join(HERE, "pushover_study_refinement.md")
DEFAULT_HINGE = os.path.join(HERE, "pushover_study_before_hinge.md")
DEFAULT_CUT = os.path.join(HERE, "pushover_study_cut_in_4.md")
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
MAX_POINTS = 101  # pushover steps of a head condition in one run
# The criteria of the spacing table: coarse against fine at the same
# deflections, and the largest change between neighbouring fine steps.
SPACING_DIFFERENCE = 0.005
SHEAR_JUMP, MOMENT_JUMP = 0.25, 0.15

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

# ---------------------------------------------------------------- the extended study (inputs 211 on)
# Layered soils, p-multipliers, cyclic loading, user bending curves, cased
# shafts with a core, US customary units, 50 to 400 increments and thrusts up
# to 0.6 of the squash load. Every value is written in SI and converted where
# the input is in US customary units, so a US pile is its SI twin.

FIRST_EXTENDED = 211
LBF = 4.4482216152605e-3  # kN
# The SI unit of each kind of value in US customary units.
TO_US = {"m": 1 / 0.3048, "mm": 1 / 25.4, "mm2": 1 / 25.4 ** 2, "kPa": 1 / 6.894757293168, "kN": 1 / LBF,
         "kN-m": 1 / (LBF * 0.0254), "kN-m2": 1 / (LBF * 0.0254 ** 2), "rad/m": 0.0254,
         "kN/m3": 0.3048 ** 3 / LBF, "c": 0.3048 ** 2 / LBF, "k": 0.0254 ** 3 / LBF, "y": 1 / 0.0254}
MAX_DEFLECTION_US = "400"  # in, about the 10 m of the SI inputs
LOAD_CASE_SHEAR_US = 2248  # lbs, the 10 kN of the SI inputs
CYCLES = 100
EXT_INCREMENTS = [50, 100, 200, 300, 400]
EXT_AXIAL_FRACTIONS = [0.0, 0.1, 0.25, 0.4, 0.6]
# The thrusts (fractions of the squash load) of the user bending curves: the
# study's own, so that a pushover's thrust has its curve, not a blend of two.
USER_CURVE_THRUSTS = [0.0, 0.1, 0.25, 0.4, 0.6, 0.8]


class Units:
    """Writes SI values in the unit system of an input."""

    def __init__(self, us):
        self.us = us

    def __call__(self, value, kind):
        return value * TO_US[kind] if self.us and kind else value

    def text(self, value, kind=None):
        return f"{self(value, kind):.7g}"

    @property
    def suffix(self):
        return "_us" if self.us else ""


def ext_concrete_lines(u, fc):
    return [u.text(fc, "kPa"), u.text(19, "mm"), "Use default concrete tensile strength",
            "Use internal stress-strain curve for concrete"]


def ext_bar_circle(u, bars, dia, area, cover=75):
    return ["Rebar Arrangement Not Same As Section Above", "Rebar in circle", u.text(FY_BAR, "kPa"),
            u.text(ES_BAR, "kPa"), f"{bars}", "1", u.text(dia, "mm"), u.text(area, "mm2"), u.text(cover, "mm"), "0"]


def ext_round_shaft(u):
    D, bars, dia, area = 900.0, 16, 32, 804
    lines = ["1", u.text(PILE_LENGTH, "m"), "0", u.text(D, "mm")] + ext_concrete_lines(u, FC_SHAFT) + \
        ext_bar_circle(u, bars, dia, area)
    ag = math.pi * D * D / 4 * 1e-6
    ast = bars * area * 1e-6
    squash = 0.85 * FC_SHAFT * (ag - ast) + FY_BAR * ast
    return {"name": "round_shaft_2pct" + u.suffix, "lines": lines, "squash": u(squash, "kN")}


def ext_pipe(u):
    A, _, _ = pipe_properties()
    lines = ["4", u.text(PILE_LENGTH, "m"), "0", u.text(PIPE_D, "mm"), u.text(PIPE_T, "mm"), u.text(FY_STEEL, "kPa"),
             u.text(E_STEEL, "kPa")]
    return {"name": "pipe_analysed" + u.suffix, "lines": lines, "squash": u(FY_STEEL * A * 1e-6, "kN")}


def ext_cased_core(u, hollow):
    """A cased shaft (type 3) with a steel core filled with concrete, or (-3) hollow."""
    D, t, fy_case = 900.0, 12.7, 248000.0
    dc, tc = 406.4, 12.7
    bars, dia, area = 14, 25, 491
    lines = ["-3" if hollow else "3", u.text(PILE_LENGTH, "m"), "0", u.text(D, "mm"), u.text(t, "mm"),
             u.text(fy_case, "kPa"), u.text(E_STEEL, "kPa"), u.text(dc, "mm"), u.text(tc, "mm"),
             u.text(FY_STEEL, "kPa"), u.text(E_STEEL, "kPa")] + ext_concrete_lines(u, FC_SHAFT) + \
        ext_bar_circle(u, bars, dia, area)
    ring = lambda a, b: math.pi * (a * a - b * b) / 4 * 1e-6
    ast = bars * area * 1e-6
    concrete = ring(D - 2 * t, dc) - ast + (0 if hollow else ring(dc - 2 * tc, 0))
    squash = 0.85 * FC_SHAFT * concrete + FY_BAR * ast + fy_case * ring(D, D - 2 * t) + FY_STEEL * ring(dc, dc - 2 * tc)
    name = "cased_hollow_core" if hollow else "cased_filled_core"
    return {"name": name + u.suffix, "lines": lines, "squash": u(squash, "kN")}


def pipe_curve(fraction):
    """(moment kN-m, curvature rad/m) points of the steel pipe's bending at a
    thrust of FRACTION of its squash load: elastic up to the first yield,
    then a knee rounded by an exponential that leaves the elastic line with
    its slope and closes on the plastic moment of the thin tube under
    thrust, Mp cos(pi/2 P/Py)."""
    A, I, Z = pipe_properties()
    ei = E_STEEL * I * 1e-12
    mp = FY_STEEL * Z * 1e-9 * math.cos(math.pi / 2 * fraction)
    my = (1 - fraction) * FY_STEEL * I / (PIPE_D / 2) * 1e-9
    r = min(my / mp, 0.9)
    # x: the elastic moment EI phi over Mp; f(x): the moment over Mp.
    xs = [r * s for s in (0.25, 0.5, 0.75, 1.0)] + \
        [r + (1 - r) * s for s in (0.1, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4.5, 7, 12)]
    f = lambda x: x if x <= r else 1 - (1 - r) * math.exp(-(x - r) / (1 - r))
    return [(mp * f(x), mp * x / ei) for x in xs]


def ext_user_curves(u, curvature):
    """The steel pipe as user bending curves, moment and EI (type 13) or moment
    and curvature (type -13), at the thrusts USER_CURVE_THRUSTS."""
    A, _, _ = pipe_properties()
    squash = FY_STEEL * A * 1e-6
    lines = ["-13" if curvature else "13", u.text(PILE_LENGTH, "m"), "0", u.text(PIPE_D, "mm"),
             f"{len(USER_CURVE_THRUSTS)}"]
    tops = []
    for fraction in USER_CURVE_THRUSTS:
        points = pipe_curve(fraction)
        lines += [u.text(fraction * squash, "kN"), f"{len(points)}"]
        for m, phi in points:
            lines += [u.text(m, "kN-m"), u.text(phi, "rad/m") if curvature else u.text(m / phi, "kN-m2")]
        tops.append((u(fraction * squash, "kN"), u(points[-1][0], "kN-m")))
    name = "user_curvature" if curvature else "user_ei"
    return {"name": name + u.suffix, "lines": lines, "squash": u(squash, "kN"), "tops": tops}


def ext_sections():
    si, us = Units(False), Units(True)
    return [ext_user_curves(si, False), ext_user_curves(si, True), ext_cased_core(si, False),
            ext_cased_core(si, True), ext_round_shaft(us), ext_pipe(us), ext_cased_core(us, False),
            ext_user_curves(us, True)]


# Layers: model code, top and bottom (m), the property lines at the top and
# the bottom; the kind of each property item (None: no unit).
EXT_SOILS = {
    "soft_clay_over_sand": [(1, 0, 5, (6, 20, 0.02), (6, 30, 0.02)), (5, 5, 20, (10, 36, 0), (10, 38, 0))],
    "sand_over_stiff_clay_water": [(5, 0, 4, (9, 34, 0), (9, 34, 0)),
                                   (2, 4, 20, (9, 100, 0.005, 135000), (9, 200, 0.005, 135000))],
    "stiff_clay_over_weak_rock": [(3, 0, 3, (19, 100, 0.005), (19, 120, 0.005)),
                                  (8, 3, 20, (21, 5000, 1000000, 50, 0.0005), (21, 5000, 1000000, 50, 0.0005))],
}
PROPERTY_KINDS = {1: ("kN/m3", "c", None), 2: ("kN/m3", "c", None, "k"), 3: ("kN/m3", "c", None),
                  5: ("kN/m3", None, "k"), 8: ("kN/m3", "kPa", "kPa", None, None)}
SOIL_DEPTH = 20.0
# p-multiplier of a pile in a group, from the ground to below the tip.
MULTIPLIERS = [(0.0, 0.6, 1.0), (SOIL_DEPTH, 0.6, 1.0)]
MODIFIERS = {"static": (False, False), "pmult": (False, True), "cyclic": (True, False), "cyclic_pmult": (True, True)}


def ext_soil_lines(u, soil):
    layers = EXT_SOILS[soil]
    out = [f"{len(layers)}"]
    for code, top, bottom, at_top, at_bottom in layers:
        out.append(f"{code} {u.text(top, 'm')} {u.text(bottom, 'm')}")
        for values in (at_top, at_bottom):
            out.append(" ".join(u.text(v, k) for v, k in zip(values, PROPERTY_KINDS[code])))
    return out


def extended_plans():
    """Every new section in every layered soil under every modifier, with the
    head, the increments and the thrust spread over them in turn."""
    plans = []
    index = FIRST_EXTENDED - 1
    for si, sec in enumerate(ext_sections()):
        u = Units(sec["name"].endswith("_us"))
        for oi, soil in enumerate(EXT_SOILS):
            for mi, (modifier, (cyclic, pmult)) in enumerate(MODIFIERS.items()):
                index += 1
                plans.append({
                    "index": index, "section": sec, "soil": soil, "soil_body": ext_soil_lines(u, soil),
                    "modifier": modifier, "head": list(HEADS)[(si + oi + mi) % 3],
                    "increments": EXT_INCREMENTS[(si + 2 * oi + 3 * mi) % len(EXT_INCREMENTS)],
                    "fraction": EXT_AXIAL_FRACTIONS[(2 * si + oi + mi) % len(EXT_AXIAL_FRACTIONS)],
                    "setup": {"us": u.us, "cycles": CYCLES if cyclic else None,
                              "multipliers": [(u(z, "m"), p, y) for z, p, y in MULTIPLIERS] if pmult else None}})
    return plans



def input_text(title, section, soil, increments, axial, head, y_max, y_min, points, tolerance, iterations,
               us=False, cycles=None, multipliers=None):
    """A pushover input; SOIL is the name of a profile of SOILS or the lines of
    its SOIL LAYERS body. With US the file is in US customary units, with
    CYCLES its p-y curves are cyclic, with MULTIPLIERS the GROUPEFF rows
    (depth, p-multiplier, y-multiplier) modify them."""
    out = ["TORVIP8", "TITLE", title, "", "", "", "", "OPTIONS", "Units USCS" if us else "Units SI",
           "NumberPileIncrements", f"{increments}", "IterationsLimit", f"{iterations}", "MaxDeflectionLimit",
           MAX_DEFLECTION_US if us else "10", "ConvergenceTolerance", tolerance, "ComputePushover YES",
           "ComputeEIOnly NO"]
    out += ["Loading CYCLIC", f"{cycles}"] if cycles else []
    out += ["UsePYModifiers YES"] if multipliers else []
    out += ["END OPTIONS", "SECTIONS", "1", "1"]
    out += section["lines"]
    out += ["SOIL LAYERS"] + (SOILS[soil] if isinstance(soil, str) else soil)
    if multipliers:
        out += ["GROUPEFF", f"{len(multipliers)}"]
        out += [f"{k} {z:.7g} {p:g} {y:g}" for k, (z, p, y) in enumerate(multipliers, 1)]
    out += ["LOADING", "1", f"1 1 {LOAD_CASE_SHEAR_US if us else 10} 0 {axial:.6g} 1"]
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
                report = f.read().replace(work, "<folder>")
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
    """The largest moment of the moment-curvature curve at the thrust row
    nearest THRUST, in the units of the pushover's moments."""
    rows = {}
    thrusts = {}
    scale = 1.0
    for line in plot.splitlines():
        at = line.find("Line ")
        if at <= 0:
            continue
        label, values = line[at:], line[:at].split()
        if label.startswith("Line 4acd"):
            thrusts[int(re.search(r"Thrust (\d+)", label).group(1))] = float(values[1])
        elif label.startswith("Line 5acd"):
            rows.setdefault(int(re.search(r"AxLd#=(\d+)", label).group(1)), []).append(float(values[0]))
            # A US run gives its curves in in-kips and its pushover in in-lbs.
            scale = 1000.0 if "in-kips" in label else 1.0
    if not thrusts:
        return None
    row = min(thrusts, key=lambda r: abs(thrusts[r] - thrust))
    return scale * max(rows[row])


def nice_up(y):
    """Y rounded up to two significant figures."""
    e = math.floor(math.log10(y)) - 1
    return math.ceil(y / 10 ** e - 1e-9) * 10 ** e


def calibrate(torvi, section, soil, increments, axial, head, setup=None):
    """(the head deflection of the first hinge, True), by a pushover in even
    steps to a deflection doubled until the largest moment reaches the hinge;
    (the deflection where the largest moment peaks, False) where it turns
    back below the hinge however far the head goes."""
    setup = setup or {}
    u = Units(setup.get("us", False))
    y_cal = u(0.05, "y")
    for _ in range(7):
        text = input_text("calibration", section, soil, increments, axial, HEADS[head], y_cal, y_cal / 40, 40,
                          u.text(1e-5, "y") if u.us else "1E-5", 1000, **setup)
        _, plot = run_host(torvi, text)
        top = section.get("mp") or curve_top(plot, axial)
        if top is None and "tops" in section:
            # User bending curves: the plot file has no curves of them.
            top = min(section["tops"], key=lambda t: abs(t[0] - axial))[1]
        if top is None:
            return None
        steps = pushover_steps(plot)
        for bc, y, _, m in steps:
            if m >= HINGE_FRACTION * top:
                return y, True
        if len(steps) < 40:
            # Stopped before the hinge at this spacing: the last step computed
            # bounds it from below; finer steps will not move the verdict.
            return (steps[-1][1], True) if steps else (None, False)
        y_cal *= 2
    # The soil gave way first: where the largest moment peaked stands for the hinge.
    peak = max(steps, key=lambda s: s[3]) if steps else None
    return (peak[1], False) if peak and peak is not steps[-1] else (None, False)


def original_plans():
    plans = []
    index = 0
    for si, sec in enumerate(sections()):
        for oi, soil in enumerate(SOILS):
            for hi, head in enumerate(HEADS):
                index += 1
                plans.append({"index": index, "section": sec, "soil": soil, "soil_body": soil, "head": head,
                              "increments": INCREMENTS[(si + oi + hi) % len(INCREMENTS)],
                              "fraction": AXIAL_FRACTIONS[(si + 2 * oi + hi) % len(AXIAL_FRACTIONS)], "setup": {}})
    return plans


def generate(args):
    os.makedirs(args.out, exist_ok=True)
    by_name = {s["name"]: s for s in sections()}
    plans = extended_plans() if args.extended else original_plans()

    def hinge(plan):
        sec = plan["section"]
        axial = round(plan["fraction"] * sec["squash"], 0)
        cal_sec = by_name[sec["twin"]] if "twin" in sec else sec
        heads = ["free", "fixed"] if plan["head"] == "both" else [plan["head"]]
        found = [calibrate(args.torvi, cal_sec, plan["soil_body"], plan["increments"], axial, h, plan["setup"])
                 for h in heads]
        return plan, axial, [y for y, _ in found], all(hinge for _, hinge in found)

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(hinge, plans))
    written = 0
    for plan, axial, ys, hinged in results:
        sec, soil, head, increments, frac = (plan[k] for k in ("section", "soil", "head", "increments", "fraction"))
        if any(y is None for y in ys):
            print(f"no hinge found: {sec['name']} {soil} {head}", file=sys.stderr)
            continue
        y_max = nice_up(PUSH_FACTOR * max(ys))
        index, setup = plan["index"], plan["setup"]
        if "modifier" in plan:
            us = setup["us"]
            name = f"{index:03d}_{sec['name']}_{soil}_{plan['modifier']}_{head}"
            title = (f"Pushover study {index}: {sec['name']} in {soil} ({plan['modifier']}), {head} head, "
                     f"{increments} increments, axial {axial:g} {'lbs' if us else 'kN'} ({frac:g} of the squash "
                     f"load), {'first hinge' if hinged else 'largest moment peaks below the hinge'} at "
                     f"{', '.join(f'{y:.4g}' for y in ys)} {'in' if us else 'm'}")
            tolerance = "1E-5" if us else ADVISED_TOLERANCE
        else:
            name = f"{index:03d}_{sec['name']}_{soil}_{head}"
            title = (f"Pushover study {index}: {sec['name']} in {soil}, {head} head, {increments} increments, "
                     f"axial {axial:g} kN ({frac:g} of the squash load), first hinge at "
                     f"{', '.join(f'{y:.4g}' for y in ys)} m")
            tolerance = ADVISED_TOLERANCE
        text = input_text(title, sec, plan["soil_body"], increments, axial, HEADS[head], y_max, y_max / STEPS, STEPS,
                          tolerance, ADVISED_ITERATIONS, **setup)
        with open(os.path.join(args.out, name + ".txt"), "w") as f:
            f.write(text)
        written += 1
    print(f"{written} inputs written to {args.out}")


def is_us(text):
    return "\nUnits USCS\n" in text


def with_settings(text, tolerance, iterations):
    """TEXT with the TOLERANCE (m; in inches where the input is in US
    customary units) and the limit of ITERATIONS."""
    lines = text.split("\n")
    if is_us(text):
        tolerance = f"{float(tolerance) / 0.0254:.4g}"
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
    """The largest difference of field K over the steps both runs computed, as a share of the
    largest |K| of those steps in either run: a head shear that crosses zero where the head is
    held back has no relative difference worth the name."""
    n = min(len(a), len(b))
    if n == 0:
        return None
    scale = max(abs(s[k]) for s in a[:n] + b[:n])
    return max(abs(x[k] - y[k]) for x, y in zip(a[:n], b[:n])) / max(scale, 1e-30)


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


def fmt_tol(t):
    return "" if t is None else f"{t:.3f}"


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
           f"{len(rows)} inputs; converged at the advised settings ({ADVISED_TOLERANCE} m or 1E-5 in, "
           f"{ADVISED_ITERATIONS} iterations): {ok}; at {args.tight} m (or {float(args.tight) / 0.0254:.4g} in) "
           f"and {TIGHT_ITERATIONS} iterations: {ok_tight}; both converged and within 0.1 %: {within}. Found to "
           f"collapse before the step that stopped: {collapsed} at the advised settings, {collapsed_tight} at {args.tight} m.", "",
           "A stop step is the step at which the run stopped (blank: converged). The differences, in per "
           "cent, are the largest over the steps both runs computed, of the head shear (dV) and of the "
           "largest moment (dM), the advised run against the tight one, as shares of the largest |head "
           "shear| and the largest moment of those steps; a stop is the step and the run's "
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


def pushover_data(text):
    lines = text.split("\n")
    at = lines.index("PILE PUSHOVER ANALYSIS DATA")
    return {"head": int(lines[at + 1]), "points": int(lines[at + 3]), "y_max": float(lines[at + 4]),
            "y_min": float(lines[at + 5]), "axial": float(lines[at + 6])}


def spacing_factor(n, factor=4):
    """FACTOR, or less where a head condition would take more steps than a run allows."""
    return min(factor, (MAX_POINTS - 1) // max(n - 1, 1))


def fine_points(n, factor=4):
    """Steps FACTOR times finer, (n - 1) FACTOR + 1, so that every step of the input is one of them."""
    return spacing_factor(n, factor) * (n - 1) + 1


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
    n = pushover_data(text)["points"]
    fine = stop_of(torvi, with_steps(text, fine_points(n)))
    return {"name": os.path.basename(path)[:-4], "coarse": coarse, "fine": fine}


def stops(args):
    rows = [r for r in over_inputs(args, lambda p: stops_one(args.torvi, p)) if r]
    y = lambda v: "" if v is None else f"{v:.4g}"
    out = [f"# Pushover study: the runs that stop at the advised settings, at two spacings", "",
           f"{len(rows)} inputs stop at {ADVISED_TOLERANCE} m (1E-5 in) and {ADVISED_ITERATIONS} iterations. For "
           "each, the head deflection (m; in for the inputs in US customary units, their sections named _us) of "
           "the last step that converged and of the step that stopped, of the head "
           "condition that stopped, with the input's steps and with steps four times finer; for each spacing, the farthest "
           "head deflection (m) of the equilibria followed from its last converged step, where they turn back "
           "beneath it (the collapse the report gives; blank where the path was lost); and the "
           "head shears (kN; lbs) of the last three converged steps of the fine run.", "",
           "| input | converged, steps as input | stopped | collapse at | converged, steps 4x finer | stopped | "
           "collapse at | last head shears, fine |",
           "|---|---|---|---|---|---|---|---|"]
    for r in rows:
        c, f = r["coarse"], r["fine"]
        shears = ", ".join(f"{v:.0f}" for v in f[2]) if f else ""
        out.append(f"| {r['name']} | {y(c[0])} | {y(c[1])} | {y(c[3])} | {y(f[0]) if f else ''} | "
                   f"{y(f[1]) if f else 'none'} | {y(f[3]) if f else ''} | {shears} |")
    write_table(args.table, out, None)


def head_runs(status, plot, data):
    """Per head condition that the input pushes (its step code): its steps
    (y, head shear, largest moment) and where it ended: None where it ran to
    its last step, else (the last converged deflection, the deflection of
    the step that stopped, the run's status or "collapse", the farthest
    deflection of the collapse); the whole entry None where the run stopped
    before it."""
    steps = pushover_steps(plot)
    n = data["points"]
    bcs = {0: [FREE_HEAD_STEP], 1: [FIXED_HEAD_STEP], 2: [FREE_HEAD_STEP, FIXED_HEAD_STEP]}[data["head"]]
    out = {}
    stopped = False
    for bc in bcs:
        own = [(y, v, m) for b, y, v, m in steps if b == bc]
        if stopped:
            out[bc] = None
        elif len(own) < n and not status.startswith("Status 0"):
            stopped = True
            turn = re.search(f" {COLLAPSE} (\\S+)$", status)
            code = re.match(r"Status (-?\d+)", status)
            try:
                farthest = float(turn.group(1)) if turn else None
            except ValueError:
                farthest = None
            y_stop = data["y_min"] + len(own) * (data["y_max"] - data["y_min"]) / (n - 1)
            out[bc] = {"steps": own, "end": (own[-1][0] if own else None, y_stop,
                                             COLLAPSE if turn else code.group(1) if code else "?", farthest)}
        else:
            out[bc] = {"steps": own, "end": None}
    return out


def spacing_one(torvi, path):
    with open(path) as f:
        text = f.read()
    data = pushover_data(text)
    if data["axial"] <= 0:
        return None
    n = data["points"]
    factor = spacing_factor(n)
    fine_text = with_steps(text, fine_points(n))
    start = time.perf_counter()
    coarse = head_runs(*run_host(torvi, text), data)
    fine = head_runs(*run_host(torvi, fine_text), pushover_data(fine_text))
    seconds = time.perf_counter() - start
    h = (data["y_max"] - data["y_min"]) / (fine_points(n) - 1)
    rows = []
    for bc in coarse:
        c, f = coarse[bc], fine[bc]
        cs, fs = (c or {}).get("steps", []), (f or {}).get("steps", [])
        row = {"name": os.path.basename(path)[:-4], "head": "free" if bc == FREE_HEAD_STEP else "fixed",
               "steps": f"{n}/{fine_points(n)}", "coarse": c and c["end"], "fine": f and f["end"],
               "coarse_ran": c is not None, "fine_ran": f is not None, "seconds": seconds,
               "dv": None, "dm": None, "jv": None, "jm": None}
        v_top = max((abs(s[1]) for s in cs + fs), default=0.0) or 1.0
        m_top = max((abs(s[2]) for s in cs + fs), default=0.0) or 1.0
        pairs = [(a, fs[factor * k]) for k, a in enumerate(cs) if factor * k < len(fs)]
        if pairs:
            row["dv"] = max(abs(a[1] - b[1]) for a, b in pairs) / v_top
            row["dm"] = max(abs(a[2] - b[2]) for a, b in pairs) / m_top
        # The steps that close on a collapse fall as the path turns back.
        kept = fs[:-2] if f and f["end"] and f["end"][2] == COLLAPSE else fs
        if len(kept) > 1:
            row["jv"] = max(abs(b[1] - a[1]) for a, b in zip(kept, kept[1:])) / v_top
            row["jm"] = max(abs(b[2] - a[2]) for a, b in zip(kept, kept[1:])) / m_top
        if not (c or f):
            row["same"] = True  # both stopped in the head condition before
        elif not (c and f):
            row["same"] = False
        elif c["end"] is None or f["end"] is None:
            row["same"] = c["end"] is None and f["end"] is None
        else:
            (ca, cb, _, _), (fa, fb, _, _) = c["end"], f["end"]
            row["same"] = (fa if fa is not None else 0.0) >= (ca if ca is not None else 0.0) - h - 1e-12 and \
                fb <= cb + h + 1e-12
        rows.append(row)
    return rows


def spacing(args):
    rows = [r for rs in over_inputs(args, lambda p: spacing_one(args.torvi, p)) if rs for r in rs]
    inputs = len({r["name"] for r in rows})
    within = lambda r: r["dv"] is not None and r["dv"] <= SPACING_DIFFERENCE and r["dm"] <= SPACING_DIFFERENCE
    smooth = lambda r: r["jv"] is not None and r["jv"] <= SHEAR_JUMP and r["jm"] <= MOMENT_JUMP
    both_end = sum(r["coarse_ran"] and r["fine_ran"] and r["coarse"] is None and r["fine"] is None for r in rows)
    compared = sum(r["dv"] is not None for r in rows)
    stepped = sum(r["jv"] is not None for r in rows)

    def where(ran, end):
        if not ran:
            return "not reached"
        if end is None:
            return "end"
        a, b, how, farthest = end
        y = lambda v: "0" if v is None else f"{v:.4g}"
        return f"{y(a)}-{y(b)} {how}" + (f" {farthest:.4g}" if farthest is not None else "")

    pct = lambda g: "" if g is None else f"{100 * g:.3f}"
    out = ["# Pushover study: the thrust-carrying pushovers at two spacings", "",
           f"{inputs} inputs with a thrust, {len(rows)} head conditions. (a) Coarse and fine within "
           f"{100 * SPACING_DIFFERENCE:g} %: {sum(map(within, rows))} of the {compared} with steps at both. (b) No "
           f"jump between neighbouring fine steps over {100 * SHEAR_JUMP:g} % in head shear nor "
           f"{100 * MOMENT_JUMP:g} % in largest moment: {sum(map(smooth, rows))} of the {stepped} with fine steps. "
           f"(c) Stop at the same place within one fine step: {sum(r['same'] for r in rows)} of {len(rows)} (both "
           f"ran to the end: {both_end}; both stopped in the other head condition first: "
           f"{sum(not r['coarse_ran'] and not r['fine_ran'] for r in rows)}).", "",
           f"Each input (steps as written) run again with every interval between steps cut in four (every step "
           f"of the input is one of the fine steps), both at the advised settings ({ADVISED_TOLERANCE} m or 1E-5 in, "
           f"{ADVISED_ITERATIONS} iterations); one row per head condition. (a) The largest difference between the "
           "two at the input's deflections, of the head shear (dV) as a share of the largest |head shear| of the "
           "head condition over both runs, and of the largest moment (dM) as a share of its largest. (b) The "
           "largest change between neighbouring fine steps of the head shear (jV) and of the largest moment (jM), "
           "as shares of the same, the two steps before a collapse left out. (c) Where each spacing stops: "
           "between the last converged deflection and the deflection of the step that stopped (m; in for the "
           "inputs in US customary units, their sections named _us), the run's status (collapse: the pile "
           "collapses under its thrust between them, with the farthest deflection found), \"end\" where it ran to "
           "its last step, \"not reached\" where the run stopped in the other head condition first; \"same\" where "
           "both end, neither is reached, or the fine stop lies within the coarse one widened by a fine step. The "
           "seconds are the wall time of both runs of the input.", "",
           "| input | head | steps | dV % | dM % | jV % | jM % | coarse stops | fine stops | same | s |",
           "|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append(f"| {r['name']} | {r['head']} | {r['steps']} | {pct(r['dv'])} | {pct(r['dm'])} | "
                   f"{pct(r['jv'])} | {pct(r['jm'])} | {where(r['coarse_ran'], r['coarse'])} | "
                   f"{where(r['fine_ran'], r['fine'])} | {'yes' if r['same'] else 'no'} | {r['seconds']:.2f} |")
    write_table(args.table, out)


def timed(torvi, text):
    start = time.perf_counter()
    status, _ = run_host(torvi, text, keep_plot=False)
    return time.perf_counter() - start, status


def instructions(torvi, text):
    """The instructions of one run of TORVI on TEXT, counted by callgrind."""
    work = tempfile.mkdtemp(prefix="pushover_study_")
    try:
        with open(os.path.join(work, "in.txt"), "w") as f:
            f.write(text)
        proc = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", torvi, "in.txt"],
                              cwd=work, capture_output=True, text=True, timeout=36000)
        found = re.search(r"Collected : (\d+)", proc.stderr)
        return int(found.group(1)) if found else None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def cost_instructions(args, files):
    """The instructions of two builds on every input, in parallel: the load
    of the machine does not move them."""
    def one(name):
        with open(os.path.join(args.inputs, name)) as f:
            text = f.read()
        return name[:-4], instructions(args.torvi_a, text), instructions(args.torvi_b, text)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        rows = [r for r in pool.map(one, files) if r[1] and r[2]]
    total_a, total_b = sum(r[1] for r in rows), sum(r[2] for r in rows)
    rows.sort(key=lambda r: -r[2] / r[1])
    out = [f"# Pushover study: instructions of two builds", "",
           f"A: {args.torvi_a}; B: {args.torvi_b}. {len(rows)} runs at the advised settings, counted by callgrind. "
           f"Total: A {total_a / 1e9:.2f} G, B {total_b / 1e9:.2f} G, B/A {total_b / total_a:.3f}; the largest "
           f"B/A of one run {rows[0][2] / rows[0][1]:.2f} ({rows[0][0]}).", "",
           "| input | A M | B M | B/A |", "|---|---|---|---|"]
    for name, a, b in rows:
        out.append(f"| {name} | {a / 1e6:.1f} | {b / 1e6:.1f} | {b / a:.3f} |")
    write_table(args.table, out) if args.table else print("\n".join(out[:3]))


def cost(args):
    """The wall time of two builds over the study, input by input in turn."""
    files = sorted(f for f in os.listdir(args.inputs) if f.endswith(".txt"))
    if args.input is not None:
        files = [f for f in files if f.startswith(f"{args.input:03d}_")]
    elif args.only:
        files = [f for f in files if any(o in f for o in args.only)]
    if not files:
        sys.exit("no input")
    if args.instructions:
        return cost_instructions(args, files)
    settings = (f"{TIGHT_TOLERANCE} m (or {float(TIGHT_TOLERANCE) / 0.0254:.4g} in), {TIGHT_ITERATIONS} iterations"
                if args.tight else f"the advised settings ({ADVISED_TOLERANCE} m or 1E-5 in, {ADVISED_ITERATIONS} "
                                   "iterations)")
    rows = []
    for name in files:
        with open(os.path.join(args.inputs, name)) as f:
            text = f.read()
        if args.points:
            text = with_steps(text, args.points)
        if args.tight:
            text = with_settings(text, TIGHT_TOLERANCE, TIGHT_ITERATIONS)
        for _ in range(args.repeat):
            ta, sa = timed(args.torvi_a, text)
            tb, sb = timed(args.torvi_b, text)
            rows.append((name[:-4], ta, tb, sa.split(":")[0], sb.split(":")[0]))
    total_a, total_b = sum(r[1] for r in rows), sum(r[2] for r in rows)
    ratio = lambda a, b: f"{b / a:.3f}" if a > 0 else ""
    steps = f", {args.points} steps per head condition" if args.points else ""
    out = [f"# Pushover study: wall time of two builds", "",
           f"A: {args.torvi_a}; B: {args.torvi_b}. {len(rows)} runs at {settings}{steps}, A and B in turn for each "
           f"input. Total: A {total_a:.2f} s, B {total_b:.2f} s, B/A {ratio(total_a, total_b)}.", "",
           "| input | A s | B s | B/A | A status | B status |", "|---|---|---|---|---|---|"]
    for name, ta, tb, sa, sb in rows:
        out.append(f"| {name} | {ta:.3f} | {tb:.3f} | {ratio(ta, tb)} | {sa.replace('Status ', '')} | "
                   f"{sb.replace('Status ', '')} |")
    if args.table:
        write_table(args.table, out)
    else:
        print("\n".join(out if len(rows) <= 20 else out[:3]))


def cut_one(torvi, path):
    with open(path) as f:
        text = f.read()
    fine = with_steps(text, fine_points(pushover_data(text)["points"]))
    return os.path.basename(path)[:-4], instructions(torvi, text), instructions(torvi, fine)


def cut(args):
    """The instructions of every input as written and with its intervals cut in 4."""
    rows = [r for r in over_inputs(args, lambda p: cut_one(args.torvi, p)) if r[1] and r[2]]
    rows.sort(key=lambda r: r[2] / r[1])
    cheaper = [r for r in rows if r[2] < r[1]]
    total_a, total_b = sum(r[1] for r in rows), sum(r[2] for r in rows)
    out = ["# Pushover study: instructions as written and with every interval cut in 4", "",
           f"{len(rows)} inputs at the advised settings, counted by callgrind. Total: as written "
           f"{total_a / 1e9:.2f} G, cut in 4 {total_b / 1e9:.2f} G. Cut in 4 cheaper than as written: "
           f"{len(cheaper)}.", "",
           "| input | as written M | cut in 4 M | cut / written |", "|---|---|---|---|"]
    for name, a, b in rows:
        out.append(f"| {name} | {a / 1e6:.1f} | {b / 1e6:.1f} | {b / a:.3f} |")
    write_table(args.table, out)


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


def fixed_ei_text(text):
    """TEXT with its piles bending at their sections' elastic stiffness."""
    return text.replace("ComputeEIOnly NO\n", "")


def masked(report):
    """A report without the date and time of its run."""
    report = re.sub(r"(?m)^( *Date: ).*", r"\1<date>", report)
    return re.sub(r"(?m)^(Runtime for .*= ).*", r"\1<time>", report)


def cases_one(torvi, path, tight, fixed_ei=False, against=None):
    with open(path) as f:
        text = f.read()
    if fixed_ei:
        text = fixed_ei_text(text)
    _, plot = run_host(torvi, text)
    steps = pushover_steps(plot)
    shears = []
    for bc, condition in ((FREE_HEAD_STEP, 1), (FIXED_HEAD_STEP, 2)):
        own = [s[2] for s in steps if s[0] == bc]
        if own:
            shears += [(condition, f * max(own)) for f in CASE_FRACTIONS]
    cases = load_case_text(text, shears)
    start = time.perf_counter()
    s1, p1, r1 = run_host(torvi, cases, keep_report=True)
    seconds = time.perf_counter() - start
    s2, p2 = run_host(torvi, with_settings(cases, tight, TIGHT_ITERATIONS))
    same = None
    if against:
        s3, p3, r3 = run_host(against, cases, keep_report=True)
        same = (s3, p3, masked(r3)) == (s1, p1, masked(r1))
    a, b = case_results(p1), case_results(p2)
    both = len(a) == len(b) == len(shears)
    gap = lambda k: max(abs(x[k] - y[k]) / max(abs(y[k]), 1e-30) for x, y in zip(a, b)) if both else None
    # The head deflections' largest gap in tolerances of the advised run (1E-5 in, 2.54E-7 m).
    tolerance = 1e-5 if is_us(text) else float(ADVISED_TOLERANCE)
    dy_tol = max(abs(x[0] - y[0]) for x, y in zip(a, b)) / tolerance if both and a else None
    return {"name": os.path.basename(path)[:-4], "cases": len(shears), "status": s1, "tight_status": s2,
            "dy": gap(0), "dm": gap(1), "dy_tol": dy_tol, "seconds": seconds, "same": same}


def cases(args):
    rows = over_inputs(args, lambda p: cases_one(args.torvi, p, args.tight, args.fixed_ei, args.against))
    normal = lambda s: s.startswith("Status 0")
    ok = sum(normal(r["status"]) for r in rows)
    ok_tight = sum(normal(r["tight_status"]) for r in rows)
    within = sum(r["dy"] is not None and r["dy"] <= 1e-3 and r["dm"] <= 1e-3 for r in rows)
    status = lambda s: "" if normal(s) else s.split(":")[0].replace("Status ", "")
    worst_tol = max((r["dy_tol"] for r in rows if r["dy_tol"] is not None), default=0.0)
    piles = "with their sections' elastic bending stiffness" if args.fixed_ei else ""
    out = [f"# Load cases of the pushover study's piles {piles}".rstrip(), "",
           f"{len(rows)} inputs, {sum(r['cases'] for r in rows)} load cases; ended normally at the advised "
           f"settings ({ADVISED_TOLERANCE} m, {ADVISED_ITERATIONS} iterations): {ok}; at {args.tight} m and "
           f"{TIGHT_ITERATIONS} iterations: {ok_tight}; every case computed at both and within 0.1 %: {within}; "
           f"largest gap of a head deflection: {worst_tol:.3f} tolerances.", "",
           "Each input's pile, soil and axial load under head shears of a half, nine tenths and 99 % of the "
           "largest head shear of its pushover at the advised settings, with no moment where it pushes a free "
           "head and with no slope where it pushes a fixed one. A status is the run's where it did not end "
           "normally. The differences, in per cent, are the largest over the cases, of the head deflection (dY) "
           "and of the largest moment (dM), the advised run against the tight one; dY tol is the largest gap of "
           "a head deflection in tolerances of the advised run (2.54E-7 m, 1E-5 in). The seconds are the wall "
           "time of the advised run."]
    if args.fixed_ei:
        out.append("With --fixed-ei the inputs are run without their ComputeEIOnly NO line: every pile bends at "
                   "its sections' elastic stiffness, and the soil alone is nonlinear.")
    head = "| input | cases | advised status | tight status | dY % | dM % | dY tol | s |"
    if args.against:
        same = sum(bool(r["same"]) for r in rows)
        out.append(f"Same: the advised run's status, plot file and report (but for its date and run time) are "
                   f"those of {args.against}; {same} of {len(rows)} inputs.")
        head += " same |"
    out += ["", head, "|---" * (head.count("|") - 1) + "|"]
    for r in rows:
        line = (f"| {r['name']} | {r['cases']} | {status(r['status'])} | {status(r['tight_status'])} | "
                f"{fmt_gap(r['dy'])} | {fmt_gap(r['dm'])} | "
                f"{fmt_tol(r['dy_tol'])} | "
                f"{r['seconds']:.2f} |")
        if args.against:
            line += f" {'yes' if r['same'] else 'no'} |"
        out.append(line)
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
    # A US report gives its depths in feet and its soil reactions in lb/in.
    sums = [12 * v for v in soil_balances(report)] if is_us(text) else soil_balances(report)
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


REFINE_FACTORS = (1, 2, 4)
REFINE_REFERENCE = 8


def refine_one(torvi, path):
    """Per head condition of the input: the largest difference at the
    input's deflections between its run with every interval cut in F (F in
    REFINE_FACTORS) and its run cut in REFINE_REFERENCE, of the head shear
    and of the largest moment, as shares of their largest over all runs."""
    with open(path) as f:
        text = f.read()
    data = pushover_data(text)
    n = data["points"]
    runs = {}
    for f in REFINE_FACTORS + (REFINE_REFERENCE,):
        t = text if f == 1 else with_steps(text, f * (n - 1) + 1)
        runs[f] = head_runs(*run_host(torvi, t), pushover_data(t))
    rows = []
    for bc, ref in runs[REFINE_REFERENCE].items():
        every = [s for f in runs for s in ((runs[f].get(bc) or {}).get("steps", []))]
        v_top = max((abs(s[1]) for s in every), default=0.0) or 1.0
        m_top = max((abs(s[2]) for s in every), default=0.0) or 1.0
        row = {"name": os.path.basename(path)[:-4], "head": "free" if bc == FREE_HEAD_STEP else "fixed"}
        for f in REFINE_FACTORS:
            own = (runs[f].get(bc) or {}).get("steps", [])
            fine = (ref or {}).get("steps", [])
            pairs = [(own[f * k], fine[REFINE_REFERENCE * k]) for k in range(n)
                     if f * k < len(own) and REFINE_REFERENCE * k < len(fine)]
            row[f] = (max(abs(a[1] - b[1]) for a, b in pairs) / v_top,
                      max(abs(a[2] - b[2]) for a, b in pairs) / m_top, len(pairs)) if pairs else None
        rows.append(row)
    return rows


def worst_of_spacing(table, count):
    """The inputs of the COUNT head conditions of a spacing table whose
    steps differ most between the two spacings (by the larger share)."""
    found = []
    with open(table) as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) < 5 or not re.match(r"\d{3}_", cells[0]) or not cells[3]:
                continue
            found.append((max(float(cells[3]), float(cells[4])), cells[0]))
    names = []
    for _, name in sorted(found, reverse=True):
        if name not in names:
            names.append(name)
    return names[:count]


def refine(args):
    only = args.only or worst_of_spacing(args.worst_of, args.count)
    args.only = only
    rows = [r for rs in over_inputs(args, lambda p: refine_one(args.torvi, p)) for r in rs]
    g = lambda v: "" if v is None else f"{100 * v[0]:.3f} | {100 * v[1]:.3f}"
    out = [f"# Pushover study: refinement of the steps", "",
           f"{len(only)} inputs, each run at the advised settings with its steps as written (1x) and with every "
           f"interval between them cut in 2, 4 and {REFINE_REFERENCE}; for each head condition the largest "
           f"difference, at the input's deflections, of the head shear (dV) and of the largest moment (dM) from "
           f"the {REFINE_REFERENCE}x run, as per cent of their largest over all four runs. Blank where a run "
           "has no step of that head condition at those deflections.", "",
           "| input | head | 1x dV | 1x dM | 2x dV | 2x dM | 4x dV | 4x dM |", "|---|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append(f"| {r['name']} | {r['head']} | " + " | ".join(g(r[f]) if r[f] else " | " for f in REFINE_FACTORS)
                   + " |")
    write_table(args.table, out, None)


def hinge_one(a_torvi, b_torvi, path, tight):
    """The steps of the input before the first hinge (of either build) that
    differ between the builds, and the count of steps from it on that differ
    and that do not."""
    with open(path) as f:
        text = f.read()
    if tight:
        text = with_settings(text, TIGHT_TOLERANCE, TIGHT_ITERATIONS)
    _, pa, ra = run_host(a_torvi, text, keep_report=True)
    _, pb, rb = run_host(b_torvi, text, keep_report=True)
    a, b = pushover_steps(pa), pushover_steps(pb)
    first = {}
    for m in re.finditer(r"The first hinge formed at step (\d+) \((free|fixed)-head\)", ra + rb):
        bc = FREE_HEAD_STEP if m.group(2) == "free" else FIXED_HEAD_STEP
        first[bc] = min(first.get(bc, 10 ** 9), int(m.group(1)))
    before, after_moved, after_same = [], 0, 0
    for j, (x, y) in enumerate(zip(a, b), start=1):
        if j < first.get(x[0], 10 ** 9):
            if x != y:
                before.append(j)
        elif x != y:
            after_moved += 1
        else:
            after_same += 1
    return {"name": os.path.basename(path)[:-4], "before": before, "moved": after_moved, "same": after_same,
            "steps": (len(a), len(b))}


def hinge(args):
    out = [f"# Pushover study: the steps before the first hinge, two builds", "",
           f"A: {args.torvi_a}; B: {args.torvi_b}. Every input at the advised settings and at {TIGHT_TOLERANCE} m "
           f"with {TIGHT_ITERATIONS} iterations. A step before the first hinge of its head condition (the first "
           "step either build's report names) must be the same to the last digit of the plot file; the steps "
           "from the hinge on are counted.", ""]
    for tight in (False, True):
        rows = over_inputs(args, lambda p: hinge_one(args.torvi_a, args.torvi_b, p, tight))
        moved = [r for r in rows if r["before"]]
        recount = [r for r in rows if r["steps"][0] != r["steps"][1]]
        out += [f"## {'At ' + TIGHT_TOLERANCE + ' m' if tight else 'Advised settings'}", "",
                f"Steps before the first hinge that moved: {sum(len(r['before']) for r in moved)}, in "
                f"{len(moved)} inputs" + (": " + "; ".join(f"{r['name']} (steps {', '.join(map(str, r['before']))})"
                                                             for r in moved) if moved else "") + ".",
                f"Steps from the first hinge on: {sum(r['moved'] for r in rows)} moved, "
                f"{sum(r['same'] for r in rows)} the same.",
                "Inputs whose number of steps changed (A, B): " +
                ("; ".join(f"{r['name']} ({r['steps'][0]}, {r['steps'][1]})" for r in recount) or "none") + ".", ""]
    write_table(args.table, out, None)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="command", required=True)
    g = sub.add_parser("generate")
    g.add_argument("torvi")
    g.add_argument("--out", default=DEFAULT_INPUTS)
    g.add_argument("--jobs", type=int, default=4)
    g.add_argument("--extended", action="store_true")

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
    k = over_the_inputs("cases", DEFAULT_CASES, tight=True)
    k.add_argument("--fixed-ei", action="store_true", help="the piles at their sections' elastic stiffness")
    k.add_argument("--against", help="a second build whose advised runs are compared with TORVI's")
    over_the_inputs("balance", DEFAULT_BALANCE)
    over_the_inputs("spacing", DEFAULT_SPACING).add_argument("--only", nargs="*")
    over_the_inputs("cut", DEFAULT_CUT).add_argument("--only", nargs="*")
    f = over_the_inputs("refine", DEFAULT_REFINE)
    f.add_argument("--only", nargs="*")
    f.add_argument("--worst-of", default=DEFAULT_SPACING, help="the spacing table whose worst head conditions to take")
    f.add_argument("--count", type=int, default=10)
    h = sub.add_parser("hinge")
    h.add_argument("torvi_a")
    h.add_argument("torvi_b")
    h.add_argument("--inputs", default=DEFAULT_INPUTS)
    h.add_argument("--only", nargs="*")
    h.add_argument("--jobs", type=int, default=4)
    h.add_argument("--table", default=DEFAULT_HINGE)
    c = sub.add_parser("cost")
    c.add_argument("torvi_a")
    c.add_argument("torvi_b")
    c.add_argument("--inputs", default=DEFAULT_INPUTS)
    c.add_argument("--only", nargs="*")
    c.add_argument("--input", type=int, help="the number of the one input to run")
    c.add_argument("--points", type=int, help="steps per head condition")
    c.add_argument("--tight", action="store_true", help=f"{TIGHT_TOLERANCE} m and {TIGHT_ITERATIONS} iterations")
    c.add_argument("--repeat", type=int, default=1)
    c.add_argument("--table")
    c.add_argument("--instructions", action="store_true", help="count instructions (callgrind) in parallel")
    c.add_argument("--jobs", type=int, default=4)
    args = p.parse_args()
    {"generate": generate, "run": run, "stops": stops, "cases": cases, "balance": balance, "spacing": spacing,
     "refine": refine, "hinge": hinge, "cost": cost, "cut": cut}[args.command](args)


if __name__ == "__main__":
    main()

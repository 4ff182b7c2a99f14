#!/usr/bin/env python3
"""Writes cmake/engine_text_order.ld, the order in which the engine library
lays out the functions that runs execute.

    engine_text_order.py [TORVI]

The kernel maps a shared library's code a 64 KiB window at a time around each
page a run touches, so a run whose functions lie scattered among error paths
and unused options keeps nearly the whole library resident. Laid out
together, they keep a fraction of it.

Each bundled example (examples/*.txt) runs once under valgrind's callgrind,
with TORVI (a Release build of the host, the engine library beside it, built
with -DTORVI_TEXT_ORDER=OFF: callgrind names no function of a laid-out
library) or, by default, the current tree built so. The functions of the
engine library that any example executes come first, those that more
examples execute before those that fewer do, names in alphabetical order
within a count. Functions the list does not name follow in the link's order,
so a stale list costs only memory, never a wrong result; run this again
after a change that adds or renames many functions.
"""
import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUTPUT = os.path.join(ROOT, "cmake", "engine_text_order.ld")
LIBRARY = "libtorvi_engine.so"
# A line of callgrind_annotate: its count, its share, "???:" and the function
# (mangled, since valgrind ran with --demangle=no), then its object.
LINE = re.compile(r"^\s*[\d,]+ \([^)]*\)\s+\S*?:(\S+) \[(.*)\]$")


def build_current(work):
    folder = os.path.join(work, "build")
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-DCMAKE_BUILD_TYPE=Release",
                    "-DTORVI_BUILD_TESTS=OFF", "-DTORVI_TEXT_ORDER=OFF"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "-j4", "--target", "torvi"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(folder, "torvi")


def executed_functions(torvi, example, work):
    """The engine library's functions that one run of the example executes."""
    folder = tempfile.mkdtemp(dir=work)
    shutil.copy(example, os.path.join(folder, "in.txt"))
    profile = os.path.join(folder, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                    f"--callgrind-out-file={profile}", torvi, "in.txt"], cwd=folder,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    listing = subprocess.run(["callgrind_annotate", "--threshold=100", "--inclusive=no", profile],
                             capture_output=True, text=True, check=True).stdout
    names = set()
    for line in listing.splitlines():
        match = LINE.match(line)
        if match and os.path.basename(match.group(2)) == LIBRARY:
            # valgrind tells apart local functions of one name with 'N.
            name = re.sub(r"'\d+$", "", match.group(1))
            # Unnamed code and the static initialisers, which the linker
            # keeps together already, are left out.
            if not name.startswith(("0x", "_GLOBAL__sub_I_")):
                names.add(name)
    if not names:
        sys.exit(f"{example}: callgrind saw no function of {LIBRARY}")
    return names


def main():
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1].startswith("-")):
        sys.exit(__doc__)
    examples = sorted(glob.glob(os.path.join(ROOT, "examples", "*.txt")))
    with tempfile.TemporaryDirectory() as work:
        torvi = os.path.abspath(sys.argv[1]) if len(sys.argv) == 2 else build_current(work)
        sections = subprocess.run(["readelf", "-SW", os.path.join(os.path.dirname(torvi), LIBRARY)],
                                  capture_output=True, text=True, check=True).stdout
        if " .text.run " in sections:
            sys.exit(f"{torvi}: its engine is laid out already; build it with -DTORVI_TEXT_ORDER=OFF")
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            runs = list(pool.map(lambda e: executed_functions(torvi, e, work), examples))
    counts = collections.Counter(name for names in runs for name in names)
    order = sorted(counts, key=lambda name: (-counts[name], name))
    with open(OUTPUT, "w") as out:
        out.write("/* The engine's functions in the order of how many bundled examples execute\n"
                  "   them, written by benchmarks/engine_text_order.py; see there. */\n"
                  "SECTIONS\n{\n  .text.run :\n  {\n")
        for name in order:
            out.write(f"    *(.text.{name})\n")
        out.write("  }\n}\nINSERT BEFORE .text;\n")
    print(f"{os.path.relpath(OUTPUT, ROOT)}: {len(order)} functions from {len(examples)} examples")


if __name__ == "__main__":
    main()

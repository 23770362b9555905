#!/usr/bin/env python3
"""Opening and searching a large file in the real program, through a pty.

  tools/bench_big_file.py --varnelix build/rel/src/app/varnelix [--mib 100] [-n 3]

Uses the probe and the file generator of ../shared/perf (tui_probe.py,
make_bigfile.py): an 80x25 pseudo-terminal, TERM=xterm-256color, a file of
Latin and Cyrillic lines with unique first- and last-line markers. Each run:

  open      spawn `varnelix FILE` until the first line is on screen
  end       Enter (the greeting) and Ctrl+PgDn at once after that, until
            the last line is on screen (seconds from spawn)
  find      from the top, "Поиск..." with the last line's marker: seconds
            from the Enter in the find dialog until the last line shows
  miss      the same with a text that is not in the file, until
            "Искомая строка не найдена." shows (a search of the whole text)
  rss       peak resident memory at the end, MiB

Prints the median and min..max of each over the runs.
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

PERF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "perf")
sys.dont_write_bytecode = True
sys.path.insert(0, PERF)
from tui_probe import Probe, parse_keys  # noqa: E402  (re-executes under a python with pyte)
from make_bigfile import FIRST_MARKER, LAST_MARKER, generate  # noqa: E402

FIND_DIALOG = "Текст для поиска"
NOT_FOUND = "Искомая строка не найдена."


def search(p, text, until):
    """Opens the find dialog (Alt+П, П), types `text`, and returns the
    seconds from its Enter until `until` is on screen."""
    p.send(parse_keys("<M-g>"))
    p.wait("Поиск...", 10)
    p.send(parse_keys("g"))
    p.wait(FIND_DIALOG, 10)
    p.send(parse_keys(text))
    p.settle(100)
    start = time.perf_counter()
    p.send(parse_keys("<Enter>"))
    # The dialog closes, the search runs, and the next frame shows both.
    done = p.wait(FIND_DIALOG, 300, present=False)
    p.wait(until, 10)
    return done - start


def run_once(binary, path):
    p = Probe()
    try:
        p.spawn([binary, path])
        m = {"open": p.wait(FIRST_MARKER, 300) - p.t0}
        p.send(parse_keys("<Enter><C-PgDn>"))  # past the greeting, to the end
        m["end"] = p.wait(LAST_MARKER, 300) - p.t0
        p.send(parse_keys("<C-PgUp>"))
        p.wait(FIRST_MARKER, 60)
        p.settle(200)
        m["find"] = search(p, LAST_MARKER, LAST_MARKER)
        p.send(parse_keys("<C-PgUp>"))
        p.wait(FIRST_MARKER, 60)
        p.settle(200)
        m["miss"] = search(p, "NOT-IN-THE-FILE", NOT_FOUND)
        m["rss"] = p.vm("VmHWM") / 1024.0
        p.send(parse_keys("<Enter>"))
        p.settle(200)
        p.send(parse_keys("<F10>"))
        p.wait_exit(30)
        return m
    finally:
        p.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--varnelix", required=True)
    ap.add_argument("--mib", type=int, default=100)
    ap.add_argument("-n", "--runs", type=int, default=3)
    a = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="bench_big_file.") as tmp:
        path = os.path.join(tmp, "big.txt")
        size, lines = generate(path, a.mib)
        print("file: %d bytes, %d lines; %d runs; load %s" % (
            size, lines, a.runs, " ".join(open("/proc/loadavg").read().split()[:3])))
        runs = [run_once(os.path.abspath(a.varnelix), path) for _ in range(a.runs)]
    for key, label, fmt in (("open", "open: first screen, s", "%.3f"), ("end", "open + jump to end, s", "%.3f"),
                            ("find", "find the last line, s", "%.3f"), ("miss", "search with no match, s", "%.3f"),
                            ("rss", "peak RSS, MiB", "%.1f")):
        vals = [r[key] for r in runs]
        print("%-26s %s (%s..%s)" % (label, fmt % statistics.median(vals), fmt % min(vals), fmt % max(vals)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

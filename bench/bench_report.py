#!/usr/bin/env python3
"""Helpers of bench/run.sh (Python 3, standard library only).

  snapshot DIR              names, sizes and digests of the files under DIR
  outputs SNAPSHOT DIR      "size name" of each file new or changed since
  loop --runs N --warmup W --prepare CMD --json OUT CMD...
                            times commands where hyperfine is missing, and
                            writes its JSON layout
  stats JSON                "min median" of the first command, then of the
                            second, in seconds
  report RESULTS.tsv        the tables and the targets
"""
import argparse
import hashlib
import json
import os
import statistics
import subprocess
import sys
import time


def snapshot(folder):
    files = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                data = f.read()
            files[os.path.relpath(path, folder)] = [
                len(data), hashlib.sha1(data).hexdigest()]
    return files


def cmd_snapshot(args):
    json.dump(snapshot(args.dir), sys.stdout)


def cmd_outputs(args):
    with open(args.snapshot) as f:
        before = json.load(f)
    for name, (size, digest) in sorted(snapshot(args.dir).items()):
        if before.get(name, [None, None])[1] != digest:
            print(size, name)


def cmd_loop(args):
    results = []
    for command in args.commands:
        times = []
        for i in range(args.warmup + args.runs):
            subprocess.run(args.prepare, shell=True, check=True)
            start = time.perf_counter()
            subprocess.run(command, shell=True)
            if i >= args.warmup:
                times.append(time.perf_counter() - start)
        results.append(dict(command=command, times=times))
    with open(args.json, "w") as f:
        json.dump(dict(results=results), f)


def cmd_stats(args):
    with open(args.json) as f:
        results = json.load(f)["results"]
    values = []
    for r in results[:2]:
        values += [min(r["times"]), statistics.median(r["times"])]
    print(" ".join("%.6f" % v for v in values))


SCALE_NAMES = {"1/10": 0.1, "1/2": 0.5, "1": 1.0}
TITLES = {
    "main_T": "ZRKMain transaction run (last batch)",
    "main_F": "ZRKMain final run, published report",
    "prep": "ZRKPrep, every name by similarity",
    "util_1": "ZRKUtil option 1, all eight keys",
    "util_5": "ZRKUtil option 5, ID-1 duplicates",
    "util_6": "ZRKUtil option 6, consolidation",
    "web": "ZRKWeb, 120 periods of Masters into Web/",
}


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def cmd_report(args):
    rows = []
    with open(args.results) as f:
        for line in f:
            (scale, scenario, tmin, tmed, lmin, lmed, peak, ir, inb,
             outb) = line.rstrip("\n").split("\t")
            rows.append(dict(scale=scale, scenario=scenario, tmin=float(tmin),
                             tmed=float(tmed), lmin=float(lmin),
                             lmed=float(lmed), peak=number(peak),
                             ir=number(ir), inb=int(inb), outb=int(outb)))
    scales = []
    for r in rows:
        if r["scale"] not in scales:
            scales.append(r["scale"])
    scenarios = [s for s in TITLES if any(r["scenario"] == s for r in rows)]
    by = {(r["scenario"], r["scale"]): r for r in rows}

    print("Times over %s runs each (%s, pinned: %s), each run from a fresh "
          "copy of the pool." % (args.runs, args.timer, args.pin))
    print("Limit: one process that, as cat does, reads the run's input bytes "
          "into files of its")
    print("outputs' names and sizes (bench/copy_limit.cc); ratio = median / "
          "limit median.")
    print()
    header = ("%-7s %-5s %9s %9s %9s %7s %8s %10s %8s %8s" %
              ("run", "size", "min ms", "median ms", "limit ms", "ratio",
               "peak MB", "instr M", "in kB", "out kB"))
    print(header)
    print("-" * len(header))
    for s in scenarios:
        for sc in scales:
            r = by.get((s, sc))
            if not r:
                continue
            print("%-7s %-5s %9.1f %9.1f %9.2f %7.1f %8s %10s %8.0f %8.0f" % (
                s, sc, r["tmin"] * 1e3, r["tmed"] * 1e3, r["lmed"] * 1e3,
                r["tmed"] / r["lmed"] if r["lmed"] > 0 else 0,
                "%.1f" % (r["peak"] / 1024) if r["peak"] else "-",
                "%.1f" % (r["ir"] / 1e6) if r["ir"] else "-",
                r["inb"] / 1024, r["outb"] / 1024))
    print()
    for s in scenarios:
        print("  %-7s %s" % (s, TITLES[s]))

    if len(scales) > 1:
        print()
        print("Growth of the median time from one size to the next (the data "
              "grows by the size factor;")
        print("ZRKPrep's work is members x names, so it grows by its square):")
        steps = list(zip(scales, scales[1:]))
        print("%-7s " % "run" + " ".join("%14s" % ("%s->%s" % st)
                                         for st in steps))
        for s in scenarios:
            cells = []
            for a, b in steps:
                ra, rb = by.get((s, a)), by.get((s, b))
                cells.append("%14s" % ("x%.1f" % (rb["tmed"] / ra["tmed"])
                                       if ra and rb else "-"))
            print("%-7s " % s + " ".join(cells))
        print("%-7s " % "size" + " ".join(
            "%14s" % ("x%.1f" % (SCALE_NAMES.get(b, 0) /
                                 SCALE_NAMES.get(a, 1))
                      if a in SCALE_NAMES and b in SCALE_NAMES else "-")
            for a, b in steps))

    full = scales[-1]
    print()
    print("Targets at size %s:" % full)
    final = by.get(("main_F", full))
    if final:
        ratio = final["tmed"] / final["lmed"]
        print("  final run within 5x the copy limit (aim 3): %.1fx  %s" % (
            ratio, "met" if ratio <= 5 else "MISSED"))
    prep = by.get(("prep", full))
    if prep:
        print("  ZRKPrep under 0.5 s on one core: %.3f s  %s" % (
            prep["tmed"], "met" if prep["tmed"] < 0.5 else "MISSED"))
    web = by.get(("web", full))
    if web:
        ratio = web["tmed"] / web["lmed"]
        print("  ZRKWeb within 3x the copy limit (first goal): %.1fx  %s" % (
            ratio, "met" if ratio <= 3 else "MISSED"))
        print("  ZRKWeb well under a second on one core: %.3f s  %s" % (
            web["tmed"], "met" if web["tmed"] < 1 else "MISSED"))
    peaks = [(r["peak"], r["scenario"]) for r in rows
             if r["scale"] == full and r["peak"]]
    if peaks:
        top = max(peaks)
        print("  peak memory under 32 MB: highest %.1f MB (%s)  %s" % (
            top[0] / 1024, top[1], "met" if top[0] < 32 * 1024 else "MISSED"))


def main(argv):
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("snapshot")
    p.add_argument("dir")
    p.set_defaults(run=cmd_snapshot)
    p = sub.add_parser("outputs")
    p.add_argument("snapshot")
    p.add_argument("dir")
    p.set_defaults(run=cmd_outputs)
    p = sub.add_parser("loop")
    p.add_argument("--runs", type=int, default=10)
    p.add_argument("--warmup", type=int, default=2)
    p.add_argument("--prepare", required=True)
    p.add_argument("--json", required=True)
    p.add_argument("commands", nargs="+")
    p.set_defaults(run=cmd_loop)
    p = sub.add_parser("stats")
    p.add_argument("json")
    p.set_defaults(run=cmd_stats)
    p = sub.add_parser("report")
    p.add_argument("results")
    p.add_argument("--timer", default="hyperfine")
    p.add_argument("--runs", default="?")
    p.add_argument("--pin", default="none")
    p.set_defaults(run=cmd_report)
    args = parser.parse_args(argv)
    args.run(args)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Lays out the benchmark table from the "row" lines that the benchmarks print.

Usage: table.py LOG OUT [--compare OLD]

LOG holds everything bench/run.sh printed; its tab-separated lines
    row  figure  unit  median  best  reference  reference-median  ratio-median  ratio-best  target
become one table, printed and written to OUT. A target "<= N" or ">= N" holds
the median ratio, "< N unit" the median figure. With --compare, the median
ratio of the same figure in OLD (an earlier OUT) stands in a last column.
"""
import re
import sys


def rows_of(path):
    rows = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if parts[0] == "row" and len(parts) == 10:
                rows.append(parts[1:])
    return rows


def met(row):
    _, _, median, _, _, _, ratio, _, target = row
    m = re.fullmatch(r"(<=|>=|<|>)\s*([\d.]+)\s*(\S*)", target)
    if not m:
        return "-"
    op, limit, unit = m.group(1), float(m.group(2)), m.group(3)
    value = float(median) if unit else float(ratio)
    ok = {"<=": value <= limit, ">=": value >= limit, "<": value < limit, ">": value > limit}[op]
    return "yes" if ok else "NO"


def old_ratios(path):
    ratios = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = [p.strip() for p in line.split("|")]
            if len(parts) > 8 and parts[1] and parts[1] != "figure" and not set(parts[1]) <= set("-"):
                ratios[parts[1]] = parts[7]
    return ratios


def main():
    args = sys.argv[1:]
    old = None
    if "--compare" in args:
        i = args.index("--compare")
        old = old_ratios(args[i + 1])
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    log, out = args
    head = ["figure", "median", "best", "unit", "reference", "ref. median", "ratio median", "ratio best",
            "target", "met"]
    if old is not None:
        head.append("before")
    lines = []
    for r in rows_of(log):
        figure, unit, median, best, reference, ref_median, ratio, ratio_best, target = r
        x = lambda v: v if v == "-" else v + "x"
        cells = [figure, median, best, unit, reference, ref_median, x(ratio), x(ratio_best), target, met(r)]
        if old is not None:
            cells.append(old.get(figure, "-"))
        lines.append(cells)
    widths = [max(len(h), *(len(c[i]) for c in lines)) if lines else len(h) for i, h in enumerate(head)]

    def fmt(cells):
        return "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"

    text = [fmt(head), "|" + "|".join("-" * (w + 2) for w in widths) + "|"] + [fmt(c) for c in lines]
    result = "\n".join(text) + "\n"
    sys.stdout.write(result)
    with open(out, "w", encoding="utf-8") as f:
        f.write(result)


if __name__ == "__main__":
    main()

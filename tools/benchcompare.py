#!/usr/bin/env python3
"""Compares Google Benchmark JSON outputs of two builds, counter by counter.

    tools/benchcompare.py A1.json [A2.json ...] -- B1.json [B2.json ...]

For every benchmark and counter it prints the median over A's files, the median over B's files
and the ratio B / A.
"""
import json
import statistics
import sys


def load(paths):
    values = {}
    for path in paths:
        with open(path) as f:
            for run in json.load(f).get("benchmarks", []):
                for key, value in run.items():
                    if isinstance(value, (int, float)) and key not in ("iterations", "repetitions",
                                                                        "repetition_index", "threads",
                                                                        "family_index",
                                                                        "per_family_instance_index"):
                        values.setdefault((run["name"], key), []).append(float(value))
    return {key: statistics.median(v) for key, v in values.items()}


def main():
    args = sys.argv[1:]
    if "--" not in args or args.index("--") == 0 or args.index("--") == len(args) - 1:
        print("usage: benchcompare.py A.json [...] -- B.json [...]", file=sys.stderr)
        return 2
    cut = args.index("--")
    try:
        a, b = load(args[:cut]), load(args[cut + 1:])
    except (OSError, ValueError, KeyError) as error:
        print(f"benchcompare.py: {error}", file=sys.stderr)
        return 2
    print("| benchmark | counter | A | B | B / A |")
    print("|---|---|---|---|---|")
    for key in sorted(set(a) & set(b)):
        ratio = f"{b[key] / a[key]:.2f}" if a[key] else "-"
        print(f"| {key[0]} | {key[1]} | {a[key]:.4g} | {b[key]:.4g} | {ratio} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())

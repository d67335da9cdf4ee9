#!/usr/bin/env python3
"""The headless game under node against the native one: the same seed, level and clock give
the same trace, line for line, but for the finger's positions (the float trigonometry of the
two C libraries differs in the last bit, and so does when the finger is said to have moved).

    headless_trace.py NATIVE_BIN NODE_JS [SEED...]
"""
import json
import os
import subprocess
import sys
import tempfile


def trace(command, path):
    subprocess.run(command + ["--headless", "--levels", "1", "--now", "2027-03-01T10:00", "--trace", path],
                   check=True, stdout=subprocess.DEVNULL)
    with open(path, encoding="utf-8") as f:
        lines = [json.loads(line) for line in f]
    return lines


def without_fingers(lines):
    return [line for line in lines if line.get("ev") != "finger"]


def main():
    native, node_js, *seeds = sys.argv[1:]
    node = ["node"]
    if subprocess.run(["node", "--no-experimental-fetch", "-e", "0"], stderr=subprocess.DEVNULL).returncode == 0:
        node.append("--no-experimental-fetch")
    passed = failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        for seed in seeds or ["1", "7"]:
            a = trace([native, "--seed", seed], os.path.join(scratch, f"native-{seed}.jsonl"))
            b = trace(node + [node_js, "--seed", seed], os.path.join(scratch, f"node-{seed}.jsonl"))
            fingers = sum(1 for line in a if line.get("ev") == "finger")
            a, b = without_fingers(a), without_fingers(b)
            parted = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), None)
            if parted is None and len(a) == len(b) and fingers > 0:
                passed += 1
                print(f"seed {seed}: {len(a)} lines alike ({fingers} finger lines left out)")
            else:
                failed += 1
                where = parted if parted is not None else min(len(a), len(b))
                print(f"seed {seed}: the traces part at line {where}:\n  native {a[where] if where < len(a) else '-'}"
                      f"\n  node   {b[where] if where < len(b) else '-'}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The game killed (SIGKILL) at many points of a headless run, then started again on the same data
folder: the store must pass SQLite's integrity check and hold every level the killed run had won
(the trace says so: a level is saved before "level_won" is written, and each trace line is written
whole). The kill points are counted in trace lines, not in seconds, so a busy machine changes
nothing but the wall time.

usage: kill_and_restart.py HOOPRUN_BINARY
"""
import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KILL_AFTER_LINES = [1, 5, 20, 60, 150, 300, 500, 780, 790, 795, 800, 1200, 1620, 1640, 2000, 2600, 3200]


def trace_lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def run_until_killed(binary, data, trace, seed, lines):
    cmd = [binary, "--headless", "--autopilot", "--seed", str(seed), "--levels", "40",
           "--data-dir", data, "--trace", trace]
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    while proc.poll() is None and len(trace_lines(trace)) < lines:
        time.sleep(0.005)
    if proc.poll() is None:
        proc.send_signal(signal.SIGKILL)
    proc.wait()
    return proc.stderr.read().decode(errors="replace")


def stored_level(store):
    # Read-write, as the game opens it: a kill in the middle of a save leaves a hot journal, which
    # SQLite rolls back on the first read.
    db = sqlite3.connect(store)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        row = db.execute("SELECT int_value FROM prefs WHERE key = 'level'").fetchone()
    finally:
        db.close()
    return check, (row[0] if row else 1)


def main():
    binary = sys.argv[1]
    failures = []
    for point, lines in enumerate(KILL_AFTER_LINES):
        with tempfile.TemporaryDirectory(prefix="hooprun-kill-") as folder:
            data = os.path.join(folder, "data")
            trace = os.path.join(folder, "trace.jsonl")
            stderr = run_until_killed(binary, data, trace, 100 + point, lines)
            events = []
            for number, line in enumerate(trace_lines(trace), 1):
                try:
                    events.append(json.loads(line))
                except json.JSONDecodeError:
                    failures.append(f"kill after {lines} lines: trace line {number} does not parse: {line!r}")
            won = [e["level"] for e in events if e.get("ev") == "level_won"]
            store = os.path.join(data, "prefs.sqlite")
            if not os.path.exists(store):
                continue  # killed before the store was made: nothing was saved
            check, level = stored_level(store)
            if check != "ok":
                failures.append(f"kill after {lines} lines: integrity_check says {check}")
            if won and level < max(won) + 1:
                failures.append(f"kill after {lines} lines: level {max(won)} was won, the store holds {level}")
            again = subprocess.run([binary, "--headless", "--autopilot", "--seed", "1", "--frames", "30",
                                    "--data-dir", data], capture_output=True, text=True, timeout=300)
            if again.returncode != 0 or "moved" in again.stderr or "damaged" in again.stderr:
                failures.append(f"kill after {lines} lines: the restart said {again.returncode} "
                                f"{again.stderr.strip()!r} (first run: {stderr.strip()!r})")
            if any(name.startswith("prefs.sqlite.damaged") for name in os.listdir(data)):
                failures.append(f"kill after {lines} lines: a store was set aside")
    for failure in failures:
        print(failure)
    print(f"{len(KILL_AFTER_LINES)} kills, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Soak test: many headless level attempts in parallel over seeds, cohorts, challenges, skins, start
levels, the bots (smart, random, and idle: one that presses Play and never touches the run) and
frame times (the fixed step, or as uneven as a busy window's) and services (offline, or the desktop's
sponsor cards, revives and skips), each checked for crashes, sanitizer reports and the trace's
invariants.

    tools/soak.py [--attempts 10000] [--jobs N] [--binary build-asan/app/hooprun] [--seed 1]

Invariants of every run's trace:
- times never go back;
- no count or score is negative;
- every game that starts is finished (a win, a loss or a challenge's end) before the next one;
- every attempt ends within ATTEMPT_SECONDS game seconds of setting off (of its revive, after one);
- the level rises only after a win, by one, and never falls;
- the score never falls within an attempt;
- the summary line agrees with the trace (attempts, wins, losses; a revive goes on with its attempt and
  the skip offer's video turns its loss into a win).
Exit status 0 when nothing broke, 1 otherwise.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

COHORTS = ["", "Skip boss level", "New obstacles", "Levels countdown"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer")
LEVELS_PER_RUN = 4
# A whole level, ten platforms with their swoops and the mid-level screen, takes the bots 90 game
# seconds at the most; a run that stalls never ends.
ATTEMPT_SECONDS = 180
BOTS = ["smart"] * 11 + ["random"] * 5 + ["idle"] * 4


def plan(rng, index):
    challenge = rng.randrange(16) if rng.random() < 0.2 else None
    args = ["--headless", "--seed", str(rng.randrange(1 << 31)),
            "--autopilot=" + rng.choice(BOTS),
            "--frame-times", rng.choice(["fixed", "varied"]),
            "--levels", str(LEVELS_PER_RUN), "--skin", str(rng.randrange(7)),
            "--start-level", str(rng.choice([1, 2, 3, 5, 9, 10, 12, 19, 20, 30, 33, 99, 100]))]
    if rng.random() < 0.3:
        # The sponsor cards, revives by video or by a life, and the skip offer's video.
        args += ["--services", "desktop", "--now", "2027-03-01T10:00"]
    cohort = rng.choice(COHORTS)
    if cohort:
        args += ["--cohort", cohort]
    if challenge is not None:
        args += ["--challenge", str(challenge)]
    return index, args


COUNTS = ("score", "balls", "snakes", "total", "platform", "level", "current", "max", "index")


def check_trace(events, summary, challenge_run, cohort):
    """The broken invariants of one run's trace, as lines of text."""
    broken = []
    last_t = None
    attempt_from = None  # line of the open attempt's start, if any
    attempt_t = None  # its time
    score = None
    level = None
    last_won = False
    ended = won = 0
    challenge_outcome = None  # the open challenge attempt's: None, "lost" or "won"
    lost_open = False  # the last level attempt was lost, and a revive or the skip may yet undo that

    def close_challenge():
        nonlocal ended, won, challenge_outcome
        if challenge_outcome is not None:
            ended += 1
            won += challenge_outcome == "won"
        challenge_outcome = None

    for number, e in enumerate(events, 1):
        ev, t = e.get("ev"), e.get("t")
        if last_t is not None and t < last_t:
            broken.append(f"line {number}: time went back from {last_t} to {t}")
        last_t = t
        for key in COUNTS:
            value = e.get(key)
            if isinstance(value, (int, float)) and not isinstance(value, bool) and value < 0:
                broken.append(f"line {number}: {ev}.{key} is negative ({value})")
        if ev == "state" and e.get("to") == "Starting":
            if attempt_from is not None:
                broken.append(f"line {number}: an attempt started before the one of line {attempt_from} ended")
            attempt_from, attempt_t, score = number, t, None
            if challenge_run:
                close_challenge()
        elif ev == "state" and e.get("to") in ("Ended", "Won") and attempt_from is not None:
            attempt_from = None
        if attempt_from is not None and t - attempt_t > ATTEMPT_SECONDS:
            broken.append(f"line {attempt_from}: the attempt did not end within {ATTEMPT_SECONDS} game seconds")
            attempt_from = None
        if challenge_run and ev == "challenge_won":
            challenge_outcome = "won"
        elif challenge_run and ev == "challenge_lost" and challenge_outcome is None:
            challenge_outcome = "lost"
        elif not challenge_run and ev == "game_finished":
            last_won = bool(e.get("complete"))
            if last_won and lost_open:
                ended -= 1  # the skip offer's video won the level the attempt had lost
            ended += 1
            won += last_won
            lost_open = not last_won
        elif not challenge_run and ev == "revive" and lost_open:
            ended -= 1  # the lost attempt goes on
            lost_open = False
        if ev == "game_started":
            lost_open = False
            # In the "Levels countdown" cohort the menu closes a block of 100 levels by moving on by one.
            skip = cohort == "Levels countdown" and level is not None and (level + 1) % 100 == 0
            highest = level + (2 if skip and last_won else 1) if level is not None else None
            if level is not None and (e["level"] < level or e["level"] > highest):
                broken.append(f"line {number}: level {e['level']} after {level}")
            elif level is not None and e["level"] > level and not last_won:
                broken.append(f"line {number}: the level rose to {e['level']} without a win")
            level = e["level"]
        # A challenge's counter may be the snake's size, which falls as balls are lost.
        if "score" in e and attempt_from is not None and not challenge_run and ev != "level_end":
            if score is not None and e["score"] < score:
                broken.append(f"line {number}: the score fell from {score} to {e['score']} within an attempt")
            score = e["score"]
    if challenge_run:
        close_challenge()
    if attempt_from is not None:
        broken.append(f"line {attempt_from}: the last attempt never ended")
    if summary is not None:
        for key, value in (("attempts", ended), ("wins", won), ("losses", ended - won)):
            if summary.get(key) != value:
                broken.append(f"the summary says {key} {summary.get(key)}, the trace {value}")
    return broken


def run_one(binary, work, item):
    index, args = item
    trace = os.path.join(work, f"trace-{index}.jsonl")
    data = os.path.join(work, f"data-{index}")
    cmd = [binary, *args, "--trace", trace, "--data-dir", data]
    # The sanitizer options tools/test.sh uses, for the reason it gives.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0", SDL_AUDIODRIVER="dummy")
    proc = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=1800)
    problems = []
    if proc.returncode != 0:
        problems.append(("crash", f"exit {proc.returncode}: {proc.stderr.strip()[-400:]}"))
    if any(mark in proc.stderr for mark in SANITIZER_MARKS):
        problems.append(("sanitizer", proc.stderr.strip()[-800:]))
    summary = None
    try:
        summary = json.loads(proc.stdout.strip().splitlines()[-1])
    except (IndexError, json.JSONDecodeError):
        problems.append(("invariant", "no summary line"))
    events = []
    try:
        with open(trace, encoding="utf-8") as f:
            events = [json.loads(line) for line in f]
    except (OSError, json.JSONDecodeError) as error:
        problems.append(("invariant", f"trace unreadable: {error}"))
    cohort = args[args.index("--cohort") + 1] if "--cohort" in args else ""
    for broken in check_trace(events, summary, "--challenge" in args, cohort):
        problems.append(("invariant", broken))
    attempts = summary.get("attempts", 0) if summary else 0
    for path in (trace,):
        if os.path.exists(path) and not problems:
            os.remove(path)
    return index, args, attempts, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--attempts", type=int, default=10000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--binary", default=None)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    binary = options.binary or next(
        (p for p in (os.path.join(root, "build-asan/app/hooprun"), os.path.join(root, "build/app/hooprun"))
         if os.path.exists(p)), None)
    if not binary:
        print("soak.py: no build found; build with tools/build.sh sanitize or pass --binary", file=sys.stderr)
        return 2
    rng = random.Random(options.seed)
    started = time.monotonic()
    totals = {"crash": 0, "sanitizer": 0, "invariant": 0}
    attempts = runs = 0
    with tempfile.TemporaryDirectory(prefix="hooprun-soak-") as work, \
            ThreadPoolExecutor(max_workers=options.jobs) as pool:
        # A run can end before its levels are all played (a challenge is one attempt), so runs are
        # added until the attempts reach the number asked for.
        while attempts < options.attempts:
            batch = (options.attempts - attempts + LEVELS_PER_RUN - 1) // LEVELS_PER_RUN
            first, runs = runs, runs + batch
            for done, (index, args, count, problems) in enumerate(
                    pool.map(lambda item: run_one(binary, work, item),
                             (plan(rng, i) for i in range(first, runs))), 1):
                attempts += count
                if done % max(1, batch // 10) == 0 and done < batch:  # a long soak says how far it is
                    print(f"{first + done}/{runs} runs, {attempts} attempts, {time.monotonic() - started:.0f} s",
                          file=sys.stderr, flush=True)
                for kind, text in problems:
                    totals[kind] += 1
                    print(f"run {index} ({' '.join(args)}): {kind}: {text}")
    wall = time.monotonic() - started
    print(f"{runs} runs, {attempts} level attempts with {binary} on {options.jobs} workers in {wall:.0f} s: "
          f"{totals['crash']} crashes, {totals['sanitizer']} sanitizer reports, "
          f"{totals['invariant']} broken invariants")
    return 0 if not any(totals.values()) else 1


if __name__ == "__main__":
    sys.exit(main())

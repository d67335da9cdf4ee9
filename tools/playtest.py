#!/usr/bin/env python3
"""Plays headless levels with the bot over many seeds and prints a table of how they went.

    tools/playtest.py [--bin build/app/hooprun] [--seeds 20] [--levels 1 5 10 30] [--autopilot smart]
                      [--jobs N]

For each level and seed it runs one attempt from a fresh data folder and reads the trace:
win or loss, final score, and the balls that reached the boss ring. The runs go in parallel, one
per core unless --jobs says otherwise; the table ends with the wall time of the whole play and
the game's own speed (game seconds over the runs' wall seconds, the median of the runs).
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def play(binary, level, seed, autopilot):
    with tempfile.TemporaryDirectory() as data:
        trace = os.path.join(data, "trace.jsonl")
        done = subprocess.run([binary, "--headless", f"--autopilot={autopilot}", "--levels", "1",
                               "--start-level", str(level), "--seed", str(seed), "--data-dir", data,
                               "--trace", trace],
                              check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        summary = json.loads(done.stdout.strip().splitlines()[-1])
        won, score, boss_balls, on_boss = False, 0, 0, False
        with open(trace) as lines:
            for line in lines:
                event = json.loads(line)
                name = event["ev"]
                if name == "platform_built":
                    on_boss = event["ring"] == "boss"
                elif name == "ball_in" and on_boss:
                    boss_balls += 1
                elif name == "level_won":
                    won, score = True, event["score"]
                elif name == "run_lost":
                    score = event["score"]
        speed = summary["game_seconds"] / max(summary["wall_seconds"], 1e-3)
        return won, score, boss_balls, speed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default="build/app/hooprun")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--levels", type=int, nargs="+", default=[1, 5, 10, 30])
    parser.add_argument("--autopilot", default="smart")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    if args.seeds < 1 or args.jobs < 1:
        parser.error("--seeds and --jobs must be at least 1")
    # Play a copy, so that rebuilding the game meanwhile does not pull it away.
    with tempfile.TemporaryDirectory() as scratch:
        binary = shutil.copy(args.bin, os.path.join(scratch, "hooprun"))
        table(binary, args)


def table(binary, args):
    start = time.monotonic()
    runs = [(level, seed) for level in args.levels for seed in range(1, args.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {run: pool.submit(play, binary, run[0], run[1], args.autopilot) for run in runs}
        results = {run: future.result() for run, future in futures.items()}
    wall = time.monotonic() - start

    print("| autopilot | level | runs | win rate | mean score | mean balls into the boss ring | speed |")
    print("|---|---|---|---|---|---|---|")
    for level in args.levels:
        rows = [results[(level, seed)] for seed in range(1, args.seeds + 1)]
        wins = sum(1 for r in rows if r[0])
        print(f"| {args.autopilot} | {level} | {len(rows)} | {wins / len(rows):.0%} | "
              f"{statistics.mean(r[1] for r in rows):.1f} | {statistics.mean(r[2] for r in rows):.1f} | "
              f"{statistics.median(r[3] for r in rows):.0f}x |")
    print(f"\n{len(runs)} runs on {args.jobs} parallel jobs in {wall:.1f} s wall time")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Plays headless levels with the bot over many seeds and prints a table of how they went.

    tools/playtest.py [--bin build/app/hooprun] [--seeds 20] [--levels 1 5 10 30] [--autopilot smart]

For each level and seed it runs one attempt from a fresh data folder and reads the trace:
win or loss, final score, and the balls that reached the boss ring.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile


def play(binary, level, seed, autopilot):
    with tempfile.TemporaryDirectory() as data:
        trace = os.path.join(data, "trace.jsonl")
        subprocess.run([binary, "--headless", f"--autopilot={autopilot}", "--levels", "1", "--start-level", str(level),
                        "--seed", str(seed), "--data-dir", data, "--trace", trace],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
        return won, score, boss_balls


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default="build/app/hooprun")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--levels", type=int, nargs="+", default=[1, 5, 10, 30])
    parser.add_argument("--autopilot", default="smart")
    args = parser.parse_args()
    # Play a copy, so that rebuilding the game meanwhile does not pull it away.
    with tempfile.TemporaryDirectory() as scratch:
        binary = shutil.copy(args.bin, os.path.join(scratch, "hooprun"))
        table(binary, args)


def table(binary, args):
    print(f"| autopilot | level | runs | win rate | mean score | mean balls into the boss ring |")
    print(f"|---|---|---|---|---|---|")
    for level in args.levels:
        results = [play(binary, level, seed, args.autopilot) for seed in range(1, args.seeds + 1)]
        wins = sum(1 for r in results if r[0])
        print(f"| {args.autopilot} | {level} | {len(results)} | {wins / len(results):.0%} | "
              f"{statistics.mean(r[1] for r in results):.1f} | {statistics.mean(r[2] for r in results):.1f} |")


if __name__ == "__main__":
    main()

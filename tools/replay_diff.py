#!/usr/bin/env python3
"""Plays one recording headless with two builds and prints the first frame where they disagree.

    tools/replay_diff.py RECORDING OLD_HOOPRUN NEW_HOOPRUN

Each build replays the recording with a trace. The game's own lines of every frame are lined up
(a trace's check line closes its frame), and the first frame whose lines differ is printed with
the first differing line of each build. A build that parts from the recording stops there; its
trace still counts up to that frame. Exit status: 0 the builds agree, 1 they disagree, 2 a build
could not replay the recording at all.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

# What says how a run was fed, or which build ran it: not what the game did.
NOT_COMPARED = {"app_start", "recording", "playback", "frame_time", "finger", "screen_size", "window", "check",
                "recording_end"}


def replay(binary, recording, folder, name):
    trace = os.path.join(folder, name + ".jsonl")
    run = subprocess.run([binary, "--headless", "--replay", recording, "--trace", trace],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode == 2 or not os.path.exists(trace):
        print(f"replay_diff: {binary} cannot replay {recording}: {run.stderr.strip()}", file=sys.stderr)
        sys.exit(2)
    return trace, run.returncode == 1


def frames_of(trace):
    """The game's lines of each frame, in frame order: a list of (frame, [lines])."""
    frames, pending = [], []
    with open(trace) as lines:
        for text in lines:
            line = json.loads(text)
            event = line.get("ev")
            if event == "check":
                frames.append((line["f"], pending))
                pending = []
            elif event not in NOT_COMPARED:
                pending.append(text.rstrip("\n"))
    if pending:
        frames.append(("end", pending))
    return frames


def first_disagreement(old, new):
    """(frame, old line, new line) of the first frame whose lines differ; None when all agree."""
    old_frames, new_frames = dict(old), dict(new)
    order = sorted({f for f, _ in old + new if f != "end"}) + ["end"]
    for frame in order:
        a, b = old_frames.get(frame, []), new_frames.get(frame, [])
        if a != b:
            for x, y in zip(a + ["(nothing)"] * len(b), b + ["(nothing)"] * len(a)):
                if x != y:
                    return frame, x, y
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recording")
    parser.add_argument("old")
    parser.add_argument("new")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        old_trace, old_parted = replay(args.old, args.recording, folder, "old")
        new_trace, new_parted = replay(args.new, args.recording, folder, "new")
        old, new = frames_of(old_trace), frames_of(new_trace)
    found = first_disagreement(old, new)
    for binary, parted in ((args.old, old_parted), (args.new, new_parted)):
        if parted:
            print(f"{binary} parts from the recording (see its --replay message)")
    if found is None:
        last = max((f for f, _ in old if f != "end"), default=-1)
        print(f"the builds agree on every frame (through frame {last})")
        return 0
    frame, a, b = found
    print(f"the builds first disagree at frame {frame}")
    print(f"  old: {a}")
    print(f"  new: {b}")
    return 1


if __name__ == "__main__":
    sys.exit(main())

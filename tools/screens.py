#!/usr/bin/env python3
"""Draws every screen of the game at several window shapes and languages into one folder, with an
index page that shows them side by side, so that a reviewer sees the whole game at a glance.

    tools/screens.py [--bin build/app/hooprun] [--out build/screens] [--jobs N]
                     [--only NAME ...] [--lang en de ...] [--shape 9:16 ...]

Each picture is one windowed run through SDL's offscreen driver on a data folder of its own, at a
fixed clock and seed, so two runs of the same build draw the same pictures. Most states start from
a store where today's reward is already claimed (a short headless bot run makes it), so the screen
asked for is not hidden under the reward calendar. The exit status is 0 when every picture was
drawn, 1 when one failed (its run's last line of stderr is printed), 2 for a bad argument.
"""
import argparse
import concurrent.futures
import html
import os
import shutil
import subprocess
import sys
import tempfile

# The clock every run starts at; the store's reward was claimed five minutes earlier.
NOW = "2027-03-01T10:05"
CLAIMED_AT = "2027-03-01T10:00"

# Window shapes in screen points: a common phone, a tall phone, a tablet.
SHAPES = {"9:16": (540, 960), "9:19.5": (400, 866), "3:4": (768, 1024)}
LANGUAGES = {"en": "English", "de": "Deutsch"}

# name: (what it shows, the store it starts from, the game's arguments).
# Stores: "fresh" (a first start), "claimed" (today's reward taken), "won" (level 5 to play next).
STATES = {
    "first-start": ("A first start: the reward calendar over the menu", "fresh", ["--frames", "40"]),
    "menu": ("The menu", "claimed", ["--frames", "40"]),
    "menu-later-level": ("The menu on level 5", "won", ["--frames", "40"]),
    "settings": ("Settings", "claimed", ["--show", "settings", "--frames", "40"]),
    "skins": ("Skins", "claimed", ["--show", "skins", "--frames", "40"]),
    "backgrounds": ("Backdrops", "claimed", ["--show", "backgrounds", "--frames", "40"]),
    "challenges": ("Challenges", "claimed", ["--show", "challenges", "--frames", "40"]),
    "challenge-popup": ("A challenge's pop-up", "claimed",
                        ["--show", "challenges", "--challenge", "7", "--frames", "40"]),
    "daily": ("The reward calendar, opened from the menu", "claimed", ["--show", "daily", "--frames", "40"]),
    "lives": ("Lives", "claimed", ["--show", "lives", "--frames", "40"]),
    "buy-lives": ("Buying lives (sandbox store)", "claimed",
                  ["--show", "buy-lives", "--services", "desktop", "--frames", "40"]),
    "pause": ("A run paused", "claimed", ["--show", "pause", "--frames", "40"]),
    "quit": ("The back key on the menu: quit or stay", "claimed", ["--show", "quit", "--frames", "40"]),
    "lost": ("A lost run: the end screen with the revive offer", "claimed",
             ["--show", "lost", "--services", "desktop", "--frames", "120"]),
    "won": ("A won level: the menu with the run's summary", "claimed", ["--show", "won", "--frames", "150"]),
    "midgame": ("The mid-level offer: go on, or a video for five more balls", "claimed",
                ["--show", "midgame", "--services", "desktop", "--frames", "40"]),
    "level-start": ("A level just set off (the bot steers)", "claimed",
                    ["--autopilot", "--seed", "1", "--frames", "150"]),
    "level-middle": ("Mid-level", "claimed", ["--autopilot", "--seed", "1", "--frames", "700"]),
    "level-ring": ("At a ring", "claimed", ["--autopilot", "--seed", "1", "--frames", "1300"]),
    "dev-panel": ("The developers' tuning panel", "claimed", ["--dev", "--show", "dev", "--frames", "40"]),
}


def run(command, env, cwd):
    return subprocess.run(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True, errors="replace", timeout=600)


def base_env(language):
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", LANGUAGE=language)
    return env


def make_store(binary, kind, folder):
    """A data folder in the given state, made by the game itself."""
    if kind == "fresh":
        os.makedirs(folder, exist_ok=True)
        return None
    args = [binary, "--headless", "--services", "desktop", "--now", CLAIMED_AT, "--data-dir", folder,
            "--frames", "60"]
    if kind == "won":
        args += ["--start-level", "5"]
    done = run(args, base_env("en"), folder if os.path.isdir(folder) else None)
    return None if done.returncode == 0 else f"making the '{kind}' store: {last_line(done.stderr)}"


def last_line(text):
    lines = [line for line in text.splitlines() if line.strip()]
    return lines[-1] if lines else "(nothing on stderr)"


def draw(binary, stores, scratch, out, state, language, shape):
    _, kind, args = STATES[state]
    width, height = SHAPES[shape]
    folder = os.path.join(scratch, f"{state}-{language}-{shape.replace(':', '_')}")
    shutil.copytree(stores[kind], folder)
    picture = os.path.join(out, picture_name(state, language, shape))
    command = [binary, "--data-dir", folder, "--now", NOW, "--window", f"{width}x{height}",
               "--screenshot", picture] + args
    done = run(command, base_env(language), folder)
    if done.returncode < 0:
        # A run killed by a signal is said and drawn once more, so one crash shows without
        # hiding the other pictures; a second death fails the picture.
        print(f"screens: {state} ({language}, {shape}) died by signal {-done.returncode}; drawing it again",
              file=sys.stderr)
        shutil.rmtree(folder)
        shutil.copytree(stores[kind], folder)
        done = run(command, base_env(language), folder)
    if done.returncode != 0 or not os.path.isfile(picture):
        return f"{state} ({language}, {shape}): exit {done.returncode}: {last_line(done.stderr)}"
    return None


def picture_name(state, language, shape):
    return f"{state}.{language}.{shape.replace(':', '_')}.png"


def write_index(out, states, languages, shapes):
    rows = []
    for state in states:
        cells = []
        for language in languages:
            for shape in shapes:
                name = picture_name(state, language, shape)
                label = f"{LANGUAGES[language]}, {shape}"
                cells.append(f'<figure><a href="{name}"><img src="{name}" alt="{html.escape(label)}" '
                             f'loading="lazy"></a><figcaption>{html.escape(label)}</figcaption></figure>')
        rows.append(f'<section id="{state}"><h2>{html.escape(STATES[state][0])} '
                    f'<small>({state})</small></h2><div class="row">{"".join(cells)}</div></section>')
    contents = "".join(f'<a href="#{s}">{html.escape(s)}</a> ' for s in states)
    page = f"""<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Hoop Run: every screen</title>
<style>
body {{ font-family: sans-serif; background: #20232a; color: #eee; margin: 1em; }}
a {{ color: #9cf; }}
.row {{ display: flex; gap: 12px; align-items: flex-end; overflow-x: auto; }}
figure {{ margin: 0; text-align: center; }}
img {{ height: 420px; border: 1px solid #555; }}
figcaption {{ font-size: 12px; color: #bbb; }}
</style></head><body>
<h1>Hoop Run: every screen</h1>
<p>Clock {NOW}; each picture is a windowed run through the offscreen driver. {contents}</p>
{"".join(rows)}
</body></html>
"""
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as index:
        index.write(page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/app/hooprun")
    parser.add_argument("--out", default="build/screens")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", nargs="+", choices=sorted(STATES), help="draw only these states")
    parser.add_argument("--lang", nargs="+", choices=sorted(LANGUAGES), default=list(LANGUAGES))
    parser.add_argument("--shape", nargs="+", choices=list(SHAPES), default=list(SHAPES))
    args = parser.parse_args()
    if args.jobs < 1:
        parser.error("--jobs must be at least 1")
    if not os.access(args.bin, os.X_OK):
        parser.error(f"no game at '{args.bin}' (build it with tools/build.sh)")
    states = args.only or list(STATES)
    # Each run plays in a folder of its own, so the pictures' folder is named in full.
    args.out = os.path.abspath(args.out)
    os.makedirs(args.out, exist_ok=True)
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        # The game in place: it finds its fonts and catalogues beside itself.
        binary = os.path.abspath(args.bin)
        stores = {}
        for kind in sorted({STATES[s][1] for s in states}):
            stores[kind] = os.path.join(scratch, "store-" + kind)
            problem = make_store(binary, kind, stores[kind])
            if problem:
                failures.append(problem)
        if not failures:
            with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
                jobs = [pool.submit(draw, binary, stores, scratch, args.out, state, language, shape)
                        for state in states for language in args.lang for shape in args.shape]
                failures += [problem for job in jobs if (problem := job.result())]
    write_index(args.out, states, args.lang, args.shape)
    for problem in failures:
        print("screens:", problem, file=sys.stderr)
    count = len(states) * len(args.lang) * len(args.shape)
    print(f"screens: {count - len(failures)} of {count} pictures in {os.path.join(args.out, 'index.html')}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

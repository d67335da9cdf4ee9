#!/usr/bin/env python3
"""tools/replay_diff.py finds the first frame where two builds' replays disagree.

    replay_diff_test.py SOURCE_DIR HOOPRUN

The second "build" is the real one behind a wrapper that changes one game line of its trace at a
known frame, as a changed game would; the first is the real one as it is.
"""
import json
import os
import stat
import subprocess
import sys
import tempfile

source, hooprun = sys.argv[1], sys.argv[2]
tool = os.path.join(source, "tools", "replay_diff.py")

WRAPPER = """#!/usr/bin/env python3
import json, subprocess, sys
args = sys.argv[1:]
status = subprocess.run([{hooprun!r}] + args).returncode
trace = args[args.index("--trace") + 1]
lines = open(trace).read().splitlines()
pending, changed = [], False
for i, text in enumerate(lines):
    line = json.loads(text)
    if line["ev"] == "check":
        if not changed and line["f"] >= {frame} and pending:
            game = json.loads(lines[pending[0]])
            game["changed"] = True
            lines[pending[0]] = json.dumps(game)
            changed = True
            print(line["f"], file=open({mark!r}, "w"))
        pending = []
    elif line["ev"] not in ("finger", "frame_time", "screen_size", "window", "app_start", "recording", "playback"):
        pending.append(i)
open(trace, "w").write("\\n".join(lines) + "\\n")
sys.exit(status)
"""


def run(*args):
    return subprocess.run([sys.executable, tool, *args], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as folder:
    recording = os.path.join(folder, "run.jsonl")
    subprocess.run([hooprun, "--headless", "--autopilot", "--seed", "12", "--frames", "900", "--data-dir",
                    os.path.join(folder, "data"), "--record", recording], check=True, stdout=subprocess.DEVNULL)
    mark = os.path.join(folder, "changed-frame")
    wrapper = os.path.join(folder, "changed-hooprun")
    with open(wrapper, "w") as out:
        out.write(WRAPPER.format(hooprun=hooprun, frame=500, mark=mark))
    os.chmod(wrapper, os.stat(wrapper).st_mode | stat.S_IEXEC)

    same = run(recording, hooprun, hooprun)
    assert same.returncode == 0, same.stdout + same.stderr
    assert "agree" in same.stdout, same.stdout

    differ = run(recording, hooprun, wrapper)
    assert differ.returncode == 1, differ.stdout + differ.stderr
    frame = open(mark).read().strip()
    assert f"first disagree at frame {frame}\n" in differ.stdout, (frame, differ.stdout)
    assert '"changed": true' in differ.stdout, differ.stdout

    broken = os.path.join(folder, "broken.jsonl")
    open(broken, "w").write("not a recording\n")
    refused = run(broken, hooprun, hooprun)
    assert refused.returncode == 2 and "cannot replay" in refused.stderr, refused.stderr
print("replay_diff: ok")

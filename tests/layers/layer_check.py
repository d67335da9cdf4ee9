#!/usr/bin/env python3
"""Shows that the layers hold: a planted upward include fails the include check, and a planted
upward call, its include removed and its declaration written by hand, fails to link.

  layer_check.py include SOURCE_ROOT
      Runs include_order.py on a small tree: the real table and build files, and one planted
      header per case. The clean tree must pass; each planted include must fail, naming its file
      and line; each allowed one must pass. So must a folder's test executable linked to a game
      library above it.
  layer_check.py call BUILD_DIR
      Builds tests/layers/PlantedUpwardCall.cpp in the real build twice: linked with ui it must
      link; linked as core is, it must fail with an undefined reference to the ui function.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent

# (folder, planted file, include, must fail)
INCLUDE_CASES = [
    ("core", "Planted.h", "ui/ProgressBar.h", True),  # up the layers
    ("snake", "Planted.cpp", "level/Obstacle.h", True),  # up by one
    ("ui", "Planted.h", "snake/Player.h", True),  # beside: ui may not use snake
    ("audio", "Planted.h", "core/GameStats.h", True),  # beside: audio uses nothing of core
    ("level", "Planted.h", "snake/Player.h", False),  # down: allowed
    ("game", "Planted.cpp", "ui/UI.h", False),
    ("core", "Planted.h", "engine/scene/Scene.h", False),
]

# (a hooprun_test_module line of tests/CMakeLists.txt as built, the same line planted, must fail)
TEST_LINK_CASES = [
    ("snake_tests snake hooprun_snake", "snake_tests snake hooprun_game", True),  # the whole game
    ("ui_tests ui hooprun_ui", "ui_tests ui hooprun_ui hooprun_snake", True),  # beside
    ("level_tests level hooprun_level", "level_tests level hooprun_core", True),  # not its own folder
    ("level_tests level hooprun_level", "level_tests level hooprun_level hooprun_snake", False),  # below
]


def run_include_check(root):
    return subprocess.run(
        [sys.executable, str(HERE / "include_order.py"), str(root)], capture_output=True, text=True
    )


def small_tree(source, into):
    (into / "docs").mkdir(parents=True)
    shutil.copy(source / "docs" / "ARCHITECTURE.md", into / "docs")
    shutil.copy(source / "CMakeLists.txt", into)
    for cmake in source.glob("*/CMakeLists.txt"):
        (into / cmake.parent.name).mkdir(exist_ok=True)
        shutil.copy(cmake, into / cmake.parent.name)
    for folder in ("core", "audio", "services", "snake", "level", "ui", "game", "app"):
        (into / folder).mkdir(exist_ok=True)


def check_includes(source):
    faults = []
    with tempfile.TemporaryDirectory() as temp:
        root = pathlib.Path(temp) / "tree"
        small_tree(source, root)
        clean = run_include_check(root)
        if clean.returncode != 0:
            return [f"the clean tree fails the include check:\n{clean.stderr}"]
        for folder, name, include, must_fail in INCLUDE_CASES:
            planted = root / folder / name
            planted.write_text(f"#pragma once\n\n#include \"{include}\"\n", encoding="utf-8")
            result = run_include_check(root)
            planted.unlink()
            where = f"{folder}/{name}:3: includes {include.split('/')[0]}/"
            if must_fail and (result.returncode != 1 or where not in result.stderr):
                faults.append(f"{folder}/ including {include} was not caught at {where}:\n{result.stderr}")
            if not must_fail and result.returncode != 0:
                faults.append(f"{folder}/ including {include} was refused:\n{result.stderr}")
        tests_cmake = root / "tests" / "CMakeLists.txt"
        built = tests_cmake.read_text(encoding="utf-8")
        for line, planted_line, must_fail in TEST_LINK_CASES:
            line, planted_line = f"hooprun_test_module({line})", f"hooprun_test_module({planted_line})"
            if line not in built:
                faults.append(f"tests/CMakeLists.txt has no line {line!r} to plant a link in")
                continue
            tests_cmake.write_text(built.replace(line, planted_line), encoding="utf-8")
            result = run_include_check(root)
            tests_cmake.write_text(built, encoding="utf-8")
            name = planted_line.split("(")[1].split()[0]
            if must_fail and (result.returncode != 1 or f"tests/CMakeLists.txt: {name}" not in result.stderr):
                faults.append(f"{planted_line} was not caught:\n{result.stderr}")
            if not must_fail and result.returncode != 0:
                faults.append(f"{planted_line} was refused:\n{result.stderr}")
    return faults


def build(build_dir, target):
    return subprocess.run(
        ["cmake", "--build", str(build_dir), "--target", target], capture_output=True, text=True
    )


def check_call(build_dir):
    allowed = build(build_dir, "layers_planted_call_with_ui")
    if allowed.returncode != 0:
        return [f"the planted call does not link even with ui:\n{allowed.stdout}{allowed.stderr}"]
    refused = build(build_dir, "layers_planted_call_core_only")
    output = refused.stdout + refused.stderr
    if refused.returncode == 0:
        return ["a core unit calling into ui linked against core's libraries"]
    if "undefined reference" not in output or "ToCurrency" not in output:
        return [f"the planted call failed, but not for the missing ui function:\n{output}"]
    return []


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("include", "call"):
        print(__doc__, file=sys.stderr)
        return 2
    where = pathlib.Path(sys.argv[2])
    faults = check_includes(where) if sys.argv[1] == "include" else check_call(where)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

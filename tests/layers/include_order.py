#!/usr/bin/env python3
"""Fails when a game folder includes a header of a folder it may not use.

Who may use whom is read from docs/ARCHITECTURE.md's table (each row names a folder and the
folders it may use), so the document and the check cannot drift apart. Each wrong include is
reported as FILE:LINE with the include and what the folder may use. The build's libraries are held
to the same table: every `hooprun_layer(folder USES ...)` line must name exactly its row's folders,
and a folder's test executable (`hooprun_test_module(name folder ...)` in tests/CMakeLists.txt)
must link that folder's library and no game library its row does not name. The table itself must
have no cycle.
"""
import pathlib
import re
import sys

# Folders with code that are not game layers: the engine below them all, the tests and the
# benchmarks above them all.
OUTSIDE_THE_GAME = {"engine", "tests", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
ROW = re.compile(r"^\|\s*`([a-z]+)/`\s*\|.*\|([^|]*)\|\s*$")
USED = re.compile(r"`([a-z]+)`")
TEST_MODULE = re.compile(r"^\s*hooprun_test_module\(\s*(\w+)\s+([a-z/]+)([^)]*)\)", re.MULTILINE)
LAYER = re.compile(r"^\s*hooprun_layer\(\s*([a-z]+)(?:\s+USES\s+([a-z\s]+))?\)", re.MULTILINE)


def read_table(doc):
    """{folder: set of folders it may use}, the engine left out."""
    uses = {}
    for line in doc.read_text(encoding="utf-8").splitlines():
        match = ROW.match(line)
        if match:
            uses[match.group(1)] = {name for name in USED.findall(match.group(2)) if name != "engine"}
    return uses


def table_faults(uses):
    faults = [
        f"docs/ARCHITECTURE.md: {folder}/ may use {used}/, which has no row"
        for folder, used_set in sorted(uses.items())
        for used in sorted(used_set)
        if used not in uses
    ]
    # A cycle: a folder that reaches itself through the folders it may use.
    for start in sorted(uses):
        seen, stack = set(), list(uses[start])
        while stack:
            folder = stack.pop()
            if folder == start:
                faults.append(f"docs/ARCHITECTURE.md: {start}/ may use itself through the folders it uses")
                break
            if folder not in seen:
                seen.add(folder)
                stack.extend(uses.get(folder, ()))
    return faults


def include_faults(root, uses):
    faults = []
    for folder in sorted(uses):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target in uses and target != folder and target not in uses[folder]:
                    allowed = ", ".join(sorted(uses[folder])) or "nothing but the engine"
                    faults.append(
                        f"{path.relative_to(root)}:{number}: includes {target}/ from {folder}/, "
                        f"which may use {allowed}"
                    )
    return faults


def build_faults(root, uses):
    """The hooprun_layer lines of the build against the table."""
    declared = {}
    for cmake in [root / "CMakeLists.txt", *sorted(root.glob("*/CMakeLists.txt"))]:
        for match in LAYER.finditer(cmake.read_text(encoding="utf-8")):
            declared[match.group(1)] = (cmake.relative_to(root), set((match.group(2) or "").split()))
    faults = []
    for folder, used in sorted(uses.items()):
        if folder not in declared:
            faults.append(f"no hooprun_layer({folder} ...) line in the build for the table's {folder}/")
            continue
        where, linked = declared[folder]
        if linked != used:
            faults.append(
                f"{where}: hooprun_layer({folder}) uses {', '.join(sorted(linked)) or 'nothing'}, "
                f"the table lets it use {', '.join(sorted(used)) or 'nothing'}"
            )
    faults += [f"{declared[f][0]}: hooprun_layer({f}) has no row in the table" for f in sorted(declared) if f not in uses]
    return faults


def test_link_faults(root, uses):
    """The game folders' test executables against the table: their tests link what the folder may."""
    cmake = root / "tests" / "CMakeLists.txt"
    if not cmake.is_file():
        return []
    faults = []
    for match in TEST_MODULE.finditer(cmake.read_text(encoding="utf-8")):
        name, folder, rest = match.groups()
        if folder not in uses:
            continue
        linked = {word[len("hooprun_"):] for word in rest.split() if word.startswith("hooprun_")}
        where = f"{cmake.relative_to(root)}: {name}"
        if folder not in linked:
            faults.append(f"{where} does not link hooprun_{folder}, the library of the folder it tests")
        for library in sorted(linked):
            if library in uses and library != folder and library not in uses[folder]:
                allowed = ", ".join(sorted(uses[folder])) or "nothing but the engine"
                faults.append(
                    f"{where} links hooprun_{library}; {folder}/'s tests link {folder} and what it "
                    f"may use ({allowed}), and tests that need more belong in tests/game/"
                )
    return faults


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    uses = read_table(root / "docs" / "ARCHITECTURE.md")
    if len(uses) < 2:
        print(f"{root / 'docs' / 'ARCHITECTURE.md'}: no layer table found", file=sys.stderr)
        return 2
    missing = [folder for folder in uses if not (root / folder).is_dir()]
    if missing:
        print(f"docs/ARCHITECTURE.md names folders that do not exist: {', '.join(missing)}", file=sys.stderr)
        return 2
    unlisted = [
        folder.name
        for folder in sorted(root.iterdir())
        if folder.is_dir()
        and folder.name not in uses
        and folder.name not in OUTSIDE_THE_GAME
        and not folder.name.startswith((".", "build"))
        and any(path.suffix in (".h", ".cpp") for path in folder.rglob("*"))
    ]
    if unlisted:
        print(f"code folders missing from docs/ARCHITECTURE.md's layer table: {', '.join(unlisted)}", file=sys.stderr)
        return 1
    faults = table_faults(uses) + include_faults(root, uses) + build_faults(root, uses)
    faults += test_link_faults(root, uses)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

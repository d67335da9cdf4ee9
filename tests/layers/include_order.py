#!/usr/bin/env python3
"""Fails when a game folder includes a header of a folder above it.

The order is read from docs/ARCHITECTURE.md's table (the `#` column ranks the folders, bottom
first), so the document and the check cannot drift apart. Each wrong include is reported as
FILE:LINE with the include and both folders' ranks.
"""
import pathlib
import re
import sys

# Folders with code that are not game layers: the engine below them all, the tests and the
# benchmarks above them all.
OUTSIDE_THE_GAME = {"engine", "tests", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([a-z]+)/`\s*\|")


def read_order(doc):
    ranks = {}
    for line in doc.read_text(encoding="utf-8").splitlines():
        match = ROW.match(line)
        if match:
            ranks[match.group(2)] = int(match.group(1))
    return ranks


def check(root, ranks):
    faults = []
    for folder, rank in sorted(ranks.items(), key=lambda item: item[1]):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target in ranks and target != folder and ranks[target] >= rank:
                    faults.append(
                        f"{path.relative_to(root)}:{number}: includes {target}/ "
                        f"(layer {ranks[target]}) from {folder}/ (layer {rank}): "
                        f"a folder may include only folders below it"
                    )
    return faults


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    ranks = read_order(root / "docs" / "ARCHITECTURE.md")
    if len(ranks) < 2:
        print(f"{root / 'docs' / 'ARCHITECTURE.md'}: no layer table found", file=sys.stderr)
        return 2
    missing = [folder for folder in ranks if not (root / folder).is_dir()]
    if missing:
        print(f"docs/ARCHITECTURE.md names folders that do not exist: {', '.join(missing)}", file=sys.stderr)
        return 2
    unlisted = [
        folder.name
        for folder in sorted(root.iterdir())
        if folder.is_dir()
        and folder.name not in ranks
        and folder.name not in OUTSIDE_THE_GAME
        and not folder.name.startswith((".", "build"))
        and any(path.suffix in (".h", ".cpp") for path in folder.rglob("*"))
    ]
    if unlisted:
        print(f"code folders missing from docs/ARCHITECTURE.md's layer table: {', '.join(unlisted)}", file=sys.stderr)
        return 1
    faults = check(root, ranks)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that no folder of src/ includes a header of a folder above it.

Usage: check_layers.py [SRC_DIR]   (default: the src/ folder beside scripts/)

Every folder belongs to one layer; a file may include headers of its own
layer or of a lower one. A folder that has no layer is an error too, so a new
folder is placed on purpose. Exit status 0 when the tree keeps the layers,
1 with one line per offending include otherwise.
"""

import pathlib
import re
import sys

# The allowed order, lowest first. A folder's layer is that of its longest
# listed prefix, so "platform" (the contracts) and "platform/qt" differ.
LAYERS = [
    ["model"],
    ["hydraulics", "projectfile"],
    ["gvf"],
    ["calculation", "insight", "solve", "watersurface", "platform"],
    ["tables", "plots"],
    ["printing"],
    ["platform/qt", "platform/widgets"],
    ["input", "shell", "tables/windows", "plots/windows"],
    ["app", "cli", "draw", "python"],
]

LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(relative_path):
    parts = pathlib.PurePosixPath(relative_path).parent.parts
    for length in range(len(parts), 0, -1):
        prefix = "/".join(parts[:length])
        if prefix in LEVEL:
            return prefix, LEVEL[prefix]
    return None, None


def check(src):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        folder, level = layer_of(relative)
        if folder is None:
            faults.append(f"{relative}: its folder has no layer in scripts/check_layers.py")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if not (src / target).is_file():
                continue  # a generated or test-side header: not part of the layers
            target_folder, target_level = layer_of(target)
            if target_level is not None and target_level > level:
                faults.append(
                    f"{relative}:{number}: {folder} includes {target} of the higher layer {target_folder}"
                )
    return faults


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "src"
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    if not src.is_dir():
        print(f"check_layers.py: {src}: not a folder", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

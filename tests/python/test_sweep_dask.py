"""The Dask sweep example on a two-worker LocalCluster: every combination
and flow has its row, with the numbers of calculating the scaled copy here."""

import csv
import os
import pathlib
import subprocess
import sys

import fluvix

EXAMPLES = pathlib.Path(os.environ["FLUVIX_EXAMPLES"])
SCRIPT = EXAMPLES / "python" / "sweep_dask.py"


def test_sweep_on_two_workers(tmp_path):
    projects = [EXAMPLES / "spillway-chute.fvx", EXAMPLES / "mill-race-floodplain.fvx"]
    out = tmp_path / "sweep.csv"
    subprocess.run(
        [sys.executable, SCRIPT, *projects, "--workers", "2",
         "--roughness", "0.8,1.25", "--slope", "1,0", "-o", out],
        check=True,
    )
    with open(out, newline="") as f:
        rows = list(csv.DictReader(f))
    expected = []
    for path in projects:
        for roughness in (0.8, 1.25):
            for slope in (1.0, 0.0):
                project = fluvix.read_project(path)
                for name in ("left_rough", "main_rough", "right_rough"):
                    setattr(project, name, getattr(project, name) * roughness)
                project.channel_slope *= slope
                key = (path.stem, roughness, slope)
                if slope == 0:
                    # A slope of 0 leaves its box empty: the project is refused.
                    expected.append((*key, "", "Entry for Channel Slope is not a number"))
                    continue
                for p in fluvix.calculate(project).profiles:
                    numbers = (p["discharge"], p["normal_depth"], p["critical_depth"],
                               p["ws_elev"][0], p["ws_elev"][-1], p["station"][-1])
                    expected.append((*key, p["profile_type"], *numbers, ""))
    got = []
    for row in rows:
        key = (row["Project"], float(row["RoughnessFactor"]), float(row["SlopeFactor"]))
        if row["Error"]:
            got.append((*key, row["ProfileType"], row["Error"]))
            continue
        numbers = tuple(float(row[c]) for c in ("Discharge", "NormalDepth", "CriticalDepth",
                                                "DownstreamWSElev", "UpstreamWSElev", "CurveLength"))
        got.append((*key, row["ProfileType"], *numbers, row["Error"]))
    assert got == expected

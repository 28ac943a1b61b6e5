"""The Dask sweep example on a two-worker LocalCluster gives, project by
project, the rows of fluvix-cli sweep with the same factors."""

import csv
import io
import os
import pathlib
import subprocess
import sys

CLI = os.environ["FLUVIX_CLI"]
EXAMPLES = pathlib.Path(os.environ["FLUVIX_EXAMPLES"])
SCRIPT = EXAMPLES / "python" / "sweep_dask.py"
TEXT = {"Project", "ProfileType", "Error"}


def rows(text):
    """The rows with every number as a float, so 20 and 20.0 compare equal."""
    return [
        {k: v if k in TEXT or v == "" else float(v) for k, v in row.items()}
        for row in csv.DictReader(io.StringIO(text, newline=""))
    ]


def test_sweep_on_two_workers_equals_the_cli_sweep(tmp_path):
    projects = [EXAMPLES / "spillway-chute.fvx", EXAMPLES / "mill-race-floodplain.fvx"]
    roughness, slope = "0.8,1.25", "1,0"
    out = tmp_path / "sweep.csv"
    subprocess.run(
        [sys.executable, SCRIPT, *projects, "--workers", "2",
         "--roughness", roughness, "--slope", slope, "-o", out],
        check=True,
    )
    table = rows(out.read_text())
    for project in projects:
        cli = subprocess.run(
            [CLI, "sweep", project, "--scale", f"roughness={roughness}",
             "--scale", f"slope={slope}", "--csv"],
            capture_output=True, text=True,
        ).stdout
        want = rows(cli)
        # A slope of 0 is refused: those copies give error rows.
        assert sum(bool(row["Error"]) for row in want) == 2
        got = [
            {k: v for k, v in row.items() if k != "Project"}
            for row in table
            if row["Project"] == project.stem
        ]
        assert got == want

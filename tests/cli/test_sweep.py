"""fluvix-cli sweep --csv read back with Python's csv module: the very rows
and doubles of sweep --json, error rows included."""

import csv
import io
import json
import os
import pathlib
import subprocess

CLI = os.environ["FLUVIX_CLI"]
PROJECT = pathlib.Path(os.environ["FLUVIX_EXAMPLES"], "natural-river-reach.fvx")
SCALES = ["--scale", "roughness=0.75,0,1.5", "--scale", "discharge=0.5,2"]
RESULTS = [
    "Flow",
    "Discharge",
    "NormalDepth",
    "CriticalDepth",
    "ProfileType",
    "DownstreamWSElev",
    "UpstreamWSElev",
    "CurveLength",
    "Error",
]


def sweep(*form):
    done = subprocess.run([CLI, "sweep", PROJECT, *SCALES, *form], capture_output=True)
    assert done.returncode == 1  # roughness 0 cannot be calculated
    return done.stdout.decode("ascii")


def test_csv_rows_are_the_json_rows():
    text = sweep("--csv")
    assert "\r" not in text
    reader = csv.DictReader(io.StringIO(text, newline=""))
    assert reader.fieldnames == ["roughness", "discharge", *RESULTS]
    rows = list(reader)
    records = [json.loads(line) for line in sweep("--json").splitlines()]
    assert len(rows) == len(records)
    errors = 0
    for row, record in zip(rows, records):
        for name, value in record.items():
            if isinstance(value, str):
                assert row[name] == value, name
            else:
                assert float(row[name]) == value, name
        # An error row leaves every result empty but its message.
        if "Error" in record:
            errors += 1
            assert row["roughness"] == "0"
            assert all(row[name] == "" for name in RESULTS[:-1])
        else:
            assert row["Error"] == ""
    assert errors == 2


def test_text_has_a_row_for_each_csv_row():
    text = sweep().splitlines()
    assert text[0].split() == ["roughness", "discharge", *RESULTS[:-1]]
    assert len(text) == len(sweep("--csv").splitlines())
    assert sum("Error: Entry for" in line for line in text) == 2

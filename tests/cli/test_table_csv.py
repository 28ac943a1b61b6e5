"""The CSV tables of fluvix-cli read back with Python's csv module to the
very doubles of the JSON report."""

import csv
import io
import json
import os
import pathlib
import subprocess

import pytest

CLI = os.environ["FLUVIX_CLI"]
PROJECTS = sorted(
    list(pathlib.Path(os.environ["FLUVIX_TEST_DATA"], "acceptance").glob("[!e]*.fvx"))
    + list(pathlib.Path(os.environ["FLUVIX_EXAMPLES"]).glob("*.fvx"))
)


def run(*args):
    return subprocess.run([CLI, *map(str, args)], capture_output=True, check=True).stdout


def read_csv(data):
    text = data.decode("ascii")
    assert "\r" not in text
    return list(csv.DictReader(io.StringIO(text, newline="")))


@pytest.mark.parametrize("project", PROJECTS, ids=lambda p: p.stem)
def test_rating_csv_holds_the_report_numbers(project):
    report = json.loads(run("calc", project, "--json"))
    rows = read_csv(run("rating", project, "--csv"))
    assert len(rows) == len(report["RatingTable"])
    for got, want in zip(rows, report["RatingTable"]):
        assert set(got) == set(want) | {"WSElev"}
        for name, value in want.items():
            assert float(got[name]) == value, name
        assert float(got["WSElev"]) == report["DatumElev"] + want["Depth"]


@pytest.mark.parametrize("project", PROJECTS, ids=lambda p: p.stem)
def test_profiles_csv_holds_the_report_numbers(project):
    report = json.loads(run("calc", project, "--json"))
    rows = read_csv(run("profiles", project, "--csv"))
    expected = [
        (flow, sta, elev)
        for flow in report["Profiles"]
        for sta, elev in zip(flow["ProfileSta"], flow["ProfileWSElev"])
    ]
    assert len(rows) == len(expected)
    for got, (flow, sta, elev) in zip(rows, expected):
        assert int(got["Flow"]) == flow["Flow"]
        assert got["ProfileType"] == flow["ProfileType"]
        for name in ("Discharge", "TailwaterElev", "NormalDepth", "CriticalDepth"):
            assert float(got[name]) == flow[name], name
        assert (float(got["ProfileSta"]), float(got["ProfileWSElev"])) == (sta, elev)


def test_csv_refuses_carriage_returns():
    done = subprocess.run([CLI, "rating", PROJECTS[0], "--csv", "--cr"], capture_output=True)
    assert done.returncode == 2
    assert done.stdout == b""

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


def summary_tables(data):
    """The tables of summary --csv, each a list of dicts by its header row."""
    text = data.decode("ascii")
    assert "\r" not in text
    tables, rows = [], []
    for row in csv.reader(io.StringIO(text, newline="")):
        if row:
            rows.append(row)
        else:
            tables.append(rows)
            rows = []
    tables.append(rows)
    return [[dict(zip(t[0], row)) for row in t[1:]] for t in tables], [t[0] for t in tables]


def flat(prefix, obj):
    """The JSON object's scalars by their dotted paths, lists left out."""
    out = {}
    for name, value in obj.items():
        if isinstance(value, dict):
            out.update(flat(prefix + name + ".", value))
        elif not isinstance(value, list):
            out[prefix + name] = value
    return out


def same(text, value):
    if value is None:
        return text == ""
    if isinstance(value, bool):
        return text == ("true" if value else "false")
    if isinstance(value, str):
        return text == value
    return float(text) == value and (not isinstance(value, int) or text == str(value))


@pytest.mark.parametrize("project", PROJECTS, ids=lambda p: p.stem)
def test_summary_csv_holds_the_json_summary(project):
    summary = json.loads(run("summary", project, "--json"))
    tables, headers = summary_tables(run("summary", project, "--csv"))
    flows, roots, minima, reference, rating, checks, capacity = tables
    assert headers[1:4] == [
        ["Flow", "CriticalDepths.Depth", "CriticalDepths.Kind"],
        ["Flow", "EnergyMinima.Depth", "EnergyMinima.SpecificEnergy"],
        ["Flow", "Curve.ReferenceDepths"],
    ]
    assert headers[5] == ["FromDepth", "ToDepth", "Kind"]
    assert headers[0][0] == "Flow" and len(set(headers[0])) == len(headers[0])
    assert len(flows) == len(summary["Flows"])
    expected_roots, expected_minima, expected_reference = [], [], []
    for number, (got, want) in enumerate(zip(flows, summary["Flows"]), start=1):
        assert int(got["Flow"]) == number
        scalars = flat("", want)
        # A flow without a curve or a jump still has their columns, empty.
        assert set(scalars) - {"Curve", "Jump"} <= set(headers[0])
        for name in headers[0][1:]:
            value = scalars.get(name) if want[name.split(".")[0]] is not None else None
            assert same(got[name], value), (number, name, got[name], value)
        expected_roots += [(number, r["Depth"], r["Kind"]) for r in want["CriticalDepths"]]
        expected_minima += [(number, m["Depth"], m["SpecificEnergy"]) for m in want["EnergyMinima"]]
        if want["Curve"]:
            expected_reference += [(number, d) for d in want["Curve"]["ReferenceDepths"]]
    assert [(int(r["Flow"]), float(r["CriticalDepths.Depth"]), r["CriticalDepths.Kind"])
            for r in roots] == expected_roots
    assert [
        (int(m["Flow"]), float(m["EnergyMinima.Depth"]), float(m["EnergyMinima.SpecificEnergy"]))
        for m in minima
    ] == expected_minima
    assert [(int(r["Flow"]), float(r["Curve.ReferenceDepths"])) for r in reference] == (
        expected_reference
    )
    assert len(rating) == len(summary["RatingRows"])
    for got, want in zip(rating, summary["RatingRows"]):
        assert {name: float(text) for name, text in got.items()} == want
    assert [(float(c["FromDepth"]), float(c["ToDepth"]), c["Kind"]) for c in checks] == [
        (c["FromDepth"], c["ToDepth"], c["Kind"]) for c in summary["RatingChecks"]
    ]
    assert len(capacity) == 1
    assert capacity[0].keys() == flat("Capacity.", summary["Capacity"]).keys()
    for name, value in flat("Capacity.", summary["Capacity"]).items():
        assert same(capacity[0][name], value), (name, capacity[0][name], value)

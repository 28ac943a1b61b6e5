"""US customary projects through fluvix-cli: convert there and back, and
calc --json in the project's units."""

import json
import os
import pathlib
import subprocess

import pytest

CLI = os.environ["FLUVIX_CLI"]
ACCEPTANCE = pathlib.Path(os.environ["FLUVIX_TEST_DATA"], "acceptance")
PROJECTS = sorted(ACCEPTANCE.glob("[!e]*.fvx"))


def run(*args):
    return subprocess.run([CLI, *map(str, args)], capture_output=True, check=True).stdout


def numbers(path):
    text = pathlib.Path(path).read_text()
    fields = [f for line in text.splitlines() for f in line.split(",")]
    return [float(f) for f in fields if f and f[0] in "-.0123456789"]


@pytest.mark.parametrize("project", PROJECTS, ids=lambda p: p.stem)
def test_converting_there_and_back_keeps_every_value(project, tmp_path):
    us, back = tmp_path / "us.fvx", tmp_path / "back.fvx"
    run("convert", project, "--units", "us", "-o", us)
    assert us.read_bytes().endswith(b"\r\nUnits,US\r\n")
    run("convert", us, "--units", "si", "-o", back)
    assert b"Units" not in back.read_bytes()
    original, returned = numbers(project), numbers(back)
    assert len(returned) == len(original)
    for a, b in zip(original, returned):
        assert abs(a - b) <= 1e-12 * abs(a)


def test_a_us_report_names_its_units_first_and_an_si_one_not(tmp_path):
    project = ACCEPTANCE / "rect_floodplain_manning.fvx"
    us = tmp_path / "us.fvx"
    run("convert", project, "--units", "us", "-o", us)
    report = json.loads(run("calc", us, "--json"))
    assert list(report)[0] == "Units" and report["Units"] == "US"
    assert list(json.loads(run("calc", project, "--json")))[0] == "Shape"
    flow = report["Profiles"][0]
    assert flow["Discharge"] == pytest.approx(25 / 0.3048**3, rel=1e-12)


def test_a_us_summary_names_its_units_first_and_an_si_one_not(tmp_path):
    project = ACCEPTANCE / "rect_floodplain_manning.fvx"
    us = tmp_path / "us.fvx"
    run("convert", project, "--units", "us", "-o", us)
    summary = json.loads(run("summary", us, "--json"))
    assert list(summary) == ["Units", "Flows", "RatingRows", "RatingChecks", "Capacity"]
    assert summary["Units"] == "US"
    # Inside the report the summary leaves the units to the report's own key.
    assert list(json.loads(run("calc", us, "--json", "--summary"))["Summary"]) == list(summary)[1:]
    assert list(json.loads(run("summary", project, "--json")))[0] == "Flows"


def test_a_us_profile_names_its_units_first_and_gives_feet(tmp_path):
    project = ACCEPTANCE / "rect_floodplain_manning.fvx"
    us = tmp_path / "us.fvx"
    run("convert", project, "--units", "us", "-o", us)
    in_feet = json.loads(run("profile", us, "--json"))
    in_metres = json.loads(run("profile", project, "--json"))
    assert list(in_feet)[0] == "Units" and in_feet["Units"] == "US"
    assert list(in_metres)[0] == "Flow"
    assert list(in_feet)[1:] == list(in_metres)
    assert in_feet["Length"] == pytest.approx(in_metres["Length"] / 0.3048, rel=1e-9)


def test_convert_refuses_what_it_cannot_do(tmp_path):
    project = ACCEPTANCE / "rect_floodplain_manning.fvx"
    for args, status in (
        (["convert", project, "-o", tmp_path / "x.fvx"], 2),
        (["convert", project, "--units", "imperial", "-o", tmp_path / "x.fvx"], 2),
        (["convert", project, "--units", "us"], 2),
        (["convert", ACCEPTANCE / "err_cut_short.fvx", "--units", "us", "-o", tmp_path / "x.fvx"], 1),
        (["convert", project, "--units", "us", "-o", tmp_path / "no" / "x.fvx"], 1),
    ):
        done = subprocess.run([CLI, *map(str, args)], capture_output=True)
        assert done.returncode == status, args
        assert done.stderr and not done.stdout
    assert not (tmp_path / "x.fvx").exists()

"""fluvix.profile against fluvix-cli profile: the same JSON to the byte, the
columns as NumPy arrays of the same numbers, the same refusals."""

import json
import os
import pathlib
import subprocess

import numpy
import pytest

import fluvix

CLI = os.environ["FLUVIX_CLI"]
EXAMPLES = pathlib.Path(os.environ["FLUVIX_EXAMPLES"])
MILL_RACE = EXAMPLES / "mill-race-floodplain.fvx"

COLUMNS = {
    "station": "Station",
    "depth": "Depth",
    "ws_elev": "WSElev",
    "velocity": "Velocity",
    "specific_energy": "SpecificEnergy",
    "friction_slope": "FrictionSlope",
    "energy_elev": "EnergyElev",
}


def cli(*args):
    return subprocess.run([CLI, "profile", *map(str, args)], capture_output=True, text=True)


@pytest.mark.parametrize(
    "options, kwargs",
    [
        ((), {}),
        (("--flow", 2), {"flow": 2}),
        (("--control-depth", 0.2, "--length", 30), {"control_depth": 0.2, "length": 30}),
        (("--control-depth", 4), {"control_depth": 4.0}),
    ],
)
def test_profile_is_what_the_batch_tool_prints(options, kwargs):
    run = cli(MILL_RACE, *options, "--json")
    assert run.returncode == 0, run.stderr
    got = fluvix.profile(str(MILL_RACE), **kwargs)
    assert got.to_json() == run.stdout
    doc = json.loads(run.stdout)
    assert got.type == doc["Type"]
    assert (got.flow, got.length, got.end_depth) == (doc["Flow"], doc["Length"], doc["EndDepth"])
    for attribute, name in COLUMNS.items():
        column = getattr(got, attribute)
        assert isinstance(column, numpy.ndarray) and column.dtype == numpy.float64
        assert column.tolist() == [s[name] for s in doc["Stations"]]


def test_a_project_object_gives_the_same_profile_as_its_file():
    project = fluvix.read_project(MILL_RACE)
    assert fluvix.profile(project, control_depth=3).to_json() == cli(
        MILL_RACE, "--control-depth", 3, "--json"
    ).stdout


@pytest.mark.parametrize(
    "kwargs, options",
    [
        ({"flow": 9}, ("--flow", 9)),
        ({"control_depth": 0}, ("--control-depth", 0)),
        ({"length": -1}, ("--length", -1)),
    ],
)
def test_refusals_raise_the_batch_tools_message(kwargs, options):
    run = cli(MILL_RACE, *options)
    assert run.returncode == 1
    with pytest.raises(fluvix.CalculationError) as error:
        fluvix.profile(MILL_RACE, **kwargs)
    assert run.stderr.strip().endswith(str(error.value))

"""fluvix.solve against fluvix-cli solve: the same answer to the byte, a
solved project that calculates to the chosen depth, the same messages."""

import os
import pathlib
import subprocess

import pytest

import fluvix

CLI = os.environ["FLUVIX_CLI"]
DATA = pathlib.Path(os.environ["FLUVIX_TEST_DATA"]) / "acceptance"

CASES = [
    ("rect_floodplain_manning.fvx", "overbank-roughness", {"depth": 2.5}),
    ("rect_floodplain_manning.fvx", "discharge", {"depth": 2.5, "flow": 2}),
    ("trap_darcy_lined.fvx", "main-width", {"depth": 2.5}),
    ("trap_height_no_overbanks.fvx", "roughness", {"depth": 1, "discharge": 20}),
    ("user_natural_reach.fvx", "slope", {"elevation": 202.5}),
    ("user_natural_reach.fvx", "discharge", {"bankfull": True}),
]


def cli_options(target):
    options = []
    for name, value in target.items():
        options += ["--" + name] if value is True else ["--" + name, repr(value)]
    return options


def cli_solve(name, unknown, target):
    return subprocess.run(
        [CLI, "solve", str(DATA / name), "--for", unknown, "--json", *cli_options(target)],
        capture_output=True,
        text=True,
    )


@pytest.mark.parametrize("name,unknown,target", CASES, ids=lambda c: str(c))
def test_the_answer_is_the_cli_answer(name, unknown, target):
    answer = fluvix.solve(DATA / name, unknown, **target)
    assert answer.to_json() + "\n" == cli_solve(name, unknown, target).stdout
    project = fluvix.read_project(DATA / name)
    assert fluvix.solve(project, unknown, **target).to_json() == answer.to_json()
    assert answer.for_ == unknown and answer.value == answer.solutions[0]
    flow = target.get("flow", 1)
    profile = fluvix.calculate(answer.project).profiles[flow - 1]
    if "discharge" not in target:
        assert profile["normal_depth"] == pytest.approx(answer.depth, abs=1e-3)
    assert answer.normal_depth == pytest.approx(answer.depth, abs=1e-3)


def test_no_solution_raises_solve_error_with_the_cli_message():
    target = {"depth": 2.5}
    with pytest.raises(fluvix.SolveError) as error:
        fluvix.solve(DATA / "trap_darcy_lined.fvx", "overbank-roughness", **target)
    run = cli_solve("trap_darcy_lined.fvx", "overbank-roughness", target)
    assert run.returncode == 1
    assert "fluvix-cli: " + str(error.value) + "\n" == run.stderr
    with pytest.raises(fluvix.SolveError, match="The project has no flow 4"):
        fluvix.solve(DATA / "trap_darcy_lined.fvx", "slope", depth=1, flow=4)


@pytest.mark.parametrize(
    "unknown,target",
    [
        ("width", {"depth": 1}),
        ("slope", {}),
        ("slope", {"depth": 1, "elevation": 51}),
        ("discharge", {"depth": 1, "discharge": 3}),
    ],
)
def test_a_request_of_the_wrong_form_is_a_value_error(unknown, target):
    with pytest.raises(ValueError):
        fluvix.solve(DATA / "trap_darcy_lined.fvx", unknown, **target)

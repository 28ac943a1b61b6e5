"""The fluvix module against fluvix-cli: the same projects give the same
report to the byte, the same numbers to the bit and the same messages."""

import copy
import json
import os
import pathlib
import pickle
import subprocess
import threading
import time

import numpy
import pytest

import fluvix

CLI = os.environ["FLUVIX_CLI"]
DATA = pathlib.Path(os.environ["FLUVIX_TEST_DATA"])
EXAMPLES = pathlib.Path(os.environ["FLUVIX_EXAMPLES"])
PROJECTS = sorted(
    list((DATA / "acceptance").glob("[!e]*.fvx")) + list(EXAMPLES.glob("*.fvx")),
    key=lambda p: p.name,
)
BROKEN = sorted((DATA / "acceptance").glob("err_*.fvx"))


def cli_report(path, *options):
    return subprocess.run(
        [CLI, "calc", str(path), "--json", *options], capture_output=True, text=True, check=True
    ).stdout


def cli_error(path):
    run = subprocess.run([CLI, "calc", str(path), "--json"], capture_output=True, text=True)
    assert run.returncode == 1
    return run.stderr.strip().removeprefix("fluvix-cli: ")


def same_bits(got, want):
    return numpy.array_equal(numpy.asarray(got), numpy.asarray(want, dtype=float))


@pytest.mark.parametrize("path", PROJECTS, ids=lambda p: p.stem)
def test_results_are_the_cli_report(path):
    text = cli_report(path)
    report = json.loads(text)
    result = fluvix.calculate(fluvix.read_project(path))
    assert result.to_json() == text
    assert fluvix.calculate(path).to_json() == text
    with_summary = cli_report(path, "--summary")
    assert result.to_json(summary=True) == with_summary
    assert list(result.rating) == list(report["RatingTable"][0])
    for name, column in result.rating.items():
        assert column.dtype == numpy.float64
        assert same_bits(column, [row[name] for row in report["RatingTable"]]), name
    assert len(result.profiles) == len(report["Profiles"])
    for got, want in zip(result.profiles, report["Profiles"]):
        assert got["flow"] == want["Flow"]
        assert got["profile_type"] == want["ProfileType"]
        for key, name in [
            ("discharge", "Discharge"),
            ("tailwater_elev", "TailwaterElev"),
            ("normal_depth", "NormalDepth"),
            ("critical_depth", "CriticalDepth"),
            ("station", "ProfileSta"),
            ("ws_elev", "ProfileWSElev"),
        ]:
            assert same_bits(got[key], want[name]), key
    assert result.warnings == report["Warnings"]
    assert result.summary == json.loads(with_summary)["Summary"]


@pytest.mark.parametrize("path", PROJECTS, ids=lambda p: p.stem)
def test_a_project_reads_back_as_written(path, tmp_path):
    project = fluvix.read_project(path)
    project.write(tmp_path / "copy.fvx")
    again = fluvix.read_project(tmp_path / "copy.fvx")
    assert again == project
    assert (tmp_path / "copy.fvx").read_bytes() == path.read_bytes()


def test_an_edited_project_calculates_as_its_file(tmp_path):
    project = fluvix.read_project(EXAMPLES / "natural-river-reach.fvx")
    project.main_rough *= 1.2
    project.channel_slope /= 2
    project.discharge[0] = 2 * project.discharge[0]
    project.station.append(project.station[-1] + 10)
    project.elevation.append(project.elevation[-1] + 1)
    project.write(tmp_path / "edited.fvx")
    assert fluvix.calculate(project).to_json() == cli_report(tmp_path / "edited.fvx")


def test_a_new_project_built_in_python():
    project = fluvix.Project()
    assert (project.shape, project.shape_name, project.rough_type) == (
        fluvix.ChannelShape.Rectangular,
        "Rectangular",
        fluvix.RoughnessType.Manning,
    )
    assert (project.description, project.station, project.discharge, project.main_width) == (
        "",
        [],
        [],
        0.0,
    )
    project = fluvix.Project(
        description="Lined channel",
        shape=fluvix.ChannelShape.Trapezoidal,
        main_width=4,
        left_side_slope=1.5,
        right_side_slope=1.5,
        left_rough=0.03,
        main_rough=0.015,
        right_rough=0.03,
        max_depth=3,
        depth_inc=0.1,
        channel_slope=0.001,
        discharge=[5, 12],
        tailwater_elev=[1.2, 2.0],
    )
    result = fluvix.calculate(project)
    assert project.flow_count == 2 and project.shape_name == "Trapezoidal"
    assert [p["profile_type"] for p in result.profiles] == ["M1", "M1"]
    assert result.rating["Depth"][-1] == pytest.approx(3)
    assert result.path == "" and result.project.main_width == 4


def test_a_pipe_built_in_python_is_the_example_file(tmp_path):
    project = fluvix.Project(
        description="Storm sewer under Station Road, 1200 mm concrete pipe",
        shape=fluvix.ChannelShape.Circular,
        diameter=1.2,
        invert_elev=48.6,
        main_rough=0.013,
        max_depth=1.1,
        depth_inc=0.05,
        channel_slope=0.002,
        discharge=[1.2, 1.8],
        tailwater_elev=[49.6, 49.7],
    )
    assert project.shape_name == "Circular" and project.datum_elev == 48.6
    example = EXAMPLES / "storm-sewer-pipe.fvx"
    assert fluvix.read_project(example) == project
    assert pickle.loads(pickle.dumps(project)) == project
    project.write(tmp_path / "pipe.fvx")
    assert (tmp_path / "pipe.fvx").read_bytes() == example.read_bytes()
    summary = json.loads(fluvix.calculate(project).to_json(summary=True))["Summary"]
    # 1.8 cms is more than the full pipe carries: a second depth near the crown.
    assert summary["Flows"][0]["UpperNormalDepth"] is None
    assert summary["Flows"][1]["NormalDepth"] < 1.12 < summary["Flows"][1]["UpperNormalDepth"] < 1.2


@pytest.mark.parametrize("path", BROKEN, ids=lambda p: p.stem)
def test_errors_carry_the_cli_messages(path):
    message = cli_error(path)
    error = fluvix.ProjectError if "Error reading" in message else fluvix.CalculationError
    for run in (lambda: fluvix.calculate(path), lambda: fluvix.calculate_many([path])):
        with pytest.raises(error) as caught:
            run()
        assert str(caught.value) == message
    if error is fluvix.ProjectError:
        with pytest.raises(fluvix.ProjectError, match="^" + str(path)):
            fluvix.read_project(path)
    else:
        assert caught.value.title == "Input Error"


def test_file_errors_name_the_path_and_reason(tmp_path):
    missing = tmp_path / "missing.fvx"
    with pytest.raises(fluvix.ProjectError) as caught:
        fluvix.read_project(missing)
    assert caught.value.path == str(missing)
    assert str(caught.value) == f"{missing}: Error reading from the selected file: {caught.value.reason}"
    project = fluvix.Project(description='say "hello"')
    with pytest.raises(fluvix.ProjectError, match="Error writing to the selected file: the description"):
        project.write(tmp_path / "quoted.fvx")
    with pytest.raises(fluvix.ProjectError, match="Error writing to the selected file"):
        fluvix.Project().write(tmp_path / "no-such-folder" / "p.fvx")


def overfull_left_overbank(project):
    # More vertices than an overbank may hold once the water reaches 1 m.
    project.shape = fluvix.ChannelShape.UserDefined
    project.station = [*range(38), 38, 40, 41]
    project.elevation = [1] * 38 + [0, 0, 3]
    project.left_bank_sta, project.right_bank_sta = 37.5, 41
    project.max_depth, project.depth_inc = 2, 0.5


def no_critical_depth(project):
    project.main_rough = 1e308
    project.discharge, project.tailwater_elev = [1e308], [0]


@pytest.mark.parametrize("edit", [overfull_left_overbank, no_critical_depth])
def test_valid_entries_that_cannot_be_calculated(edit, tmp_path):
    project = fluvix.read_project(DATA / "acceptance" / "rect_floodplain_manning.fvx")
    edit(project)
    project.write(tmp_path / "project.fvx")
    with pytest.raises(fluvix.CalculationError) as caught:
        fluvix.calculate(project)
    assert str(caught.value) == cli_error(tmp_path / "project.fvx")
    assert caught.value.title == "Calculation Error"


@pytest.mark.parametrize(
    "change, error",
    [
        (lambda p: setattr(p, "station", [1.0, 2.0]), ValueError),  # elevation stays empty
        (lambda p: setattr(p, "discharge", [1.0] * 6) or setattr(p, "tailwater_elev", [0] * 6), ValueError),
        (lambda p: (p.station.extend([0.0] * 161), p.elevation.extend([0.0] * 161)), ValueError),
        (lambda p: p.discharge.append("5") or p.tailwater_elev.append(1.0), TypeError),
        (lambda p: p.discharge.append(None) or p.tailwater_elev.append(1.0), TypeError),
    ],
    ids=["points differ", "six flows", "161 points", "text flow", "no number"],
)
def test_lists_that_make_no_project_are_refused(change, error):
    project = fluvix.Project()
    change(project)
    with pytest.raises(error):
        fluvix.calculate(project)
    with pytest.raises(error):
        project.write(os.devnull)


@pytest.mark.parametrize(
    "name, value, error",
    [
        ("shape", 8, ValueError),
        ("shape", 2.5, TypeError),
        ("shape", 2**70, OverflowError),
        ("rough_type", -1, ValueError),
        ("station", ["1"], TypeError),
        ("main_rough", "0.03", TypeError),
        ("point_count", 3, AttributeError),
    ],
)
def test_fields_refuse_what_no_project_holds(name, value, error):
    with pytest.raises(error):
        setattr(fluvix.Project(), name, value)
    with pytest.raises((error, TypeError)):
        fluvix.Project(**{name: value})


def test_copies_and_pickles_are_independent():
    project = fluvix.read_project(EXAMPLES / "spillway-chute.fvx")
    twin = copy.copy(project)
    assert twin == project
    twin.discharge[0] += 1
    assert twin.discharge[0] == project.discharge[0] + 1 and twin != project
    result = fluvix.calculate(project)
    back = pickle.loads(pickle.dumps(result))
    assert back.to_json() == result.to_json()
    assert all(same_bits(back.rating[k], v) for k, v in result.rating.items())
    assert pickle.loads(pickle.dumps(project)) == project


@pytest.mark.parametrize("jobs", [1, 4])
def test_many_projects_equal_single_runs(jobs):
    projects = [fluvix.read_project(path) for path in PROJECTS]
    items = [*PROJECTS, *projects, BROKEN[0], PROJECTS[0]] * 3
    results = fluvix.calculate_many(items, jobs=jobs, errors="return")
    assert len(results) == len(items)
    for item, result in zip(items, results):
        if item is BROKEN[0]:
            assert isinstance(result, fluvix.ProjectError)
        else:
            assert result.to_json() == cli_report(item if isinstance(item, pathlib.Path) else PROJECTS[projects.index(item)])
    with pytest.raises(fluvix.ProjectError, match=str(BROKEN[0])):
        fluvix.calculate_many(items, jobs=jobs)


@pytest.mark.parametrize("jobs, errors", [(0, "raise"), (None, "ignore")])
def test_calculate_many_refuses_bad_options(jobs, errors):
    with pytest.raises(ValueError):
        fluvix.calculate_many(PROJECTS, jobs=jobs, errors=errors)


def test_other_threads_run_while_projects_are_calculated():
    heavy = DATA.parent.parent / "bench" / "gorge-160-points.fvx"
    span = []

    def work():
        start = time.perf_counter()
        fluvix.calculate_many([heavy] * 300, jobs=1)
        span.extend([start, time.perf_counter()])

    worker = threading.Thread(target=work)
    ticks = []
    worker.start()
    while worker.is_alive():
        ticks.append(time.perf_counter())
    worker.join()
    start, end = span
    # Converting the paths and the results takes a sliver of the call; with
    # the interpreter lock held during the calculation, no tick would fall in
    # its middle.
    middle = [t for t in ticks if start + 0.2 * (end - start) < t < end - 0.2 * (end - start)]
    assert middle


def test_a_us_project_converts_there_and_back_and_reports_in_feet(tmp_path):
    project = fluvix.read_project(DATA / "acceptance" / "rect_floodplain_manning.fvx")
    assert project.units == "SI"
    original = project.copy()
    discharge = project.discharge
    project.convert("US")
    assert project.units == "US"
    assert discharge is project.discharge and discharge[0] == pytest.approx(25 / 0.3048**3)
    assert project.main_width == pytest.approx(6 / 0.3048) and project.main_rough == 0.028
    path = tmp_path / "us.fvx"
    project.write(path)
    converted = tmp_path / "cli.fvx"
    subprocess.run(
        [CLI, "convert", DATA / "acceptance" / "rect_floodplain_manning.fvx", "--units", "us",
         "-o", converted], check=True)
    assert path.read_bytes() == converted.read_bytes()
    assert fluvix.read_project(path) == project
    assert pickle.loads(pickle.dumps(project)) == project
    assert json.loads(fluvix.calculate(project).to_json()) == json.loads(cli_report(path))
    project.convert("si")
    for a, b in zip(project.discharge + [project.main_width], original.discharge + [original.main_width]):
        assert a == pytest.approx(b, rel=1e-12)
    with pytest.raises(ValueError, match="units must be"):
        project.convert("metric")
    assert fluvix.Project(units="US").units == "US"

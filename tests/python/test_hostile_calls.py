"""The fluvix module against calls meant to break it: threads that meet on
first use, numbers that edit the project while it is read, objects that were
never initialised, paths with NUL bytes or in no encoding, and values or
targets a project file cannot take. What could crash or hang runs in a child
interpreter; every test has a time limit."""

import faulthandler
import os
import pathlib
import pickle
import stat
import subprocess
import sys
import textwrap

import pytest

import fluvix

EXAMPLES = pathlib.Path(os.environ["FLUVIX_EXAMPLES"])
SIMPLE = EXAMPLES / "mill-race-floodplain.fvx"
POINTS = EXAMPLES / "natural-river-reach.fvx"
LIMIT = 60


@pytest.fixture(autouse=True)
def time_limit():
    faulthandler.dump_traceback_later(LIMIT, exit=True)
    yield
    faulthandler.cancel_dump_traceback_later()


def child(code):
    """What a child interpreter running code prints; it must end well."""
    done = subprocess.run(
        [sys.executable, "-c", textwrap.dedent(code)],
        capture_output=True,
        text=True,
        timeout=LIMIT,
    )
    assert done.returncode == 0, done.stderr
    return done.stdout.splitlines()


def test_first_reads_of_numpy_arrays_on_many_threads_end():
    lines = child(
        f"""
        import sys, threading, fluvix
        assert "numpy" in sys.modules
        results = [fluvix.calculate({str(SIMPLE)!r}) for _ in range(8)]
        start = threading.Barrier(len(results))
        def read(result):
            start.wait()
            result.rating
            result.profiles
        threads = [threading.Thread(target=read, args=(r,)) for r in results]
        for t in threads: t.start()
        for t in threads: t.join()
        print("ended")
        """
    )
    assert lines == ["ended"]


def test_numbers_that_edit_the_lists_are_all_read_before_any_check():
    lines = child(
        f"""
        import fluvix
        def edits(change):
            class Number:
                def __float__(self):
                    change()
                    return 1.0
            return Number()
        cases = [
            ("station", lambda: (q.station.clear(), q.elevation.clear())),
            ("station", lambda: (q.station.extend([1.0] * 300), q.elevation.extend([1.0] * 300))),
            ("elevation", lambda: q.elevation.extend([1.0] * 300)),
            ("discharge", lambda: (q.discharge.extend([1.0] * 300), q.tailwater_elev.extend([1.0] * 300))),
        ]
        for name, change in cases:
            q = fluvix.read_project({str(POINTS)!r})
            getattr(q, name)[-1] = edits(change)
            try:
                fluvix.calculate(q)
                print("calculated")
            except ValueError as e:
                print(e)
        """
    )
    assert lines == [
        "station has 46 values and elevation 0; every point needs both",
        "a project holds at most 160 points, not 346",
        "station has 46 values and elevation 346; every point needs both",
        "a project holds at most 5 flows, not 303",
    ]


def test_objects_made_without_init_are_refused():
    lines = child(
        f"""
        import fluvix
        bare_result = fluvix.Result.__new__(fluvix.Result)
        bare_project = fluvix.Project.__new__(fluvix.Project)
        calls = [
            lambda: bare_result.rating,
            lambda: bare_result.to_json(),
            lambda: repr(bare_result),
            lambda: fluvix.calculate(bare_project),
            lambda: fluvix.calculate_many([{str(SIMPLE)!r}, bare_project]),
            lambda: bare_project.station,
            lambda: bare_project.write("never.fvx"),
            lambda: fluvix.Project() == bare_project,
        ]
        for call in calls:
            try:
                call()
                print("accepted")
            except TypeError as e:
                print(e)
        """
    )
    assert lines == ["this Result was made by Result.__new__ without __init__ and holds nothing"] * 3 + [
        "this Project was made by Project.__new__ without __init__ and holds nothing"
    ] * 5


def test_set_state_takes_the_checks_of_construction_and_calculation():
    project = fluvix.read_project(SIMPLE)
    result = fluvix.calculate(project)
    assert pickle.loads(pickle.dumps(result)).to_json() == result.to_json()
    state = list(project.__getstate__())
    refused = [
        (ValueError, "shape must be 1", 1, 9),
        (TypeError, "", 0, 12),
        (TypeError, "station must hold real numbers", state.index(project.station), ["x"]),
    ]
    for error, message, index, value in refused:
        bad = list(state)
        bad[index] = value
        with pytest.raises(error, match=message):
            fluvix.Project.__new__(fluvix.Project).__setstate__(tuple(bad))
    # A Result's state is its project calculated again; its arrays are not taken.
    unsound = fluvix.read_project(SIMPLE)
    unsound.channel_slope = -1
    result_state = list(result.__getstate__())
    result_state[1] = unsound
    with pytest.raises(fluvix.CalculationError, match="Channel Slope"):
        fluvix.Result.__new__(fluvix.Result).__setstate__(tuple(result_state))
    result_state[1] = "not a project"
    with pytest.raises(TypeError, match="not the state of a fluvix.Result"):
        fluvix.Result.__new__(fluvix.Result).__setstate__(tuple(result_state))


def test_paths_are_the_bytes_the_file_system_takes(tmp_path):
    project = fluvix.read_project(SIMPLE)
    for call in (
        lambda: fluvix.calculate(f"{SIMPLE}\0.other"),
        lambda: fluvix.read_project(str(SIMPLE).encode() + b"\0"),
        lambda: fluvix.calculate_many([SIMPLE, f"{SIMPLE}\0"]),
        lambda: project.write(tmp_path / "a\0b.fvx"),
    ):
        with pytest.raises(ValueError, match="embedded null byte"):
            call()
    assert list(tmp_path.iterdir()) == []
    latin1 = bytes(tmp_path) + b"/caf\xe9.fvx"
    project.write(latin1)
    named = os.fsdecode(latin1)
    for path in (latin1, named, pathlib.Path(named)):
        result = fluvix.calculate(path)
        assert result.path == named
        assert result.to_json() == fluvix.calculate(SIMPLE).to_json()
    assert fluvix.read_project(latin1) == project
    with pytest.raises(fluvix.ProjectError) as missing:
        fluvix.read_project(bytes(tmp_path) + b"/absent\xff.fvx")
    assert missing.value.path == os.fsdecode(bytes(tmp_path) + b"/absent\xff.fvx")


def test_write_refuses_what_a_file_cannot_hold_and_says_why(tmp_path):
    target = tmp_path / "out.fvx"
    for name, index in [("left_rough", None), ("channel_slope", None), ("discharge", 1), ("station", 0)]:
        for value in (float("nan"), float("inf"), -float("inf")):
            project = fluvix.read_project(POINTS)
            if index is None:
                setattr(project, name, value)
                field = name
            else:
                getattr(project, name)[index] = value
                field = f"{name}[{index}]"
            with pytest.raises(fluvix.ProjectError) as refused:
                project.write(target)
            assert refused.value.reason == f"{field} is not a finite number"
    assert list(tmp_path.iterdir()) == []
    project = fluvix.read_project(SIMPLE)
    with pytest.raises(fluvix.ProjectError) as folder:
        project.write(tmp_path)
    assert folder.value.reason == "Is a directory"
    if os.path.exists("/dev/full"):
        with pytest.raises(fluvix.ProjectError) as full:
            project.write("/dev/full")
        assert full.value.reason == "No space left on device"


def test_write_into_a_device_keeps_it(tmp_path):
    device = tmp_path / "null"
    try:
        os.mknod(device, stat.S_IFCHR | 0o666, os.makedev(1, 3))
    except PermissionError:
        pytest.skip("making a device node needs root")
    (tmp_path / "link.fvx").symlink_to("null")
    project = fluvix.read_project(SIMPLE)
    project.write(device)
    project.write(tmp_path / "link.fvx")
    assert stat.S_ISCHR(os.lstat(device).st_mode)
    assert sorted(p.name for p in tmp_path.iterdir()) == ["link.fvx", "null"]

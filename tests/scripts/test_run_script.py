"""scripts/run.sh on a stand-in checkout: a cmake that builds nothing and
programs that print the folder they run in and the words they were given, so
the test sees where and how run.sh starts them without building anything."""

import os
import pathlib
import re
import shutil
import stat
import subprocess

import pytest

REPO = pathlib.Path(__file__).resolve().parents[2]

REPORTER = """#!/usr/bin/env bash
echo "$(basename "$0") in $PWD"
printf '%s\\n' "$@"
"""


def executable(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    path.chmod(path.stat().st_mode | stat.S_IXUSR)


@pytest.fixture
def checkout(tmp_path):
    root = tmp_path / "checkout"
    (root / "scripts").mkdir(parents=True)
    shutil.copy(REPO / "scripts" / "run.sh", root / "scripts" / "run.sh")
    executable(root / "scripts" / "setup-deps.sh", "#!/usr/bin/env bash\nexit 0\n")
    (root / "build").mkdir()
    (root / "build" / "CMakeCache.txt").write_text("")
    (root / "build" / "build.ninja").write_text("")
    executable(root / "build" / "src" / "cli" / "fluvix-cli", REPORTER)
    executable(root / "build" / "src" / "app" / "fluvix", REPORTER)
    executable(tmp_path / "bin" / "cmake", "#!/usr/bin/env bash\nexit 0\n")
    caller = tmp_path / "work"
    caller.mkdir()
    return root, caller, tmp_path / "bin"


def run_script(checkout, *words, display=True):
    root, caller, tools = checkout
    env = dict(os.environ, PATH=f"{tools}:{os.environ['PATH']}", QT_QPA_PLATFORM="offscreen")
    if not display:
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
    return subprocess.run(["bash", str(root / "scripts" / "run.sh"), *words], cwd=caller,
                          env=env, capture_output=True, text=True, check=True)


def run(checkout, *words):
    return run_script(checkout, *words).stdout.splitlines()


def cli_commands():
    """The commands fluvix-cli takes, as its argument parser names them."""
    text = (REPO / "src" / "cli" / "CliArgs.cpp").read_text()
    names = re.findall(r'\{"([a-z]+)", CliCommand::', text)
    names += re.findall(r'Args\[0\] == "([-a-z]+)"', text)
    assert "calc" in names and "selftest" in names and "--version" in names
    return sorted(set(names))


# Relative paths, of files that exist or not yet, reach the programs as given
# and mean the same as in the caller's folder.
@pytest.mark.parametrize("words, program", [
    (["plot", "rating", "my.fvx", "-o", "out.png"], "fluvix-cli"),
    (["my.fvx", "--json"], "fluvix-cli"),
    (["my.fvx"], "fluvix"),
])
def test_programs_run_in_the_callers_folder(checkout, words, program):
    _, caller, _ = checkout
    (caller / "my.fvx").write_text("")
    lines = run(checkout, *words)
    assert lines[0] == f"{program} in {caller}"
    assert [w for w in lines[1:] if w != "calc"] == words


def test_the_default_project_is_found_from_any_folder(checkout):
    root, _, _ = checkout
    assert run(checkout)[1] == str(root / "examples" / "mill-race-floodplain.fvx")


# Every command of the batch tool reaches it as given, never the desktop program.
@pytest.mark.parametrize("command", cli_commands())
def test_every_batch_command_passes_through(checkout, command):
    _, caller, _ = checkout
    lines = run(checkout, command, "my.fvx")
    assert lines == [f"fluvix-cli in {caller}", command, "my.fvx"]


# Without a display, run.sh alone shows the example's calculation, says how to
# start the desktop program and succeeds.
def test_without_a_display_the_example_is_calculated(checkout):
    root, caller, _ = checkout
    done = run_script(checkout, display=False)
    assert done.stdout.splitlines() == [
        f"fluvix-cli in {caller}", "calc", str(root / "examples" / "mill-race-floodplain.fvx")]
    assert "QT_QPA_PLATFORM=offscreen scripts/run.sh" in done.stderr

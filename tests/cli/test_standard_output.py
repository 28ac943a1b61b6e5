"""fluvix-cli on a standard output that cannot be written: every command says
so and why, and ends with status 1."""

import os
import pathlib
import signal
import subprocess

import pytest

CLI = os.environ["FLUVIX_CLI"]
PROJECT = str(pathlib.Path(os.environ["FLUVIX_EXAMPLES"], "mill-race-floodplain.fvx"))
COMMANDS = [
    ["--help"],
    ["--version"],
    ["calc", PROJECT],
    ["calc", PROJECT, "--json", "--summary"],
    ["calc", PROJECT, PROJECT, "--json"],
    ["rating", PROJECT],
    ["profiles", PROJECT, "--csv"],
    ["summary", PROJECT, "--json"],
    ["sweep", PROJECT, "--scale", "slope=1,2"],
    ["profile", PROJECT],
    ["selftest"],
]


@pytest.mark.skipif(not os.path.exists("/dev/full"), reason="no /dev/full")
@pytest.mark.parametrize("args", COMMANDS, ids=lambda a: " ".join(a[:1] + a[2:]))
def test_a_full_output_is_said_with_its_reason(args):
    with open("/dev/full", "wb") as full:
        done = subprocess.run([CLI, *args], stdout=full, stderr=subprocess.PIPE, timeout=60)
    assert done.returncode == 1
    assert done.stderr.decode().endswith(
        "fluvix-cli: cannot write to standard output: No space left on device\n"
    )


def test_a_closed_pipe_is_said_when_its_signal_is_ignored():
    read_end, write_end = os.pipe()
    os.close(read_end)
    done = subprocess.run(
        [CLI, "calc", PROJECT],
        stdout=write_end,
        stderr=subprocess.PIPE,
        preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN),
        timeout=60,
    )
    os.close(write_end)
    assert done.returncode == 1
    assert done.stderr == b"fluvix-cli: cannot write to standard output: Broken pipe\n"

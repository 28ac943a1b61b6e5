"""fluvix-cli calc of several projects: the same bytes as one run per project,
in the order given, whatever the number of threads."""

import json
import os
import pathlib
import re
import subprocess

import pytest

CLI = os.environ["FLUVIX_CLI"]
ACCEPTANCE = pathlib.Path(os.environ["FLUVIX_TEST_DATA"], "acceptance")
GOOD = [
    str(p)
    for p in sorted(ACCEPTANCE.glob("[!e]*.fvx"))
    + sorted(pathlib.Path(os.environ["FLUVIX_EXAMPLES"]).glob("*.fvx"))
]
# A file that cannot be read, one cut short and one the calculation refuses.
BAD = [
    str(ACCEPTANCE / "absent.fvx"),
    str(ACCEPTANCE / "err_cut_short.fvx"),
    str(ACCEPTANCE / "err_maxdepth_zero.fvx"),
]
# The failures stand among the others, and there are more projects than the
# threads keep waiting for their turn.
MIXED = GOOD[:3] + BAD[:1] + GOOD[3:] + BAD[1:] + GOOD * 2


def run(*args, stdin=None):
    return subprocess.run([CLI, *args], input=stdin, capture_output=True)


def one_line(report):
    """The report without its layout: a break after a comma and its indent
    become one blank, other breaks vanish with their indents."""
    body = re.sub(rb",\n *", b", ", report[:-1])
    return re.sub(rb"\n *", b"", body) + b"\n"


def quoted(text):
    return json.dumps(text).encode()


def single_runs(paths, *options):
    return [(path, run("calc", path, *options)) for path in paths]


def named(path, single):
    """A single run's message as a batch gives it: every line names its file."""
    if single.returncode == 0:
        return single.stderr
    prefix = f"fluvix-cli: {path}: ".encode()
    return single.stderr if single.stderr.startswith(prefix) else prefix + single.stderr


def expected_json_lines(singles):
    lines = b""
    for path, single in singles:
        if single.returncode == 0:
            lines += b'{"File": ' + quoted(path) + b", " + one_line(single.stdout)[1:]
        else:
            message = single.stderr.decode()[:-1].removeprefix(f"fluvix-cli: {path}: ")
            lines += b'{"File": ' + quoted(path) + b', "Error": ' + quoted(message) + b"}\n"
    return lines


@pytest.mark.parametrize("jobs", ["1", "3"])
def test_json_lines_are_the_single_reports_in_order(jobs):
    singles = single_runs(MIXED, "--json")
    batch = run("calc", *MIXED, "--json", "--jobs", jobs)
    assert batch.returncode == 1
    assert batch.stdout == expected_json_lines(singles)
    assert batch.stderr == b"".join(named(path, single) for path, single in singles)
    lines = batch.stdout.decode().splitlines()
    assert len(lines) == len(MIXED)
    for line, (path, single) in zip(lines, singles):
        record = json.loads(line)
        assert next(iter(record)) == "File" and record.pop("File") == path
        if single.returncode == 0:
            assert record == json.loads(single.stdout)
        else:
            assert list(record) == ["Error"]


@pytest.mark.parametrize("jobs", ["1", "4"])
def test_text_reports_follow_their_headers(jobs):
    singles = single_runs(MIXED)
    batch = run("calc", *MIXED, "--jobs", jobs)
    assert batch.returncode == 1
    assert batch.stdout == b"".join(
        f"==> {path} <==\n".encode() + single.stdout for path, single in singles
    )
    assert batch.stderr == b"".join(named(path, single) for path, single in singles)
    assert all(line.startswith("fluvix-cli: ") for line in batch.stderr.decode().splitlines())


def test_projects_come_from_a_list_file_or_standard_input(tmp_path):
    named = run("calc", *GOOD, "--json")
    assert named.returncode == 0
    listed = tmp_path / "projects.txt"
    # Windows line ends and empty lines are taken as plain lines and skipped.
    listed.write_bytes(b"\r\n".join(p.encode() for p in GOOD[2:]) + b"\r\n\n")
    from_file = run("calc", GOOD[0], GOOD[1], "--from", str(listed), "--json")
    from_stdin = run("calc", "--from", "-", "--json", stdin="\n".join(GOOD).encode())
    assert (from_file.returncode, from_file.stdout) == (0, named.stdout)
    assert (from_stdin.returncode, from_stdin.stdout) == (0, named.stdout)
    # A list of one still gives a line with its file: scripts read one form.
    assert run("calc", "--from", "-", "--json", stdin=GOOD[0].encode()).stdout.startswith(
        b'{"File": '
    )


def test_a_list_is_a_regular_file_or_a_pipe_of_bounded_lines(tmp_path):
    listed = tmp_path / "projects.txt"
    listed.write_bytes(f"{GOOD[0]}\n{'a' * 4097}\n{GOOD[1]}\n".encode())
    longest = tmp_path / "longest.txt"
    longest.write_bytes(b"a" * 4096 + b"\r\n")
    endless = subprocess.Popen(["sh", "-c", "yes a | tr -d '\\n'"], stdout=subprocess.PIPE)
    zeros = subprocess.Popen(["cat", "/dev/zero"], stdout=subprocess.PIPE)
    with open("/dev/zero", "rb") as device:
        neither = "cannot read the list of projects: it is neither a regular file nor a pipe"
        cases = [
            (["--from", str(tmp_path)], None,
             f"{tmp_path}: cannot read the list of projects: Is a directory"),
            (["--from", "/dev/zero"], None, f"/dev/zero: {neither}"),
            (["--from", "-"], device, f"standard input: {neither}"),
            (["--from", "-"], zeros.stdout, "standard input: line 1 holds a NUL byte"),
            (["--from", "-"], endless.stdout, "standard input: line 1 is longer than 4096 bytes"),
            (["--from", str(listed)], None, f"{listed}: line 2 is longer than 4096 bytes"),
        ]
        for args, stdin, message in cases:
            done = subprocess.run(
                [CLI, "calc", *args, "--json"], stdin=stdin, capture_output=True, timeout=60
            )
            assert done.returncode == 1, args
            assert done.stderr.decode() == f"fluvix-cli: {message}\n", args
    for child in (endless, zeros):
        child.kill()
        child.wait()
    # The projects before the long line are calculated, none after it.
    partial = run("calc", "--from", str(listed), "--json")
    assert partial.stdout == run("calc", "--from", "-", "--json", stdin=GOOD[0].encode()).stdout
    # A line of the longest length is a path, which cannot be opened.
    assert "File name too long" in run("calc", "--from", str(longest)).stderr.decode()


@pytest.mark.parametrize(
    "args, status, message",
    [
        (["--jobs", "0"], 2, "--jobs needs a number of threads, 1 to 1024, not '0'"),
        (["--jobs", "1025"], 2, "--jobs needs a number of threads, 1 to 1024, not '1025'"),
        (["--jobs", "two"], 2, "--jobs needs a number of threads, 1 to 1024, not 'two'"),
        (["--from", "-", "--from", "-"], 2, "--from is given twice"),
        (["--from"], 2, "option '--from' needs a value"),
        (["--from", "/nonexistent/list"], 1, "/nonexistent/list: cannot read the list of projects"),
    ],
)
def test_refused_batches_say_why(args, status, message):
    done = run("calc", GOOD[0], *args)
    assert done.returncode == status
    assert done.stdout == b""
    assert message in done.stderr.decode()

#!/usr/bin/env python3
"""Whole-process figures of fluvix-cli on the heavy project (the 160-point
gorge), from the operating system's accounting of each finished child:

    /usr/bin/python3 bench/batch_process.py build/src/cli/fluvix-cli \\
        [--count 10000] [--jobs N] [--json]

  1. calc of one project against /bin/true: CPU time a process (medians);
  2. calc --from COUNT copies with --jobs 1 and with --jobs N (default: the
     processors this process may use): time a project and the speed-up;
  3. the peak memory of each of those runs against that of one project.

Text reports unless --json. The machine should be otherwise idle: on a
loaded one the speed-up measures the load.
"""

import argparse
import os
import pathlib
import shutil
import statistics
import tempfile
import time

HEAVY = pathlib.Path(__file__).resolve().parent / "gorge-160-points.fvx"


def run(command, peak_too=False):
    """Wall seconds, CPU seconds and, when asked, peak RSS (MiB) of one child.

    The peak comes from GNU time (Debian's time package), which starts the
    command from its own small process: a child that this interpreter
    spawned would report the interpreter's resident size as its own floor.
    """
    with tempfile.NamedTemporaryFile("r") as peak, open(os.devnull, "wb") as null:
        timed = ["/usr/bin/time", "-f", "%M", "-o", peak.name] if peak_too else []
        timed += command
        start = time.perf_counter()
        pid = os.posix_spawn(timed[0], timed, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
        assert os.waitstatus_to_exitcode(status) == 0, command
        cpu = usage.ru_utime + usage.ru_stime
        return wall, cpu, int(peak.read().split()[-1]) / 1024 if peak_too else None


def median_cpu(command, runs=30):
    return statistics.median(run(command)[1] for _ in range(runs))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("cli")
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--json", action="store_true")
    args = parser.parse_args()
    form = ["--json"] if args.json else []

    one = [os.path.abspath(args.cli), "calc", str(HEAVY), *form]
    true_cpu = median_cpu(["/bin/true"])
    calc_cpu = median_cpu(one)
    print(f"calc, one project: {calc_cpu * 1e3:.3f} ms CPU, /bin/true {true_cpu * 1e3:.3f} ms: "
          f"{calc_cpu / true_cpu:.2f} x")
    single_peak = run(one, peak_too=True)[2]

    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for i in range(args.count):
            paths.append(os.path.join(folder, f"p{i}.fvx"))
            shutil.copyfile(HEAVY, paths[-1])
        listing = os.path.join(folder, "projects.list")
        pathlib.Path(listing).write_text("\n".join(paths) + "\n")
        walls = {}
        for jobs in (1, args.jobs):
            command = [one[0], "calc", "--from", listing, "--jobs", str(jobs), *form]
            wall, cpu, _ = run(command)
            peak = run(command, peak_too=True)[2]
            walls[jobs] = wall
            print(f"calc --from {args.count}, --jobs {jobs}: {wall / args.count * 1e3:.3f} ms a "
                  f"project ({cpu:.2f} s CPU), peak {peak:.1f} MiB = "
                  f"{peak / single_peak:.2f} x one project's {single_peak:.1f} MiB")
    print(f"--jobs {args.jobs} against --jobs 1: {walls[1] / walls[args.jobs]:.2f} x faster "
          f"({walls[1] / walls[args.jobs] / args.jobs:.2f} x the jobs)")


if __name__ == "__main__":
    main()

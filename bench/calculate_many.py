#!/usr/bin/env python3
"""Times fluvix.calculate_many against fluvix-cli calc --from over many
copies of the heavy project (the 160-point gorge), with the same number of
threads for both.

    PYTHONPATH=build/python /usr/bin/python3 bench/calculate_many.py \\
        build/src/cli/fluvix-cli [--count 10000] [--jobs N]

Prints the wall time per project of each and their ratio, for the results
alone and with every JSON report made as the batch tool makes them, and the
peak memory of the Python run. A batch tool without --from is timed one process per
project over a few hundred instead.
"""

import argparse
import os
import pathlib
import resource
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

import fluvix

HEAVY = pathlib.Path(__file__).resolve().parent / "gorge-160-points.fvx"


def timed(run):
    start = time.perf_counter()
    value = run()
    return time.perf_counter() - start, value


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("cli", help="the fluvix-cli to compare with")
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    paths = [str(HEAVY)] * args.count

    python, results = timed(lambda: fluvix.calculate_many(paths, jobs=args.jobs))
    assert len(results) == args.count
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f"calculate_many   {args.count} projects, {args.jobs} jobs: "
          f"{python / args.count * 1e3:.3f} ms a project, peak RSS {peak:.0f} MiB")
    # The batch tool's work: every report, with its summary, written out.
    with ThreadPoolExecutor(args.jobs) as pool, open(os.devnull, "w") as sink:
        reports, _ = timed(lambda: [sink.write(r) for r in pool.map(fluvix.Result.to_json, results)])
    print(f"  and to_json()  of each on {args.jobs} threads: "
          f"{(python + reports) / args.count * 1e3:.3f} ms a project")

    with tempfile.NamedTemporaryFile("w", suffix=".list") as listing:
        listing.write("\n".join(paths) + "\n")
        listing.flush()
        command = [args.cli, "calc", "--from", listing.name, "--json", "--jobs", str(args.jobs)]
        cli, run = timed(lambda: subprocess.run(command, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.PIPE))
    if run.returncode == 0:
        print(f"fluvix-cli --from {args.count} projects, {args.jobs} jobs: "
              f"{cli / args.count * 1e3:.3f} ms a project")
        print(f"calculate_many / fluvix-cli: {python / cli:.3f}; "
              f"with the reports: {(python + reports) / cli:.2f}")
        return
    few = min(args.count, 300)
    cli, _ = timed(lambda: [subprocess.run([args.cli, "calc", p, "--json"], check=True,
                                           stdout=subprocess.DEVNULL) for p in paths[:few]])
    print(f"fluvix-cli has no --from; one process a project over {few}: "
          f"{cli / few * 1e3:.3f} ms a project")
    print(f"calculate_many / fluvix-cli processes: {python / args.count / (cli / few):.3f}")


if __name__ == "__main__":
    main()

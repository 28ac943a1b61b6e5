#!/usr/bin/env python3
"""Roughness x slope sweep of project files on a Dask cluster.

Every combination of a roughness factor (applied to all three subsections)
and a slope factor is one calculated copy of each project; the table of every
combination and flow is written as CSV, with the columns of
fluvix-cli sweep --csv after a first column naming the project.

    python3 sweep_dask.py [PROJECT ...] [--scheduler ADDRESS] [--workers N]
                          [--roughness F,F,...] [--slope F,F,...] [-o FILE]

Without PROJECT it sweeps the examples beside this folder. Without
--scheduler it starts a LocalCluster of N worker processes on this machine;
with --scheduler tcp://host:8786 it runs unchanged on that cluster, whose
workers need only the fluvix module (the projects travel with the tasks).
"""

import argparse
import pathlib
import sys

import pandas
from dask.distributed import Client, LocalCluster

import fluvix

COLUMNS = [
    "Project",
    "roughness",
    "slope",
    "Flow",
    "Discharge",
    "NormalDepth",
    "CriticalDepth",
    "ProfileType",
    "DownstreamWSElev",
    "UpstreamWSElev",
    "CurveLength",
    "Error",
]


def factors(text):
    return [float(f) for f in text.split(",")]


def sweep_one(name, project, roughness, slope):
    """The rows of one scaled copy of the project: one per flow, or one with
    the error when the copy cannot be calculated. Runs on a worker."""
    scaled = project.copy()
    scaled.left_rough *= roughness
    scaled.main_rough *= roughness
    scaled.right_rough *= roughness
    scaled.channel_slope *= slope
    base = {"Project": name, "roughness": roughness, "slope": slope}
    try:
        result = fluvix.calculate(scaled)
    except (fluvix.ProjectError, fluvix.CalculationError) as error:
        return [{**base, "Error": str(error)}]
    return [
        {
            **base,
            "Flow": p["flow"],
            "Discharge": p["discharge"],
            "NormalDepth": p["normal_depth"],
            "CriticalDepth": p["critical_depth"],
            "ProfileType": p["profile_type"],
            "DownstreamWSElev": p["ws_elev"][0],
            "UpstreamWSElev": p["ws_elev"][-1],
            "CurveLength": p["station"][-1],
            "Error": "",
        }
        for p in result.profiles
    ]


def sweep(client, paths, roughness, slope):
    """The table of every project, roughness factor and slope factor."""
    tasks = []
    for path in paths:
        project = client.scatter(fluvix.read_project(path))
        for r in roughness:
            for s in slope:
                tasks.append(client.submit(sweep_one, path.stem, project, r, s, pure=False))
    rows = [row for rows in client.gather(tasks) for row in rows]
    return pandas.DataFrame(rows, columns=COLUMNS).astype({"Flow": "Int64"})


def main(argv=None):
    examples = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("projects", nargs="*", type=pathlib.Path,
                        default=sorted(examples.glob("*.fvx")))
    parser.add_argument("--scheduler", help="address of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=4,
                        help="worker processes of the LocalCluster (default 4)")
    parser.add_argument("--roughness", type=factors, default=[0.8, 0.9, 1.0, 1.1, 1.2])
    parser.add_argument("--slope", type=factors, default=[0.8, 0.9, 1.0, 1.1, 1.2])
    parser.add_argument("-o", "--output", default="sweep.csv", help="CSV file, - for stdout")
    args = parser.parse_args(argv)

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        cluster = LocalCluster(n_workers=args.workers, threads_per_worker=1,
                               dashboard_address=None)
        client = Client(cluster)
    with client:
        table = sweep(client, args.projects, args.roughness, args.slope)
    if not args.scheduler:
        cluster.close()
    table.to_csv(sys.stdout if args.output == "-" else args.output, index=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())

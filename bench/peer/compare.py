#!/usr/bin/env python3
"""Times the busy scene of bench/frame_bench.cpp on our engine and on Godot 3 headless,
and prints both costs per object and frame and their ratio (peer / ours).

    python3 bench/peer/compare.py [--build DIR] [--godot PATH] [--runs N] [--frames N]

Builds nothing: it runs BUILD/bench/frame_bench (build it with scripts/setup.sh or
`cmake --build build --target frame_bench`) and the project in this folder on
godot3-server (install it with `bash bench/peer/setup.sh`).

Both sides step 10,000 objects at a fixed 1/60 s frame, as fast as they can: each
object adds the frame time to an angle, runs a routine that wakes every 0.1 s, and
bobs its local y from 0 to 1 over 1 s and back on an endless tween (see
frame_bench.cpp, main.gd and spinner.gd). The peer runs as many objects as the
benchmark reports. Both figures are wall-clock time (our benchmark's real time, the
peer's monotonic OS.get_ticks_usec), divided by objects times frames. The runs
alternate ours and the peer's, so a change in the machine's load falls on both; the
summary gives the median and the range of each.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BENCHMARK = "BM_FrameOfTenThousandObjects"
PEER_LINE = re.compile(
    r"^peer_ns_per_object_frame=(?P<ns>[0-9.]+) objects=(?P<objects>\d+) "
    r"frames=(?P<frames>\d+) debug_build=(?P<debug>True|False)$", re.M)
NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


class RunError(Exception):
    """A run that failed or printed nothing this script can read."""


def parse_ours(text):
    """(ns per object-frame, objects) from frame_bench's --benchmark_format=json output."""
    try:
        report = json.loads(text)
    except ValueError as e:
        raise RunError(f"frame_bench printed no JSON report ({e})") from None
    for run in report.get("benchmarks", []):
        name = run.get("run_name", run.get("name", ""))
        if run.get("run_type", "iteration") != "iteration" or not name.startswith(BENCHMARK + "/"):
            continue
        objects = int(name.rsplit("/", 1)[1])
        unit = NS_PER_UNIT.get(run.get("time_unit", "ns"))
        if unit is None or objects < 1 or "real_time" not in run:
            raise RunError(f"frame_bench reported {name} without a readable time")
        return float(run["real_time"]) * unit / objects, objects
    raise RunError(f"frame_bench's report holds no {BENCHMARK}/N run")


def parse_peer(text):
    """(ns per object-frame, objects, frames, debug build) from the peer's stdout."""
    found = PEER_LINE.search(text)
    if not found:
        raise RunError("the peer printed no peer_ns_per_object_frame line")
    return (float(found["ns"]), int(found["objects"]), int(found["frames"]),
            found["debug"] == "True")


def run(command, timeout, env=None):
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        raise RunError(f"{command[0]} took over {timeout} s") from None
    if done.returncode != 0:
        tail = "\n".join(done.stderr.strip().splitlines()[-5:])
        raise RunError(f"{command[0]} exited with {done.returncode}\n{tail}")
    return done.stdout


def run_ours(bench):
    return parse_ours(run([bench, "--benchmark_format=json", f"--benchmark_filter={BENCHMARK}"],
                          timeout=300))


def run_peer(godot, objects, frames, data_home):
    # The peer's user folder goes to a scratch folder rather than the home; a plain
    # language code keeps the engine from complaining about the C locale.
    env = dict(os.environ, XDG_DATA_HOME=data_home, LANG="en")
    command = [godot, "--path", HERE, "--fixed-fps", "60", "--",
               f"--objects={objects}", f"--frames={frames}"]
    result = parse_peer(run(command, timeout=600, env=env))
    if result[1] != objects:
        raise RunError(f"the peer ran {result[1]} objects, not {objects}")
    return result


def summary(values):
    return (f"{statistics.median(values):.1f} (median of {len(values)}, "
            f"{min(values):.1f} to {max(values):.1f})")


def find_tools(args):
    """The benchmark and the peer engine, or a message naming what to run for each missing."""
    bench = os.path.join(args.build, "bench", "frame_bench")
    godot = shutil.which(args.godot)
    missing = []
    if not os.access(bench, os.X_OK):
        missing.append(f"{bench} not found: build it with `bash scripts/setup.sh` or "
                       f"`cmake --build {args.build} --target frame_bench`")
    if godot is None:
        missing.append(f"{args.godot} not found: install it with `bash bench/peer/setup.sh`")
    return bench, godot, missing


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"),
                        help="the build folder holding bench/frame_bench (default: build)")
    parser.add_argument("--godot", default="godot3-server", help="the peer engine's program")
    parser.add_argument("--runs", type=int, default=3, help="runs of each side (default 3)")
    parser.add_argument("--frames", type=int, default=600,
                        help="frames the peer times after settling (default 600)")
    args = parser.parse_args(argv)
    if args.runs < 1 or args.frames < 1:
        parser.error("--runs and --frames take a whole number above 0")

    bench, godot, missing = find_tools(args)
    for message in missing:
        print(message, file=sys.stderr)
    if missing:
        return 2

    ours, peer, debug = [], [], False
    try:
        with tempfile.TemporaryDirectory(prefix="peer-bench-") as data_home:
            for i in range(args.runs):
                ns, objects = run_ours(bench)
                peer_ns, _, _, debug = run_peer(godot, objects, args.frames, data_home)
                ours.append(ns)
                peer.append(peer_ns)
                print(f"run {i + 1}: ours {ns:.1f} ns, peer {peer_ns:.1f} ns per object-frame, "
                      f"peer / ours {peer_ns / ns:.1f}", flush=True)
    except RunError as e:
        print(f"compare.py: {e}", file=sys.stderr)
        return 1

    build = "debug build" if debug else "release build"
    print(f"ours: frame_bench, {objects} objects: {summary(ours)} ns per object-frame")
    print(f"peer: {godot} ({build}), {objects} objects, {args.frames} frames: "
          f"{summary(peer)} ns per object-frame")
    ratios = [p / o for p, o in zip(peer, ours)]
    print(f"peer / ours: {statistics.median(peer) / statistics.median(ours):.1f} "
          f"(ratio of the medians; per run {min(ratios):.1f} to {max(ratios):.1f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())

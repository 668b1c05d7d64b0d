#!/usr/bin/env python3
"""Mutation fuzzer over the shipped content.

Each mutant is a copy of the content folder with one file changed (a number pushed to
an extreme, a value of another type, a key or item deleted or doubled, deep nesting,
bad UTF-8, a path out of the folder, a broken reference, a truncated file, ...). The
validator and the game (headless, a few frames of each scene the file feeds) run on
it, and a mutant fails when a run crashes, trips a sanitizer, hangs, accepts content
that must be refused, or refuses it with a message that does not name the file.
Mutant N of a seed is the same whatever the count or the number of jobs, so a finding
reruns with --seed S --mutant N.

    python3 tools/fuzz_content.py --build build-sanitize --count 500 -j 4 --out fuzz-out

Exit status 1 when a mutant crashed, tripped a sanitizer or hung; 2 when the programs
are missing or the unchanged content does not run cleanly.
"""

import argparse
import concurrent.futures as futures
import json
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content_fuzz.mutate import mutate  # noqa: E402
from content_fuzz.report import FAILING, causes, summary, write_finding  # noqa: E402
from content_fuzz.run import Programs, judge  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MUTATED_FOLDERS = ("scenes", "templates", "assets")


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--count", type=int, default=100, help="mutants to run")
    p.add_argument("--time-limit", type=float, default=600,
                   help="seconds for the whole round; mutants still running then are dropped")
    p.add_argument("--build", default=os.path.join(SOURCE_ROOT, "build"),
                   help="build folder holding tools/validate-content and app/stardust-riders")
    p.add_argument("--content", default=os.path.join(SOURCE_ROOT, "content"))
    p.add_argument("--out", default="fuzz-out", help="folder for the failing mutants")
    p.add_argument("-j", "--jobs", type=int, default=4, help="mutants run at once")
    p.add_argument("--run-limit", type=float, default=20,
                   help="seconds one program run may take before it counts as a hang")
    p.add_argument("--memory-mb", type=int, default=2048, help="memory one run may use")
    p.add_argument("--mutant", type=int, help="run only this mutant and keep its folder")
    args = p.parse_args(argv)
    if args.count < 0 or args.jobs < 1 or args.time_limit <= 0 or args.run_limit <= 0:
        p.error("--count must be 0 or more, -j, --time-limit and --run-limit above 0")
    return args


class Content:
    """The pristine content: its files, and which scenes each JSON file feeds."""

    def __init__(self, root):
        self.root = root
        self.paths = set()
        for folder, _, files in os.walk(root):
            for name in files:
                self.paths.add(os.path.relpath(os.path.join(folder, name), root))
        self.json_files = sorted(p for p in self.paths if p.endswith(".json") and
                                 p.split(os.sep)[0] in MUTATED_FOLDERS)
        self.text, self.strings = {}, {}
        for rel in self.json_files:
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                self.text[rel] = f.read()
            self.strings[rel] = set(_strings(json.loads(self.text[rel])))
        # Big files hold more to break, but the many small assets still get their turn.
        self.weights = [len(self.text[rel]) ** 0.5 for rel in self.json_files]
        self.scenes = self._scene_closures()

    def _scene_closures(self):
        scenes = json.loads(self.text["scenes/build.json"])["scenes"]
        return [self._closure(path) for path in scenes]

    def _closure(self, start):
        seen, todo = set(), [start]
        while todo:
            rel = todo.pop()
            if rel in seen or rel not in self.text:
                continue
            seen.add(rel)
            todo += [s for s in self.strings[rel] if s in self.paths]
        return seen

    def referrers(self, rel):
        """The content files that refer to the file."""
        return [r for r in self.json_files if r != rel and rel in self.strings[r]]

    def scenes_of(self, rel):
        """The build indices whose scene uses the file; all of them for a file every
        scene needs (the build list, the app settings) or none reaches."""
        used = [i for i, closure in enumerate(self.scenes) if rel in closure]
        return used or list(range(len(self.scenes)))


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from _strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from _strings(v)


class Round:
    """One fuzzing round: the mutants of a seed, run until the count or the time is up."""

    def __init__(self, args, content, programs, work):
        self.args = args
        self.content = content
        self.programs = programs
        self.work = work
        self.deadline = time.monotonic() + args.time_limit

    def make_mutant(self, index):
        rng = random.Random("%d:%d" % (self.args.seed, index))
        rel = rng.choices(self.content.json_files, self.content.weights)[0]
        return mutate(rng, rel, json.loads(self.content.text[rel]), self.content.paths,
                      self.content.referrers(rel))

    def run_on(self, content, work, scenes):
        """The validator and the game on a content folder, the game's files under work;
        None if the time limit cut them short."""
        runs = [self.programs.validate(content, self.deadline)]
        for scene in scenes:
            if runs[-1] is None:
                break
            runs.append(self.programs.play(content, scene, work, self.deadline))
        return None if None in runs else runs

    def run_mutant(self, index, keep=False):
        """The mutant's outcome; its folder is removed unless kept."""
        mutant = self.make_mutant(index)
        work = tempfile.mkdtemp(prefix="mutant-%d-" % index, dir=self.work)
        content = os.path.join(work, "content")
        shutil.copytree(self.content.root, content)
        target = os.path.join(content, mutant.rel)
        if mutant.data is None:
            os.remove(target)
        else:
            with open(target, "wb") as f:
                f.write(mutant.data)
        try:
            runs = self.run_on(content, work, self.content.scenes_of(mutant.rel))
        finally:
            if not keep:
                shutil.rmtree(work, ignore_errors=True)
        verdict = runs and judge(mutant, runs)
        return Outcome(index, mutant, runs, verdict, work)

    def baseline(self):
        """Runs the unchanged content; a message when it does not run cleanly."""
        work = tempfile.mkdtemp(prefix="unchanged-", dir=self.work)
        runs = self.run_on(self.content.root, work, range(len(self.content.scenes)))
        if runs is None:
            return "the unchanged content did not finish within the time limit"
        for run in runs:
            if run.verdict() or run.status != 0:
                return "the unchanged content fails in %s (%s):\n%s" % (
                    run.label, run.ending(), run.stderr[-2000:])
        return None


class Outcome:
    """What became of one mutant."""

    def __init__(self, index, mutant, runs, verdict, folder):
        self.index = index
        self.mutant = mutant
        self.runs = runs  # None when the time limit cut the mutant short
        self.verdict = verdict
        self.folder = folder


def rerun_command(args):
    return "python3 tools/fuzz_content.py --build %s --seed %d" % (args.build, args.seed)


def run_round(args, rnd):
    counts, groups, finished, unfinished = {}, {}, 0, 0
    mutants_dir = os.path.join(args.out, "mutants")
    shutil.rmtree(mutants_dir, ignore_errors=True)
    os.makedirs(mutants_dir)
    with futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        pending, next_index = set(), 0
        while pending or next_index < args.count:
            while (next_index < args.count and len(pending) < args.jobs and
                   time.monotonic() < rnd.deadline):
                pending.add(pool.submit(rnd.run_mutant, next_index))
                next_index += 1
            if not pending:
                unfinished += args.count - next_index
                break
            try:
                done, pending = futures.wait(pending, return_when=futures.FIRST_COMPLETED)
            except KeyboardInterrupt:
                # Let the runs under way end, start no more, and report what finished.
                print("interrupted: finishing the runs under way", file=sys.stderr)
                rnd.deadline = time.monotonic()
                continue
            for future in done:
                o = future.result()
                if o.runs is None:
                    unfinished += 1
                    continue
                finished += 1
                if not o.verdict:
                    continue
                counts[o.verdict] = counts.get(o.verdict, 0) + 1
                folder = write_finding(args.out, rerun_command(args), o.index, o.verdict,
                                       o.mutant, o.runs)
                description = o.mutant.description()[:200]
                for kind, key in causes(o.verdict, o.mutant, o.runs):
                    groups.setdefault(kind, {}).setdefault(key, []).append(
                        (o.index, folder, description))
                print("mutant %d: %s: %s" % (o.index, o.verdict, description), flush=True)
    for found_by_key in groups.values():
        for found in found_by_key.values():
            found.sort()
    text = summary(counts, groups, finished, unfinished)
    with open(os.path.join(args.out, "summary.txt"), "w", encoding="utf-8") as f:
        f.write(text)
    print(text, end="")
    return 1 if any(counts.get(v) for v in FAILING) else 0


def rerun_one(args, rnd):
    o = rnd.run_mutant(args.mutant, keep=True)
    print(o.mutant.description())
    print("must be refused: %s" % ("yes" if o.mutant.invalid else "not known"))
    for run in o.runs or []:
        print("\n== %s: %s\n$ %s\n%s" % (run.label, run.ending(), " ".join(run.argv),
                                         run.stderr[-4000:]))
    print("verdict: %s\nthe mutant's content stays in %s" % (o.verdict or "fine", o.folder))
    return 1 if o.verdict in FAILING else 0


def main(argv):
    args = parse_args(argv)
    programs = Programs(os.path.abspath(args.build), args.run_limit, args.memory_mb)
    if programs.missing():
        print("not built: %s" % ", ".join(programs.missing()), file=sys.stderr)
        return 2
    content = Content(os.path.abspath(args.content))
    work = tempfile.mkdtemp(prefix="content-fuzz-")
    try:
        rnd = Round(args, content, programs, work)
        if args.mutant is not None:
            return rerun_one(args, rnd)
        trouble = rnd.baseline()
        if trouble:
            print(trouble, file=sys.stderr)
            return 2
        return run_round(args, rnd)
    finally:
        if args.mutant is None:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

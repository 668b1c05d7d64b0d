"""The content fuzzer's own parts: what its mutations claim, and how it judges runs."""

import json
import os
import random
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from content_fuzz import mutate as m  # noqa: E402
from content_fuzz.report import causes  # noqa: E402
from content_fuzz.run import Run, judge  # noqa: E402
from fuzz_content import Content  # noqa: E402

SCENE = {"objects": [{
    "name": "Hud", "position": [0, 1, 2],
    "components": [{"type": "Button", "fields": {
        "size": 3, "label": "Play", "target": None, "color": [1, 0, 0, 1],
        "OnClick": [{"target": "/Hud", "op": "SetActive", "arg": 5}]}}]}]}


def mutation_on(mutation, pick, rel="scenes/menu.json", root=SCENE):
    """Runs mutation on a copy of root with the choice of target fixed by pick."""

    class Rng(random.Random):
        def choice(self, seq):
            seq = list(seq)
            hits = [x for x in seq if pick(x)]
            return hits[0] if hits else seq[0]

    ed = m.Editor(rel, json.loads(json.dumps(root)), {"assets/x.json"})
    step, invalid = mutation(Rng(0), ed)
    return ed, step, invalid


def at(path):
    return lambda x: getattr(x, "path", None) == path


class MutationClaims(unittest.TestCase):
    def test_type_swaps_are_faults_only_where_the_format_fixes_the_kind(self):
        fields = "/objects[0]/components[0]/fields"
        cases = [  # (node, substitute kind, must be refused)
            (fields + "/size", "string", True),
            (fields + "/label", "array", True),
            ("/objects[0]/position[1]", "object", True),
            ("/objects[0]/name", "number", True),
            (fields + "/OnClick[0]/op", "bool", True),
            (fields + "/OnClick[0]/arg", "string", False),  # an argument takes any value
            (fields + "/target", "number", False),  # unset: its kind is unknown
            (fields + "/size", "null", False),  # may stand for "unset"
        ]
        for path, new, expected in cases:
            with self.subTest(path=path, new=new):
                _, step, invalid = mutation_on(m.type_swap, lambda x: at(path)(x) or x == new)
                self.assertIn(path, step)
                self.assertEqual(invalid, expected)

    def test_lengths_the_format_fixes(self):
        fields = "/objects[0]/components[0]/fields"
        for mutation in (m.delete_item, m.duplicate_item):
            for path, expected in (("/objects[0]/position", True), (fields + "/color", True),
                                   (fields + "/OnClick", False)):
                with self.subTest(mutation=mutation.__name__, path=path):
                    _, _, invalid = mutation_on(mutation, at(path))
                    self.assertEqual(invalid, expected)

    def test_raw_text_reaches_the_file(self):
        cases = [  # (mutation, text expected in the file)
            (m.number_extreme, b"1e309"),
            (m.deep_arrays, b"[" * m.DEPTH + b"]" * m.DEPTH),
            (m.bad_utf8, b"\xff"),
        ]
        for mutation, text in cases:
            with self.subTest(mutation=mutation.__name__):
                ed, _, invalid = mutation_on(
                    mutation, lambda x: x in ("1e309", b"\xff") or at("/objects[0]/name")(x))
                self.assertIn(text, ed.serialise())
                self.assertTrue(invalid)

    def test_stand_ins_nest(self):
        ed, _, _ = mutation_on(m.deep_children, at("/objects[0]"))
        m.duplicate_key(random.Random(1), ed)
        data = ed.serialise()
        self.assertNotIn(b"@@fuzz-raw", data)
        self.assertIn(b'{"name": "d"}', data)

    def test_a_seed_gives_the_same_mutant(self):
        def make(seed):
            return m.mutate(random.Random(seed), "scenes/menu.json", json.loads(json.dumps(SCENE)),
                            set(), [])

        for seed in range(20):
            a, b = make(seed), make(seed)
            self.assertEqual((a.data, a.steps, a.invalid), (b.data, b.steps, b.invalid))

    def test_truncation_never_leaves_a_whole_document(self):
        data = m.dumps(SCENE).encode() + b"\n\n"
        for seed in range(50):
            cut, _ = m.truncate(random.Random(seed), data)
            with self.assertRaises(ValueError):
                json.loads(cut)


def run(status=0, stderr="", timed_out=False, label="game scene 0"):
    return Run(label, ["x"], status, timed_out, stderr, 0.1)


class Judging(unittest.TestCase):
    def test_run_verdicts(self):
        cases = [
            (run(0), None),
            (run(1, "content error: scenes/a.json"), None),
            (run(2), None),
            (run(0, "x.cpp:3:1: runtime error: signed integer overflow"), "sanitizer"),
            (run(1, "==1==ERROR: AddressSanitizer: heap-use-after-free"), "sanitizer"),
            (run(-6), "crash"),
            (run(134), "crash"),
            (run(-9, timed_out=True), "hang"),
            (run(1, "==5==AddressSanitizer: hard rss limit exhausted (2048Mb vs 2158Mb)"), "hang"),
        ]
        for r, expected in cases:
            with self.subTest(status=r.status, stderr=r.stderr):
                self.assertEqual(r.verdict(), expected)

    def test_mutant_verdicts(self):
        changed = m.Mutant("scenes/a.json", b"", ["type_swap"], ["x at /objects"], True)
        sound = m.Mutant("scenes/a.json", b"", ["workload_size"], ["x at /objects"], False)
        deleted = m.delete_file("assets/m.json", ["scenes/a.json"])
        cases = [  # (mutant, runs, verdict)
            (changed, [run(0), run(0)], "silent"),
            (sound, [run(0), run(0)], None),
            (changed, [run(1, "scenes/a.json: bad"), run(0)], None),
            (changed, [run(1, "some file: bad"), run(1, "scenes/a.json")], "unnamed"),
            (changed, [run(-11), run(0)], "crash"),
            (changed, [run(-6), run(1, "LeakSanitizer: detected memory leaks")], "sanitizer"),
            # A deleted file is named by the file that needs it.
            (deleted, [run(1, "assets/m.json: cannot read the file")], "unnamed"),
            (deleted, [run(1, "scenes/a.json: object /Sky: field material: no file")], None),
        ]
        for mutant, runs, expected in cases:
            with self.subTest(mutant=mutant.steps, statuses=[r.status for r in runs]):
                self.assertEqual(judge(mutant, runs), expected)

    def test_sanitizer_causes_name_the_games_own_frames(self):
        runtime = [
            "    #0 0x7f01 in __sanitizer::StackTrace::StackTrace() sanitizer_stacktrace.h:53",
            "    #1 0x7f02 in operator new(unsigned long) ../../src/asan_new_delete.cpp:95",
            "    #2 0x5501 in std::vector<int>::_M_allocate(unsigned long) "
            "/usr/include/c++/12/bits/stl_vector.h:378",
        ]
        read = "    #3 0x5502 in engine::ReadObject(Json const&, int) ../engine/content/parse.cpp:4"
        load = "    #5 0x5504 in void engine::Load<int>(std::string const&) /src/engine/x.cpp:9"
        cases = [  # (report line, frames, cause)
            ("==7==ERROR: AddressSanitizer: stack-overflow on address 0x7ffd (pc 0x1 T0)",
             runtime + [read, read, load, read],
             "AddressSanitizer: stack-overflow in recursion of engine::ReadObject"),
            ("==7==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x6020 at pc 0x1",
             runtime + [read, read, load],
             "AddressSanitizer: heap-buffer-overflow in engine::ReadObject < engine::Load"),
            ("../engine/nav/grid.cpp:12:5: runtime error: signed integer overflow: "
             "2147483647 + 1 cannot be represented in type 'int'", [load],
             "runtime error at grid.cpp:N:N: signed integer overflow: N + N cannot be "
             "represented in type 'int' in engine::Load"),
        ]
        mutant = m.Mutant("scenes/a.json", b"", ["deep_arrays"], ["x"], True)
        for head, frames, expected in cases:
            with self.subTest(expected=expected):
                stderr = "\n".join(["0\t0.0\tinfo\tloading", head] + frames + ["", "#0 later"])
                self.assertEqual(
                    causes("sanitizer", mutant, [run(1, stderr, label="validate-content")]),
                    [("sanitizer", "validate-content: " + expected)])

    def test_each_failing_program_gives_its_cause(self):
        mutant = m.Mutant("scenes/a.json", b"", ["number_extreme"], ["x"], True)
        abort = "terminate called after throwing an instance of 'out_of_range'"
        runs = [run(-6, abort, label="validate-content"), run(0, label="game scene 0"),
                run(1, "x.cpp:1:2: runtime error: division by zero", label="game scene 1"),
                run(1, "x.cpp:1:2: runtime error: division by zero", label="game scene 2")]
        self.assertEqual(causes("sanitizer", mutant, runs), [
            ("crash", "validate-content: killed by SIGABRT: terminate called after "
                      "throwing an instance of 'out_of_range'"),
            ("sanitizer", "game: runtime error at x.cpp:N:N: division by zero")])


class SceneReach(unittest.TestCase):
    def test_a_file_feeds_the_scenes_that_reach_it(self):
        files = {
            "scenes/build.json": {"scenes": ["scenes/a.json", "scenes/b.json"]},
            "scenes/a.json": {"objects": [{"template": "templates/t.json"}]},
            "scenes/b.json": {"objects": []},
            "templates/t.json": {"name": "T", "components": [
                {"type": "X", "fields": {"material": "assets/m.json"}}]},
            "assets/m.json": {"type": "Material"},
            "assets/app.json": {"type": "AppSettings"},
        }
        with tempfile.TemporaryDirectory() as root:
            for rel, value in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w") as f:
                    json.dump(value, f)
            content = Content(root)
        self.assertEqual(content.scenes_of("assets/m.json"), [0])
        self.assertEqual(content.scenes_of("scenes/b.json"), [1])
        # Read by the game itself, not through a scene: every scene.
        self.assertEqual(content.scenes_of("assets/app.json"), [0, 1])


if __name__ == "__main__":
    unittest.main()

"""compare.py reads both sides' outputs as recorded from real runs, hands the peer the
benchmark's object count, and names the command to run for a missing program. Stand-in
programs replay the recordings, so no engine runs and nothing is timed."""
import contextlib
import io
import json
import os
import stat
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import compare  # noqa: E402


def recorded(name):
    with open(os.path.join(HERE, "testdata", name)) as f:
        return f.read()


def ours_report(runs):
    return json.dumps({"context": {}, "benchmarks": runs})


def program(folder, name, body):
    """A Python program in `folder` that runs `body` (argv in sys.argv)."""
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(f"#!{sys.executable}\nimport sys\n{body}\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


class ParseTest(unittest.TestCase):
    def test_reads_the_recorded_outputs(self):
        ns, objects = compare.parse_ours(recorded("frame_bench.json"))
        self.assertAlmostEqual(ns, 0.28196398135395384e6 / 10000)
        self.assertEqual(objects, 10000)
        self.assertEqual(compare.parse_peer(recorded("peer_stdout.txt")),
                         (1497.683, 10000, 600, True))

    def test_takes_the_real_time_in_its_unit_and_skips_aggregates(self):
        runs = [{"run_name": "BM_FrameOfTenThousandObjects/500", "run_type": "aggregate",
                 "real_time": 1.0, "time_unit": "s"},
                {"run_name": "BM_FrameOfTenThousandObjects/500", "run_type": "iteration",
                 "real_time": 20.0, "cpu_time": 10.0, "time_unit": "us"}]
        self.assertEqual(compare.parse_ours(ours_report(runs)), (40.0, 500))

    def test_unreadable_outputs_are_run_errors(self):
        cases = [
            (compare.parse_ours, "Segmentation fault"),
            (compare.parse_ours, ours_report([{"run_name": "BM_Other/1", "real_time": 1.0}])),
            (compare.parse_ours, ours_report([{"run_name": "BM_FrameOfTenThousandObjects/10",
                                               "real_time": 1.0, "time_unit": "fortnight"}])),
            (compare.parse_peer, "Godot Engine v3.2.3.stable\nSCRIPT ERROR: Parse Error\n"),
            (compare.parse_peer,
             "peer_ns_per_object_frame=nan objects=10 frames=1 debug_build=True"),
        ]
        for parse, text in cases:
            with self.subTest(text=text[:40]), self.assertRaises(compare.RunError):
                parse(text)


class MainTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.build = self.folder.name
        os.makedirs(os.path.join(self.build, "bench"))
        report = ours_report([{"run_name": "BM_FrameOfTenThousandObjects/500",
                               "real_time": 10.0, "time_unit": "us"}])
        program(os.path.join(self.build, "bench"), "frame_bench", f"print({report!r})")

    def main(self, godot, *extra):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = compare.main(["--build", self.build, "--godot", godot, "--runs", "2", *extra])
        return code, out.getvalue(), err.getvalue()

    def test_prints_both_figures_and_the_ratio_for_the_benchmarks_object_count(self):
        # The stand-in peer costs 25 ns a frame whatever the count, so it reports what
        # it was asked to run.
        godot = program(self.build, "godot", (
            "n = int(next(a for a in sys.argv if a.startswith('--objects=')).split('=')[1])\n"
            "f = int(next(a for a in sys.argv if a.startswith('--frames=')).split('=')[1])\n"
            "print('Godot Engine v3.2.3.stable.custom_build')\n"
            "print(f'peer_ns_per_object_frame={25000 / n:.3f} objects={n} frames={f} "
            "debug_build=True')"))
        code, out, err = self.main(godot, "--frames", "7")
        self.assertEqual((code, err), (0, ""))
        self.assertIn("run 2: ours 20.0 ns, peer 50.0 ns per object-frame, peer / ours 2.5", out)
        self.assertIn("500 objects, 7 frames: 50.0 (median of 2, 50.0 to 50.0)", out)
        self.assertIn("peer / ours: 2.5 (ratio of the medians; per run 2.5 to 2.5)", out)

    def test_a_peer_run_of_another_size_or_a_failed_run_is_no_figure(self):
        for body in ["print('peer_ns_per_object_frame=1.0 objects=10000 frames=600 "
                     "debug_build=True')",
                     "sys.exit('cannot open project')"]:
            with self.subTest(body=body):
                code, out, err = self.main(program(self.build, "godot", body))
                self.assertEqual(code, 1)
                self.assertNotIn("peer / ours:", out)
                self.assertTrue(err.startswith("compare.py: "), err)

    def test_names_the_command_for_each_missing_program(self):
        os.remove(os.path.join(self.build, "bench", "frame_bench"))
        code, out, err = self.main(os.path.join(self.build, "no-godot"))
        self.assertEqual((code, out), (2, ""))
        self.assertIn("--target frame_bench", err)
        self.assertIn("install it with `bash bench/peer/setup.sh`", err)


if __name__ == "__main__":
    unittest.main()

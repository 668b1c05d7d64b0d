"""Running the validator and the game on one content folder, and judging the runs."""

import os
import signal
import subprocess
import time

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer")
# The sanitizer runtime's word for a run stopped at the memory limit given to it.
MEMORY_MARK = "hard rss limit exhausted"
# Exit statuses the programs use: 0 sound, 1 a content error, 2 a usage or start error.
KNOWN_STATUSES = (0, 1, 2)
SCRIPT = "frames 30\nquit\n"


class Run:
    """One program run: its command, how it ended, and its error output."""

    def __init__(self, label, argv, status, timed_out, stderr, seconds):
        self.label = label
        self.argv = argv
        self.status = status  # negative: killed by that signal
        self.timed_out = timed_out
        self.stderr = stderr
        self.seconds = seconds

    def over_memory(self):
        return MEMORY_MARK in self.stderr

    def verdict(self):
        # A run over the time or the memory limit has not finished: both are hangs.
        if self.timed_out or self.over_memory():
            return "hang"
        if any(mark in self.stderr for mark in SANITIZER_MARKS):
            return "sanitizer"
        if self.status not in KNOWN_STATUSES:
            return "crash"
        return None

    def ending(self):
        if self.timed_out:
            return "killed after %.1f s" % self.seconds
        if self.over_memory():
            return "stopped at the memory limit"
        if self.status < 0:
            try:
                return "killed by %s" % signal.Signals(-self.status).name
            except ValueError:
                return "killed by signal %d" % -self.status
        return "exit %d" % self.status


class Programs:
    """The two programs of one build folder and how to run them safely."""

    def __init__(self, build, run_limit, memory_mb):
        self.validator = os.path.join(build, "tools", "validate-content")
        self.game = os.path.join(build, "app", "stardust-riders")
        self.run_limit = run_limit
        self.memory_mb = memory_mb
        self.sanitized = _sanitized(build)
        self.env = dict(os.environ)
        # The sanitizer runtime reserves far more address space than it uses, so its
        # memory bound is its own RSS limit; a plain build gets an address-space limit.
        self.env["ASAN_OPTIONS"] = ("detect_leaks=1:abort_on_error=0:symbolize=1:"
                                    "hard_rss_limit_mb=%d" % memory_mb)
        self.env["UBSAN_OPTIONS"] = "print_stacktrace=1"

    def missing(self):
        return [p for p in (self.validator, self.game) if not os.access(p, os.X_OK)]

    def validate(self, content, deadline):
        return self._run("validate-content", [self.validator, content], None, deadline)

    def play(self, content, scene, work, deadline):
        """The game headless on one scene, with its own data folder, for a few frames."""
        run_dir = os.path.join(work, "run-%d" % scene)
        os.makedirs(run_dir, exist_ok=True)
        script = os.path.join(run_dir, "script.txt")
        with open(script, "w") as f:
            f.write(SCRIPT)
        argv = [self.game, "--headless", "--content", content, "--data-dir",
                os.path.join(run_dir, "data"), "--scene", str(scene), "--script", script]
        return self._run("game scene %d" % scene, argv, run_dir, deadline)

    def _run(self, label, argv, cwd, deadline):
        """Runs argv; None when the round's deadline cut it short."""
        limit = min(self.run_limit, deadline - time.monotonic())
        if limit <= 0:
            return None
        start = time.monotonic()
        proc = subprocess.Popen(self._bounded(argv), cwd=cwd, env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, start_new_session=True)
        timed_out = False
        try:
            _, err = proc.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            _, err = proc.communicate()
            timed_out = True
            if limit < self.run_limit:
                return None
        text = err.decode("utf-8", errors="replace")
        return Run(label, argv, proc.returncode, timed_out, text, time.monotonic() - start)

    def _bounded(self, argv):
        if self.sanitized:
            return argv
        return ["prlimit", "--as=%d" % (self.memory_mb * 1024 * 1024), "--"] + argv


def _sanitized(build):
    try:
        with open(os.path.join(build, "CMakeCache.txt")) as f:
            return "SR_SANITIZE:BOOL=ON" in f.read()
    except OSError:
        return False


def judge(mutant, runs):
    """The mutant's one verdict, worst first, or None when every run behaved."""
    verdicts = [r.verdict() for r in runs]
    for worst in ("sanitizer", "crash", "hang"):
        if worst in verdicts:
            return worst
    if mutant.invalid and all(r.status == 0 for r in runs):
        return "silent"
    if any(r.status in (1, 2) and not mutant.named(r.stderr) for r in runs):
        return "unnamed"
    return None

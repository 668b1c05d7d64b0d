"""Grouping failing mutants by cause, and writing them where a developer finds them."""

import os
import re

VERDICTS = (("crash", "crashes"), ("sanitizer", "sanitizer reports"), ("hang", "hangs"),
            ("silent", "silent acceptances"), ("unnamed", "unnamed messages"))
FAILING = ("crash", "sanitizer", "hang")
# Frames of the sanitizer runtime and the C and C++ runtimes say nothing of the cause.
# Frames of the sanitizer runtime and the C and C++ runtimes and containers say
# nothing of the cause.
RUNTIME_FRAME = re.compile(r"__asan|__ubsan|__sanitizer|__interceptor|__lsan|libsanitizer|"
                           r"libasan|libubsan|liblsan|/libc\.so|libstdc\+\+|__libc_|"
                           r"/include/c\+\+/|operator new|\bmalloc\b|\bcalloc\b|"
                           r"\brealloc\b|__cxa_|_start\b")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ in (.*)$")
STDERR_HEAD = 12000
LINE_HEAD = 400


def _normalise(text):
    text = re.sub(r"/tmp/\S*", "TMP", text)
    text = re.sub(r"0x[0-9a-fA-F]+", "0x?", text)
    return re.sub(r"\d+", "N", text).strip()


def _function(frame):
    """The function's bare name from a sanitizer stack frame."""
    name = frame.rsplit(" ", 1)[0] if " /" in frame or " (" in frame else frame
    while re.search(r"<[^<>]*>", name):
        name = re.sub(r"<[^<>]*>", "", name)
    return name.split("(")[0].split()[-1] if name.strip() else name


def _top_frames(lines, count=3):
    frames = []
    for line in lines:
        match = FRAME.match(line)
        if match and not RUNTIME_FRAME.search(match.group(1)):
            name = _function(match.group(1))
            if not frames or frames[-1] != name:
                frames.append(name)
        elif frames and not match:
            break
        if len(frames) == count:
            break
    return frames


def _sanitizer_cause(lines):
    for i, line in enumerate(lines):
        if "runtime error:" in line:
            where = os.path.basename(line.split(": runtime error:")[0])
            what = line.split("runtime error:", 1)[1]
            head = "runtime error at %s: %s" % (_normalise(where), _normalise(what))
        elif "ERROR: AddressSanitizer" in line or "ERROR: LeakSanitizer" in line:
            head = _normalise(re.split(r" on (unknown )?address| at pc| \(", line.split("ERROR: ", 1)[1])[0])
        else:
            continue
        frames = _top_frames(lines[i + 1:])
        return head + (" in " + " < ".join(frames) if frames else "")
    return "sanitizer report"


def cause(verdict, mutant, runs):
    """A short key shared by mutants that fail the same way."""
    failing = [r for r in runs if r.verdict() == verdict] or runs
    run = failing[0]
    lines = run.stderr.splitlines()
    if verdict == "sanitizer":
        return "%s: %s" % (run.label.split()[0], _sanitizer_cause(lines))
    if verdict == "crash":
        what = [l for l in lines if "what():" in l or "terminate called" in l]
        return "%s: %s%s" % (run.label.split()[0], run.ending(),
                             (": " + _normalise(" ".join(what))[:160]) if what else "")
    if verdict == "hang":
        return "%s: %s" % (run.label, mutant.kinds[-1])
    if verdict == "silent":
        return "%s at %s" % (mutant.kinds[-1], mutant.last_key())
    for r in runs:
        if r.status in (1, 2):
            message = [l for l in r.stderr.splitlines() if l.strip() and "\tinfo\t" not in l]
            return "%s: %s" % (r.label.split()[0], _normalise(message[0] if message else "")[:160])
    return verdict


def write_finding(out, index, seed, verdict, mutant, runs):
    """The mutant's folder: what was done, how each run ended, and the mutated file."""
    folder = os.path.join(out, "mutants", "%05d-%s" % (index, verdict))
    target = os.path.join(folder, "content", mutant.rel)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(mutant.data)
    with open(os.path.join(folder, "mutation.txt"), "w", encoding="utf-8") as f:
        f.write("seed %d, mutant %d: %s\n" % (seed, index, verdict))
        f.write("%s\n" % mutant.description())
        f.write("must be refused: %s\n" % ("yes" if mutant.invalid else "not known"))
        f.write("cause: %s\n" % cause(verdict, mutant, runs))
        f.write("rerun: python3 tools/fuzz_content.py --seed %d --mutant %d\n" % (seed, index))
        for run in runs:
            f.write("\n== %s: %s (%.1f s)\n$ %s\n" % (run.label, run.ending(), run.seconds,
                                                     " ".join(run.argv)))
            f.write("\n".join(l[:LINE_HEAD] for l in run.stderr[:STDERR_HEAD].splitlines()))
            f.write("\n")
    return folder


def summary(counts, groups, mutants, unfinished):
    lines = ["mutants: %d" % mutants]
    if unfinished:
        lines[0] += " (%d more cut short by the time limit)" % unfinished
    lines += ["%s: %d" % (label, counts.get(verdict, 0)) for verdict, label in VERDICTS]
    for verdict, label in VERDICTS:
        causes = groups.get(verdict, {})
        if not causes:
            continue
        lines.append("\n%s by cause:" % label)
        for key, found in sorted(causes.items(), key=lambda kv: (-len(kv[1]), kv[0])):
            index, folder, description = found[0]
            lines.append("  %4d  %s\n        e.g. mutant %d: %s\n        %s" %
                         (len(found), key, index, description, folder))
    return "\n".join(lines) + "\n"


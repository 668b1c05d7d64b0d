"""Grouping failing mutants by cause, and writing them where a developer finds them."""

import os
import re

VERDICTS = (("crash", "crashes"), ("sanitizer", "sanitizer reports"), ("hang", "hangs"),
            ("silent", "silent acceptances"), ("unnamed", "unnamed messages"))
FAILING = ("crash", "sanitizer", "hang")
# Frames of the sanitizer runtime, the C and C++ runtimes and the system's headers and
# libraries say little of the cause; the game's own frames say most.
RUNTIME_FRAME = re.compile(r"__asan|__ubsan|__sanitizer|__interceptor|__lsan|libsanitizer|"
                           r"operator new|\bmalloc\b|\bcalloc\b|\brealloc\b|__cxa_|"
                           r"__libc_|_start\b")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ in (.*)$")
STDERR_HEAD = 30000
LINE_HEAD = 1500


def _normalise(text):
    text = re.sub(r"/tmp/\S*", "TMP", text)
    text = re.sub(r"0x[0-9a-fA-F]+", "0x?", text)
    return re.sub(r"\d+", "N", text).strip()


def _function(frame):
    """The function's bare name and whether it is the game's own, from a sanitizer
    stack frame "name(args) where"."""
    parts = frame.rsplit(" ", 1)
    located = len(parts) == 2 and ("/" in parts[1] or parts[1].startswith("("))
    name = parts[0] if located else frame
    where = parts[1] if located else ""
    while re.search(r"<[^<>]*>", name):
        name = re.sub(r"<[^<>]*>", "", name)
    name = name.split("(")[0].strip()
    # Drop a return type in front of the name.
    name = name if name.startswith("operator") else name.rsplit(" ", 1)[-1]
    own = "/" in where and not where.startswith("/usr/") and not where.startswith("/lib")
    return name, own


def _frames(lines):
    """The first stack's frames below the report line, runtime frames left out."""
    frames = []
    for line in lines:
        match = FRAME.match(line)
        if not match:
            if frames:
                break
            continue
        if not RUNTIME_FRAME.search(match.group(1)):
            frames.append(_function(match.group(1)))
    return frames


def _where(head, frames):
    """The frames that place a report: the recursing function for a stack overflow,
    else the top two of the game's own (or of any when none is the game's)."""
    own = [name for name, is_own in frames if is_own] or [name for name, _ in frames]
    if not own:
        return ""
    if "stack-overflow" in head:
        return " in recursion of " + max(set(own), key=own.count)
    top = [own[0]]
    for name in own[1:]:
        if len(top) == 2:
            break
        if name != top[-1]:
            top.append(name)
    return " in " + " < ".join(top)


def _sanitizer_cause(lines):
    for i, line in enumerate(lines):
        if "runtime error:" in line:
            where = os.path.basename(line.split(": runtime error:")[0])
            what = line.split("runtime error:", 1)[1]
            head = "runtime error at %s: %s" % (_normalise(where), _normalise(what))
        elif "ERROR: AddressSanitizer" in line or "ERROR: LeakSanitizer" in line:
            text = line.split("ERROR: ", 1)[1]
            head = _normalise(re.split(r" on (unknown )?address| at pc| \(", text)[0])
        else:
            continue
        return head + _where(head, _frames(lines[i + 1:]))
    return "sanitizer report"


def _message_kind(line):
    """An error line with the changing parts (paths, numbers, long runs) made generic."""
    line = re.sub(r"(.)\1{15,}", r"\1...", line)
    line = re.sub(r"\S*/\S*|\S+\.json\b", "PATH", line)
    return _normalise(line)[:160]


def _run_cause(verdict, run, mutant):
    program = run.label.split()[0]
    lines = run.stderr.splitlines()
    if verdict == "sanitizer":
        return "%s: %s" % (program, _sanitizer_cause(lines))
    if verdict == "crash":
        what = [l for l in lines if "what():" in l or "terminate called" in l]
        return "%s: %s%s" % (program, run.ending(),
                             (": " + _normalise(" ".join(what))[:160]) if what else "")
    if verdict == "hang":
        return "%s: %s, %s" % (run.label, run.ending().split(" after")[0], mutant.kinds[-1])
    message = [l for l in lines if l.strip() and "\tinfo\t" not in l]
    return "%s: %s" % (program, _message_kind(message[0] if message else ""))


def causes(verdict, mutant, runs):
    """(kind, key) for each distinct way the mutant failed, a key shared by mutants
    that fail the same way. Each program that crashed, tripped a sanitizer, hung or
    gave an unnamed message adds its own, so one program's fault does not hide
    another's."""
    if verdict == "silent":
        return [("silent", "%s at %s" % (mutant.kinds[-1], mutant.last_key()))]
    if verdict == "unnamed":
        found = [("unnamed", _run_cause("unnamed", r, mutant)) for r in runs
                 if r.status in (1, 2) and not mutant.named(r.stderr)]
    else:
        found = [(r.verdict(), _run_cause(r.verdict(), r, mutant)) for r in runs if r.verdict()]
    return list(dict.fromkeys(found))


def write_finding(out, rerun, index, verdict, mutant, runs):
    """The mutant's folder: what was done, how each run ended, and the mutated file."""
    folder = os.path.join(out, "mutants", "%05d-%s" % (index, verdict))
    os.makedirs(folder)
    if mutant.data is not None:
        target = os.path.join(folder, "content", mutant.rel)
        os.makedirs(os.path.dirname(target))
        with open(target, "wb") as f:
            f.write(mutant.data)
    with open(os.path.join(folder, "mutation.txt"), "w", encoding="utf-8") as f:
        f.write("mutant %d: %s\n" % (index, verdict))
        f.write("%s\n" % mutant.description())
        f.write("must be refused: %s\n" % ("yes" if mutant.invalid else "not known"))
        for kind, key in causes(verdict, mutant, runs):
            f.write("cause (%s): %s\n" % (kind, key))
        f.write("rerun: %s --mutant %d\n" % (rerun, index))
        for run in runs:
            f.write("\n== %s: %s (%.1f s)\n$ %s\n" % (run.label, run.ending(), run.seconds,
                                                     " ".join(run.argv)))
            f.write("\n".join(l[:LINE_HEAD] for l in run.stderr[:STDERR_HEAD].splitlines()))
            f.write("\n")
    return folder


def summary(counts, groups, mutants, unfinished):
    """The figures, one verdict a mutant, then the causes by kind, where a mutant on
    which both programs failed shows under each."""
    lines = ["mutants: %d" % mutants]
    if unfinished:
        lines[0] += " (%d more cut short by the time limit)" % unfinished
    lines += ["%s: %d" % (label, counts.get(verdict, 0)) for verdict, label in VERDICTS]
    for verdict, label in VERDICTS:
        found_by_key = groups.get(verdict, {})
        if not found_by_key:
            continue
        lines.append("\n%s by cause:" % label)
        for key, found in sorted(found_by_key.items(), key=lambda kv: (-len(kv[1]), kv[0])):
            index, folder, description = found[0]
            lines.append("  %4d  %s\n        e.g. mutant %d: %s\n        %s" %
                         (len(found), key, index, description, folder))
    return "\n".join(lines) + "\n"

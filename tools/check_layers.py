#!/usr/bin/env python3
"""Holds the code to the layer order of tools/layers.txt.

Every quoted include of every source file, and every library link of the build files,
must point to the file's own folder or to a lower layer. Prints each breach with its
file and line and exits 1; exits 0 when the tree keeps to the order.

    python3 tools/check_layers.py [ROOT] [--layers FILE]
"""
import argparse
import os
import re
import sys

SOURCE_EXTENSIONS = (".h", ".cpp")
SKIPPED_DIRS = {".git", "content", "data"}  # data: test fixtures, whole trees of their own
# Where the build looks for quoted includes besides the including file's own folder.
INCLUDE_DIRS = ("", "app", "tests/support")
BUILD_COMMAND = re.compile(
    r"\b(engine_library|add_library|add_executable|target_link_libraries|set)\s*\(([^)]*)\)", re.S
)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def read_layers(path):
    """Folder -> rank; folders on one line share a rank."""
    ranks = {}
    with open(path, encoding="utf-8") as f:
        for rank, line in enumerate(l for l in f if l.strip() and not l.lstrip().startswith("#")):
            for folder in line.split():
                if folder in ranks:
                    sys.exit(f"{path}: {folder} is listed twice")
                ranks[folder] = rank
    return ranks


def folder_of(relative_path):
    """The layer folder a path belongs to: engine/X for the platform, else the top folder."""
    parts = relative_path.replace(os.sep, "/").split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    return parts[0]


def walk(root, wanted):
    for base, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build"))
        for name in sorted(files):
            if wanted(name):
                yield os.path.relpath(os.path.join(base, name), root)


def resolve(root, including, header):
    for base in (os.path.dirname(including),) + INCLUDE_DIRS:
        candidate = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check_link(where, own, target, ranks, errors, what):
    if own not in ranks:
        errors.append(f"{where}: {own} is not in the layer order")
    elif target not in ranks:
        errors.append(f"{where}: {what} is in {target}, which is not in the layer order")
    elif target != own and ranks[target] >= ranks[own]:
        level = "a peer" if ranks[target] == ranks[own] else "a higher layer"
        errors.append(f"{where}: {own} uses {what} of {target}, {level}")


def check_includes(root, ranks, errors):
    for path in walk(root, lambda n: n.endswith(SOURCE_EXTENSIONS)):
        own = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not match:
                    continue
                header = match.group(1)
                found = resolve(root, path, header)
                where = f"{path}:{number}"
                if found is None:
                    errors.append(f"{where}: cannot find the included {header}")
                else:
                    check_link(where, own, folder_of(found), ranks, errors, header)


def build_commands(root):
    """(file, line, command, words) for each build command, variables expanded."""
    variables, commands = {}, []
    for path in walk(root, lambda n: n == "CMakeLists.txt" or n.endswith(".cmake")):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for match in BUILD_COMMAND.finditer(text):
            words = match.group(2).split()
            line = text.count("\n", 0, match.start()) + 1
            commands.append((path, line, match.group(1), words))
            if match.group(1) == "set" and words:
                variables[words[0]] = words[1:]
    expanded = []
    for path, line, command, words in commands:
        out = []
        for w in words:
            var = re.fullmatch(r"\$\{(\w+)\}", w)
            out.extend(variables.get(var.group(1), [w]) if var else [w])
        expanded.append((path, line, command, out))
    return expanded


def check_links(root, ranks, errors):
    commands = build_commands(root)
    targets = {}
    for path, _, command, words in commands:
        if command == "engine_library" and len(words) >= 2:
            targets[words[0]] = "engine/" + words[1]
        elif command in ("add_library", "add_executable") and words:
            targets[words[0]] = folder_of(path)
    for path, line, command, words in commands:
        links = []
        if command == "engine_library":
            links = words[2:]
        elif command == "target_link_libraries" and words:
            links = [w for w in words[1:] if w not in LINK_KEYWORDS]
        if not links:
            continue
        # A target named by a variable (a loop over programs) is one of this file's own.
        owner = words[0]
        own = folder_of(path) if owner.startswith("${") else targets.get(owner)
        for dep in links:
            if dep in targets and own:
                where = f"{path}:{line}"
                check_link(where, own, targets[dep], ranks, errors, "library " + dep)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--layers", help="the layer order (default: ROOT/tools/layers.txt)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    ranks = read_layers(args.layers or os.path.join(root, "tools", "layers.txt"))
    errors = []
    check_includes(root, ranks, errors)
    check_links(root, ranks, errors)
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} breaches of the layer order")
        return 1
    print("every include and library link keeps to the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())

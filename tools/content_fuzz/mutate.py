"""Mutations of one content file.

A mutation changes the parsed tree (or the file's bytes, or deletes the file) and says
what it did and whether the result is certainly a content fault: only then may a run
that accepts it be called a silent acceptance. Values JSON cannot carry through the
standard library (1e309, deep nesting, bad UTF-8, repeated keys) go in as raw text.
"""

import json
import re

from .tree import REQUIRED_KEYS, CLOSED_ROLES, kind, walk, dumps

VECTOR3_KEYS = {"position", "rotation", "scale"}
# Numbers whose meaning bounds them: a scene's build index, a mesh's vertex indices.
INDEX_KEYS = {"SceneBuildIndex", "triangles"}
# Geometry, held in single-precision floats.
GEOMETRY_KEYS = VECTOR3_KEYS | {"vertices", "center", "size"}
# Sizes that make the physics or the navigation build work hard without being wrong.
WORKLOAD_KEYS = GEOMETRY_KEYS | {"radius", "height", "cellSize", "agentRadius"}
BEYOND_FLOAT = (3.5e38, 1e39, -1e39)
EXTREMES = ("1e309", -1, 0, 2**31, 2**32 + 1) + BEYOND_FLOAT
NOT_NUMBERS = ("NaN", "nan", "inf", "-Infinity", "1e309")
SUBSTITUTES = {"number": 7, "string": "fuzz", "array": [], "object": {}, "bool": True,
               "null": None}
TRAVERSALS = ("../../../../etc/passwd", "/etc/passwd", "scenes/../../../../etc/passwd")
BAD_UTF8 = (b"\xff", b"\xfe\xff", b"\x80", b"\xc0\xaf", b"\xed\xa0\x80", b"\xe2\x82")
DEPTH = 100000


class Mutant:
    """The mutated file: its content path, bytes, what was done, and whether it must
    be refused."""

    def __init__(self, rel, data, kinds, steps, invalid, named_by=None):
        self.rel = rel
        self.data = data  # None: the file is deleted
        self.kinds = kinds  # the mutations' names, in order
        self.steps = steps  # what each did, in words
        self.invalid = invalid
        # Files a refusal may name to be understood: the changed file, or for a deleted
        # one the files that refer to it.
        self.named_by = named_by or [rel]

    def named(self, text):
        return any(rel in text for rel in self.named_by)

    def description(self):
        return "%s: %s" % (self.rel, "; then ".join(self.steps))

    def last_key(self):
        """The key the last step changed, without list indices, for grouping."""
        match = re.search(r" at (\S+)", self.steps[-1])
        if not match:
            return self.rel
        name = re.sub(r"\[\d+\]", "", match.group(1)).rstrip("/").rsplit("/", 1)[-1]
        return "%s in %s" % (name or "the root", self.rel.split("/")[0])


class Editor:
    """One file's tree under edit, with its raw-text stand-ins."""

    def __init__(self, rel, root, content_paths):
        self.rel = rel
        self.holder = [root]
        self.content_paths = content_paths
        self.raws = {}

    def nodes(self):
        return walk(self.holder, self.rel)

    def raw(self, text):
        """A stand-in string replaced by text (bytes) when the file is written."""
        token = "@@fuzz-raw-%d@@" % len(self.raws)
        self.raws[token] = text
        return token

    def serialise(self):
        data = dumps(self.holder[0]).encode("utf-8")
        # Later stand-ins can hold earlier ones in their text, so they go in first.
        for token, text in reversed(self.raws.items()):
            data = data.replace(b'"%s"' % token.encode(), text)
        return data


def _numbers(ed):
    return [n for n in ed.nodes() if kind(n.value) == "number"]


def _strings(ed):
    return [n for n in ed.nodes() if kind(n.value) == "string" and not n.value.startswith("@@")]


def _references(ed):
    return [n for n in _strings(ed) if n.typed and n.value.startswith("/")]


def _show(value):
    text = value if isinstance(value, str) else json.dumps(value)
    return text if len(text) <= 40 else text[:37] + "..."


def number_extreme(rng, ed):
    nodes = _numbers(ed)
    if not nodes:
        return None
    node, value = rng.choice(nodes), rng.choice(EXTREMES)
    was = node.value
    node.replace(ed.raw(b"1e309") if value == "1e309" else value)
    invalid = value == "1e309" or node.typed and (
        node.name in INDEX_KEYS and value != 0 or
        node.name in GEOMETRY_KEYS and value in BEYOND_FLOAT)
    return "number %s at %s (was %s)" % (_show(value), node.path, _show(was)), invalid


def workload_size(rng, ed):
    nodes = [n for n in _numbers(ed) if n.name in WORKLOAD_KEYS]
    if not nodes:
        return None
    node = rng.choice(nodes)
    value = 1e-4 if node.name in ("cellSize", "agentRadius") else rng.choice((1000, 10000, 1e5))
    was = node.value
    if isinstance(node.parent, list) and all(kind(v) == "number" for v in node.parent):
        # A box or a scale grows along every axis at once, as a big level would.
        node.parent[:] = [value] * len(node.parent)
        return "every axis %s at %s (was %s)" % (value, node.path, _show(was)), False
    node.replace(value)
    return "size %s at %s (was %s)" % (value, node.path, _show(was)), False


def not_a_number(rng, ed):
    nodes = [n for n in _numbers(ed) if n.typed]
    if not nodes:
        return None
    node, value = rng.choice(nodes), rng.choice(NOT_NUMBERS)
    node.replace(value)
    return "string %s for the number at %s" % (json.dumps(value), node.path), True


def type_swap(rng, ed):
    node = rng.choice(ed.nodes())
    old = kind(node.value)
    if old == "string" and node.value.startswith("@@"):
        return None
    new = rng.choice([k for k in SUBSTITUTES if k != old])
    node.replace(json.loads(json.dumps(SUBSTITUTES[new])))
    return "%s for the %s at %s" % (new, old, node.path), node.typed and new != "null"


def delete_key(rng, ed):
    nodes = [n for n in ed.nodes() if kind(n.value) == "object" and n.value]
    if not nodes:
        return None
    node = rng.choice(nodes)
    key = rng.choice(list(node.value))
    del node.value[key]
    return "key %s deleted at %s" % (json.dumps(key), node.path), \
        key in REQUIRED_KEYS.get(node.role, ())


def _fixed_length(node):
    """The item count the format fixes for this list, as a test of a count."""
    if not node.typed or not all(kind(v) == "number" for v in node.value):
        return None
    if node.name in VECTOR3_KEYS and len(node.value) == 3:
        return lambda n: n == 3
    if "olor" in node.name and len(node.value) == 4:
        return lambda n: n == 4
    if node.name == "triangles" and len(node.value) % 3 == 0:
        return lambda n: n % 3 == 0
    return None


def _change_list(rng, ed, change, verb):
    """Changes one item of a non-empty list; must be refused when its length is fixed."""
    nodes = [n for n in ed.nodes() if kind(n.value) == "array" and n.value]
    if not nodes:
        return None
    node = rng.choice(nodes)
    fits = _fixed_length(node)
    i = rng.randrange(len(node.value))
    change(node.value, i)
    return "item %d %s at %s" % (i, verb, node.path), bool(fits and not fits(len(node.value)))


def delete_item(rng, ed):
    return _change_list(rng, ed, lambda items, i: items.pop(i), "deleted")


def duplicate_item(rng, ed):
    return _change_list(rng, ed, lambda items, i: items.insert(i, json.loads(json.dumps(items[i]))),
                        "doubled")


def duplicate_key(rng, ed):
    nodes = [n for n in ed.nodes() if kind(n.value) == "object" and n.value]
    if not nodes:
        return None
    node = rng.choice(nodes)
    items = list(node.value.items())
    key, value = rng.choice(items)
    text = ", ".join("%s: %s" % (json.dumps(k), json.dumps(v, ensure_ascii=False))
                     for k, v in items + [(key, SUBSTITUTES[rng.choice(list(SUBSTITUTES))])])
    node.replace(ed.raw(("{%s}" % text).encode("utf-8")))
    return "key %s given twice at %s" % (json.dumps(key), node.path), False


def deep_arrays(rng, ed):
    node = rng.choice(ed.nodes())
    node.replace(ed.raw(b"[" * DEPTH + b"]" * DEPTH))
    return "%d nested arrays at %s" % (DEPTH, node.path), True


def deep_children(rng, ed):
    nodes = [n for n in ed.nodes() if n.role == "object"]
    if not nodes:
        return None
    node = rng.choice(nodes)
    chain = b'{"name": "d", "children": [' * DEPTH + b'{"name": "d"}' + b"]}" * DEPTH
    node.value["children"] = ed.raw(b"[" + chain + b"]")
    return "%d nested child objects at %s" % (DEPTH, node.path), True


def bad_utf8(rng, ed):
    nodes = _strings(ed)
    if not nodes:
        return None
    node, bad = rng.choice(nodes), rng.choice(BAD_UTF8)
    head = json.dumps(node.value, ensure_ascii=False)[1:-1].encode("utf-8")
    cut = rng.randint(0, len(head))
    node.replace(ed.raw(b'"' + head[:cut] + bad + head[cut:] + b'"'))
    return "bytes %s inside the string at %s" % (bad.hex(), node.path), True


def path_traversal(rng, ed):
    nodes = [n for n in _strings(ed) if n.value in ed.content_paths]
    if not nodes:
        return None
    node, value = rng.choice(nodes), rng.choice(TRAVERSALS + ("../" + rng.choice(nodes).value,))
    node.replace(value)
    return "path %s at %s" % (value, node.path), True


def bad_reference(rng, ed):
    nodes = _references(ed)
    if not nodes:
        return None
    node = rng.choice(nodes)
    forms = [node.value + "#", node.value + "#NoSuchType", node.value + "/NoSuchChild"]
    if ed.rel.startswith("scenes/"):
        forms.append("scene:" + node.value)
    value = rng.choice(forms)
    node.replace(value)
    return "reference %s at %s" % (value, node.path), True


def link_scheme(rng, ed):
    nodes = [n for n in _strings(ed) if n.name.endswith("Link")]
    if not nodes:
        return None
    node = rng.choice(nodes)
    value, invalid = rng.choice((("javascript:alert(1)", True), ("file:///etc/passwd", True),
                                 ("https://x.invalid/\n0\t0.000\terror\tforged\x1b[2J", False)))
    node.replace(value)
    return "link %s at %s" % (json.dumps(value), node.path), invalid


def odd_string(rng, ed):
    nodes = _strings(ed)
    if not nodes:
        return None
    node = rng.choice(nodes)
    value = rng.choice(("", "\x1b[31m\nforged line\r", "x" * 100000))
    # A type name or a content path of this text names nothing.
    invalid = (node.parent_role in ("component", "asset") and node.name == "type" or
               value != "" and node.value in ed.content_paths)
    node.replace(value)
    return "string %s at %s" % (_show(json.dumps(value)), node.path), invalid


def unknown_key(rng, ed):
    nodes = [n for n in ed.nodes() if n.role in CLOSED_ROLES and kind(n.value) == "object"]
    if not nodes:
        return None
    node = rng.choice(nodes)
    node.value["fuzzUnknownKey"] = 1
    return "unknown key at %s" % node.path, True


TREE_MUTATIONS = (number_extreme, workload_size, not_a_number, type_swap, delete_key,
                  delete_item, duplicate_item, duplicate_key, deep_arrays, deep_children,
                  bad_utf8, path_traversal, bad_reference, link_scheme, odd_string,
                  unknown_key)


# Files the game reads without a reference to them.
READ_BY_THE_GAME = {"scenes/build.json", "assets/app_settings.json"}


def delete_file(rel, referrers):
    invalid = bool(referrers) or rel in READ_BY_THE_GAME
    return Mutant(rel, None, ["delete_file"], ["file deleted"], invalid, referrers)


def truncate(rng, data):
    body = data.rstrip()
    cut = rng.randrange(len(body))
    return data[:cut], "cut to %d of %d bytes" % (cut, len(data))


def mutate(rng, rel, root, content_paths, referrers):
    """One mutant of the file at content path rel, parsed as root (edited in place);
    referrers are the files that refer to it."""
    ed = Editor(rel, root, content_paths)
    roll = rng.random()
    if roll < 0.03:
        return delete_file(rel, referrers)
    if roll < 0.1:
        data, step = truncate(rng, ed.serialise())
        return Mutant(rel, data, ["truncate"], [step], True)
    kinds, steps, invalid = [], [], False
    wanted = 1 if rng.random() < 0.75 else rng.randint(2, 3)
    while len(steps) < wanted:
        mutation = rng.choice(TREE_MUTATIONS)
        done = mutation(rng, ed)
        if done:
            # Only the last step is known to survive the ones after it.
            step, invalid = done
            kinds.append(mutation.__name__)
            steps.append(step)
    return Mutant(rel, ed.serialise(), kinds, steps, invalid)

"""The tree of one content file, walked with what each value is for.

Every value gets a role where it is one of the format's own objects (a scene object, a
component, a binding, ...) and a flag saying whether the format fixes its JSON kind.
The mutations use both to say whether what they did is certainly a content fault, so
that a run accepting it counts as a silent acceptance and not as noise.
"""

import json

# The keys of the format's own objects and the kind each must hold.
STRUCT_KEYS = {
    "object": {"name": "string", "tag": "string", "active": "bool", "position": "array",
               "rotation": "array", "scale": "array", "components": "array",
               "children": "array", "template": "string"},
    "component": {"type": "string", "enabled": "bool", "fields": "object"},
    "asset": {"type": "string", "fields": "object"},
    "scene": {"objects": "array"},
    "build": {"scenes": "array"},
    # A binding's "arg" carries any value, so it is left out.
    "binding": {"target": "string", "op": "string", "component": "string", "dynamic": "bool"},
}
# Keys a format object cannot do without.
REQUIRED_KEYS = {"component": {"type"}, "asset": {"type"}, "scene": {"objects"},
                 "build": {"scenes"}, "binding": {"target", "op"}}
# Roles whose keys are all known: any other key is a fault.
CLOSED_ROLES = {"object", "component", "asset", "scene", "build", "fields", "binding"}
# The lists inside a format object, and the role of their items.
LIST_ROLES = {("scene", "objects"): "object", ("object", "children"): "object",
              ("object", "components"): "component"}


def kind(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "string"
    if isinstance(value, list):
        return "array"
    return "object"


def file_role(rel):
    if rel == "scenes/build.json":
        return "build"
    if rel.startswith("scenes/"):
        return "scene"
    if rel.startswith("templates/"):
        return "object"
    return "asset"


class Node:
    """One value in the tree: where it sits and what the format asks of it."""

    def __init__(self, parent, key, value, role, typed, name, path, item_role, parent_role):
        self.parent = parent  # the containing list or dict
        self.parent_role = parent_role
        self.key = key  # index or key in the parent
        self.value = value
        self.role = role  # the format object this value is, if any
        self.typed = typed  # the format fixes this value's JSON kind
        self.name = name  # the nearest key above this value
        self.path = path or "/"
        self.item_role = item_role  # the role of this list's items

    def replace(self, value):
        self.parent[self.key] = value


def walk(holder, rel):
    """Every value of the file held in holder[0], root first."""
    nodes = []

    def visit(parent, key, value, role, typed, name, path, item_role=None, parent_role=None):
        nodes.append(Node(parent, key, value, role, typed, name, path, item_role, parent_role))
        if isinstance(value, dict):
            for k, v in value.items():
                child_role, child_items = None, LIST_ROLES.get((role, k))
                if role in STRUCT_KEYS:
                    child_typed = k in STRUCT_KEYS[role]
                    if role in ("component", "asset") and k == "fields":
                        child_role = "fields"
                elif role == "fields":
                    child_typed = v is not None
                else:
                    # Inside a field's value: a struct's members keep their kind.
                    child_typed = typed and v is not None and k != "arg"
                visit(value, k, v, child_role, child_typed, k, "%s/%s" % (path, k), child_items, role)
        elif isinstance(value, list):
            kinds = {kind(v) for v in value}
            uniform = typed and len(kinds) == 1 and "null" not in kinds
            for i, v in enumerate(value):
                child_role = item_role
                if child_role is None and isinstance(v, dict) and "op" in v:
                    child_role = "binding"
                visit(value, i, v, child_role, uniform, name, "%s[%d]" % (path, i), None, role)

    visit(holder, 0, holder[0], file_role(rel), True, "", "")
    return nodes


def dumps(root):
    return json.dumps(root, indent=1, ensure_ascii=False)

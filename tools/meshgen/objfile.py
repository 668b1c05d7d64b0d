"""Writes meshes as Wavefront OBJ text with a colour on each position line."""
import os


def _number(x, places):
    text = "%.*f" % (places, x)
    return "0" if float(text) == 0 else text.rstrip("0").rstrip(".")


def obj_text(mesh, title):
    """OBJ space is right-handed, so x is mirrored and each face's corners reversed:
    the game's reader turns both back."""
    lines = ["# " + title]
    for (x, y, z), (r, g, b) in zip(mesh.positions, mesh.colors):
        lines.append("v %s %s %s %s %s %s" % (_number(-x, 4), _number(y, 4), _number(z, 4),
                                              _number(r, 3), _number(g, 3), _number(b, 3)))
    for u, v in mesh.uvs:
        lines.append("vt %s %s" % (_number(u, 4), _number(v, 4)))
    for x, y, z in mesh.normals:
        lines.append("vn %s %s %s" % (_number(-x, 3), _number(y, 3), _number(z, 3)))
    for a, b, c in mesh.triangles:
        lines.append("f " + " ".join("%d/%d/%d" % (i + 1, i + 1, i + 1) for i in (a, c, b)))
    return "\n".join(lines) + "\n"


def write_obj(root, relative, mesh, title):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(obj_text(mesh, title))

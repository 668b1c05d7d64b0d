"""The model generator's mesh library and models: faces to the front, the OBJ
writer's handedness, and the rig's joints where the character expects them."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from make_models import models  # noqa: E402
from meshgen.mesh import Mesh  # noqa: E402
from meshgen.objfile import obj_text  # noqa: E402
from meshgen.shapes import ellipsoid, lathe, rounded_path, split_at, tube  # noqa: E402
from meshgen.vec import cross, dot  # noqa: E402


def signed_volume(mesh):
    """Positive when the faces point out (cross(b - a, c - a) outwards)."""
    total = 0.0
    for a, b, c in mesh.triangles:
        total += dot(mesh.positions[a], cross(mesh.positions[b], mesh.positions[c])) / 6
    return total


# Models made of sheets (blades, petals, the saddle's layers, the stars) enclose nothing.
SHEETS = ("grass_tuft", "flowers", "saddle", "stream_glow", "starlight_glow", "starlight_beacon",
          "whisper_flower_petal", "night_stars")


class ShapesTest(unittest.TestCase):
    def test_primitives_face_out_with_their_normals(self):
        shapes = {
            "ellipsoid": ellipsoid((1, 2, 3), (0.5, 0.3, 0.2), (1, 1, 1)),
            "lathe": lathe([(0, 0), (0.4, 0.1), (0.3, 1), (0, 1.1)], (1, 1, 1)),
            "bent tube": tube(rounded_path([(0, 0, 0), (0, -0.5, 0.2), (0, -1, 0)], [(0.1, 0.1)] * 3),
                              (1, 1, 1)),
        }
        for name, mesh in shapes.items():
            with self.subTest(name):
                self.assertGreater(signed_volume(mesh), 0)
                for t in mesh.triangles:  # each corner's normal on the face's front side
                    a, b, c = (mesh.positions[i] for i in t)
                    face = cross([b[k] - a[k] for k in range(3)], [c[k] - a[k] for k in range(3)])
                    for i in t:
                        self.assertGreater(dot(face, mesh.normals[i]), 0)

    def test_split_adds_rings_either_side_of_each_cut(self):
        path = [((0, 0, 0), 1, 1), ((0, -1, 0), 0.5, 0.5)]
        heights = [p[1] for p, _, _ in split_at(path, (-0.5,), gap=0.01)]
        self.assertEqual([round(h, 3) for h in heights], [0, -0.49, -0.51, -1])

    def test_obj_text_mirrors_x_and_turns_faces_back(self):
        mesh = Mesh()
        for p in ((0, 0, 0), (0, 1, 0), (1, 0, 0)):  # faces -z in the world
            mesh.vertex(p, (0, 0, -1), (0, 0), (1, 0.5, 0))
        mesh.triangles = [(0, 1, 2)]
        lines = obj_text(mesh, "one").splitlines()
        self.assertEqual(lines[0], "# one")
        self.assertIn("v -1 0 0 1 0.5 0", lines)
        self.assertIn("vn 0 0 -1", lines)
        self.assertEqual(lines[-1], "f 1/1/1 3/3/3 2/2/2")


class ModelsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.models = models()

    def test_solid_models_face_out_within_the_phone_budget(self):
        for name, mesh in self.models.items():
            with self.subTest(name):
                self.assertLessEqual(mesh.triangle_count(), 2000)
                if not name.startswith(SHEETS):
                    self.assertGreater(signed_volume(mesh), 0)
                for colour in mesh.colors:
                    self.assertTrue(all(0 <= c <= 1 for c in colour), colour)

    def test_parts_hang_from_their_joints(self):
        lowest = lambda name: min(p[1] for p in self.models[name].positions)
        # Legs reach the ground: the rider's soles at its origin (0.95 below the hips),
        # the hooves at the horse's (1.05 - 0.1 below the leg joints).
        for look in ("ranger", "rose", "meadow", "star"):
            self.assertAlmostEqual(lowest("rider_%s_leg" % look), -0.95, delta=0.02)
        for coat in ("bay", "white", "black", "palomino", "unicorn"):
            for leg in ("leg_front", "leg_back"):
                self.assertAlmostEqual(lowest("horse_%s_%s" % (coat, leg)), -0.95, delta=0.01)
        self.assertIn("horse_unicorn_horn", self.models)


if __name__ == "__main__":
    unittest.main()

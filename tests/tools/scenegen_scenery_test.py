"""The practice level's ground and dressing: the collider is the ground that is drawn,
and the routes the rides take stay flat and free of anything solid."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from scenegen import dressing, levelkit, terrain  # noqa: E402

# The rider's start, the horse, the ride along +z to the meadow, the dark hollow.
ROUTE_POINTS = [(0, 0), (2.5, 6), (-15, 8)] + [(0, z) for z in range(0, 31, 2)]


class GroundTest(unittest.TestCase):
    def test_the_collider_is_part_of_the_drawn_ground(self):
        drawn = terrain.mesh()
        collider = terrain.collider()
        at = {(p[0], p[2]): p[1] for p in drawn.positions}
        for x, y, z in collider["vertices"]:
            self.assertEqual(at[(x, z)], y)
        # The same cells, turned up: each collider triangle is one of the drawn ones.
        key = lambda corners: tuple(sorted((p[0], p[2]) for p in corners))
        drawn_cells = {key([drawn.positions[i] for i in t]) for t in drawn.triangles}
        points = collider["vertices"]
        triangles = collider["triangles"]
        for k in range(0, len(triangles), 3):
            a, b, c = (points[i] for i in triangles[k:k + 3])
            self.assertIn(key((a, b, c)), drawn_cells)
            up = (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2])
            self.assertGreater(up, 0)

    def test_routes_are_flat_and_the_ground_runs_on_into_the_fog(self):
        for x, z in ROUTE_POINTS:
            self.assertEqual(terrain.height(x, z), 0)
        xs = [p[0] for p in terrain.mesh().positions]
        self.assertGreaterEqual(min(-min(xs), max(xs)), 250)


class DressingTest(unittest.TestCase):
    def test_nothing_solid_stands_near_a_route(self):
        solid = [(x, z, 2.5 * size) for inside in (True, False) for _, x, _, z, _, size in dressing.trees(inside)]
        solid += [(x, z, 1.2) for (x, z), _ in dressing.FENCES]
        for x, z, reach in solid:
            for rx, rz in ROUTE_POINTS:
                self.assertGreater(math.hypot(x - rx, z - rz), reach + 1.0, (x, z))

    def test_every_tree_is_solid_in_trunk_and_crown(self):
        # The camera pulls in on the colliders it meets, so a crown needs one as a trunk does.
        trees = levelkit.trees("Woods", dressing.trees(inside=False))["children"]
        self.assertGreater(len(trees), 20)
        for tree in trees:
            kinds = {c["name"]: [k["type"] for k in c.get("components", [])] for c in tree["children"]}
            self.assertEqual(kinds, {"Trunk": ["CapsuleCollider"], "Crown": ["SphereCollider"]})


if __name__ == "__main__":
    unittest.main()

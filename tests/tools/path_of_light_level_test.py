"""The Path of Light level's layout: the glow lies flat on the ground, riding anywhere on
it never touches an edge zone, the edges leave no gap to slip through, and nothing
solid stands on the light."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from scenegen import path_of_light as level  # noqa: E402


def distance_to_line(x, z):
    """The distance from (x, z) to the glow's centre line, taken segment by segment."""
    best = float("inf")
    for (ax, az), (bx, bz) in zip(level.LINE, level.LINE[1:]):
        dx, dz = bx - ax, bz - az
        t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
        best = min(best, math.hypot(x - ax - t * dx, z - az - t * dz))
    return best


def footprint(zone):
    """The corners of a zone's box on the ground."""
    (x, _, z), (w, _, d) = zone["position"], zone["components"][0]["fields"]["size"]
    yaw = math.radians(zone.get("rotation", [0, 0, 0])[1])
    c, s = math.cos(yaw), math.sin(yaw)
    return [(x + c * u + s * v, z - s * u + c * v) for u in (-w / 2, w / 2) for v in (-d / 2, d / 2)]


def inside(zone, px, pz):
    (x, _, z), (w, _, d) = zone["position"], zone["components"][0]["fields"]["size"]
    yaw = math.radians(zone.get("rotation", [0, 0, 0])[1])
    c, s = math.cos(yaw), math.sin(yaw)
    u, v = c * (px - x) - s * (pz - z), s * (px - x) + c * (pz - z)
    return abs(u) <= w / 2 and abs(v) <= d / 2


def children(obj, name):
    return next(c for c in obj["children"] if c["name"] == name)["children"]


class PathOfLightLayoutTest(unittest.TestCase):
    def setUp(self):
        self.level = level.level()
        self.edges = children(self.level, "GlowEdges")

    def test_the_glow_lies_flat_on_the_ground(self):
        for k in range(len(level.LINE)):
            for offset in (-level.WIDTH / 2, 0, level.WIDTH / 2):
                x, z = level._beside(k, offset)
                self.assertEqual(level.GROUND.height(x, z), 0, (x, z))

    def test_riding_on_the_light_never_meets_an_edge(self):
        self.assertGreater(len(self.edges), 10)
        for zone in self.edges:
            for x, z in footprint(zone):
                self.assertGreater(distance_to_line(x, z), level.WIDTH / 2, zone["name"])

    def test_the_edges_leave_no_gap_beyond_the_gate(self):
        # Just off the light on either side, all the way from the gate to the star ring.
        gate_end = level.GLOW[0][1] + level.GATE_DEPTH
        for k in range(len(level.LINE) - 1):
            if level.LINE[k][1] < gate_end:
                continue
            for side in (-1, 1):
                x, z = level._beside(k, side * (level.WIDTH / 2 + level.EDGE_GAP + 0.3))
                self.assertTrue(any(inside(zone, x, z) for zone in self.edges), (k, side))

    def test_nothing_solid_stands_on_the_light(self):
        solid = [(t["position"][0], t["position"][2], 0.5) for t in children(self.level, "Woods")]
        for group in ("StarRing", "Gate", "Signs"):
            solid += [(p["position"][0], p["position"][2], 0.35) for p in children(self.level, group)]
        for x, z, reach in solid:
            self.assertGreater(distance_to_line(x, z), level.WIDTH / 2 + reach, (x, z))


if __name__ == "__main__":
    unittest.main()

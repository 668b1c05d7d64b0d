"""The stream level's crossing: a hop on foot from the middle of each stone (or from
the near bank's edge) lands on the next stone or the far bank, walking on without a
hop ends in the water, and the bridge at its full length reaches from bank to bank."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from modelgen import stream as props  # noqa: E402
from scenegen import shimmering_stream as level, stream_bed  # noqa: E402

# The rider's hop on foot, measured in the game: 2.2 m forward, landing back at the
# height it left; the rider's capsule is 0.3 m round.
HOP = 2.2
RIDER_RADIUS = 0.3
TOP = props.TOP_RADIUS * 0.95  # the stones' colliders


def water_zone():
    zone = next(o for o in level.level()["children"] if o["name"] == "WaterZone")
    (x, y, z), size = zone["position"], zone["components"][0]["fields"]["size"]
    return y + size[1] / 2, (z - size[2] / 2, z + size[2] / 2)


class CrossingTest(unittest.TestCase):
    def test_each_hop_from_a_stones_middle_lands_on_the_next_with_margin(self):
        stones = [z for _, z in level.BLUE_STONES]
        for here, there in zip(stones, stones[1:]):
            with self.subTest(here):
                self.assertLess(abs(here + HOP - there), TOP - 0.4)
        top, _ = water_zone()
        # From the last stone the hop lands up on the far bank, clear of the water.
        landing = stones[-1] + HOP
        self.assertGreater(stream_bed.height(0, landing), top + 0.2)
        # From the near bank's edge it lands on the first stone.
        edge = max(z for z in (k / 10 for k in range(0, 160)) if stream_bed.height(0, z) > -0.1)
        self.assertLess(abs(edge + HOP - stones[0]), TOP)

    def test_walking_on_without_a_hop_ends_in_the_water(self):
        top, (near, far) = water_zone()
        self.assertLess(level.STONE_TOP - 0.1, 0)
        self.assertGreater(level.STONE_TOP, top + 0.2, "a rider on a stone stands clear of the water zone")
        # The bank sinks under the zone's top before the rider reaches the first stone.
        first = level.BLUE_STONES[0][1] - TOP - RIDER_RADIUS
        sunk = min(z for z in (k / 20 for k in range(0, 400)) if stream_bed.height(0, z) < top)
        self.assertLess(sunk, first - 0.3)
        self.assertLess(near, sunk)
        self.assertGreater(far, max(z for _, z in level.BLUE_STONES) + TOP)

    def test_the_full_grown_bridge_reaches_from_bank_to_bank(self):
        start = level.BRIDGE_START[2]
        end = start + props.BRIDGE_SPAN * 550
        self.assertEqual(stream_bed.height(0, start), 0)
        self.assertEqual(stream_bed.height(0, end), 0)
        self.assertLess(start, level.BLUE_STONES[0][1] - 2)
        self.assertGreater(end, level.BLUE_STONES[-1][1] + 2)


if __name__ == "__main__":
    unittest.main()

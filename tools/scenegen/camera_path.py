"""Cut-scene camera moves: shots given as where the camera stands and what it looks
at, eased in and out between them and written as timeline keys."""
import math

# Seconds between the keys written inside one move; the timeline runs straight from
# key to key, so a short step makes the easing smooth.
STEP = 0.25


def aim(eye, at):
    """The rotation [pitch, yaw, 0] in degrees of a camera at eye looking at at."""
    dx, dy, dz = (a - e for a, e in zip(at, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def ease(x):
    return x * x * (3 - 2 * x)


def camera_keys(shots):
    """Timeline keys through shots [(time, eye, look-at point)], starting and stopping
    gently at each shot."""
    keys = []
    for (t0, eye0, at0), (t1, eye1, at1) in zip(shots, shots[1:]):
        steps = max(1, round((t1 - t0) / STEP))
        for i in range(steps):
            w = ease(i / steps)
            mix = lambda a, b: [a[k] + (b[k] - a[k]) * w for k in range(3)]
            eye = mix(eye0, eye1)
            keys.append((round(t0 + (t1 - t0) * i / steps, 3), [round(v, 3) for v in eye],
                         aim(eye, mix(at0, at1))))
    t, eye, at = shots[-1]
    keys.append((t, eye, aim(eye, at)))
    return keys

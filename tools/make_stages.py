#!/usr/bin/env python3
"""Writes the stage templates and the level catalogue under assets/.

Stages are designer content; this script keeps their shared frame (floor, markers, depth) in
one place so that every formation sits on the same 110-unit lane. Run it after changing a
formation and commit the files it writes."""
import math
import pathlib

from content_json import instance, node, write

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"
DEPTH = 110.0          # every stage is this deep; the layout of a level relies on it
BALL_START_Z = 8.0     # where the thrower's hand holds the ball, from the stage's start
PIN_ROW = 0.95         # distance between neighbouring pins
# Soft, saturated pastels: each stage of a level reads as a new field at a glance.
FLOOR_COLORS = ["#8ED1FC", "#9FE2A0", "#FFD98A", "#FFB3C6", "#C9B8FF", "#97E5D6"]


def triangle(rows, spacing=PIN_ROW):
    """A bowling triangle pointing at the thrower, its head pin first."""
    pins = []
    for row in range(rows):
        for i in range(row + 1):
            pins.append(((i - row / 2.0) * spacing, row * spacing * math.sqrt(3) / 2.0))
    return pins


def line(count, spacing=PIN_ROW * 1.2):
    return [((i - (count - 1) / 2.0) * spacing, 0.0) for i in range(count)]


def column(count, spacing=PIN_ROW * 1.3):
    return [(0.0, i * spacing) for i in range(count)]


def staggered(rows, per_row, spacing=PIN_ROW * 1.25):
    pins = []
    for row in range(rows):
        shift = spacing / 2.0 if row % 2 else 0.0
        for i in range(per_row):
            pins.append(((i - (per_row - 1) / 2.0) * spacing + shift, row * spacing))
    return pins


def square(side, spacing=PIN_ROW * 1.2):
    return [((i - (side - 1) / 2.0) * spacing, j * spacing) for j in range(side) for i in range(side)]


def shifted(pins, dx=0.0, dz=0.0):
    return [(x + dx, z + dz) for x, z in pins]


def raised(pins, height):
    """Pins standing on something `height` high."""
    return [(x, z, height) for x, z in pins]


def facing_thrower(template, name, x, z):
    """A figure or prop placed at (x, z) of the stage, turned to look down the lane at the ball."""
    return instance(template, name, (x, 0, z), (0, 180, 0))


def placed(template, name, x, z, y=0.0):
    return instance(template, name, (x, y, z))


def lying(template, name, x, z, heading=0.0):
    """A figure lying on its back, feet at (x, z), head towards the thrower turned by `heading`."""
    return instance(template, name, (x, 0.2, z), (-90, heading, 0))


# Where the ball starts, in stage coordinates; props are placed by absolute stage z.
AT = BALL_START_Z

# name, formation (x across, z along the lane from the group's front, optional height),
# group distance, group x, and what else stands on the stage.
STAGES = [
    ("Stage_01", triangle(4), 34.0, 0.0, []),                      # full ten-pin triangle
    ("Stage_02", triangle(3), 34.0, 0.0, []),                      # six-pin triangle
    ("Stage_03", line(5), 32.0, 0.0, []),                          # a wall across the lane
    ("Stage_04", triangle(2), 36.0, 1.5, []),                      # small pyramid, off centre
    ("Stage_05", staggered(3, 3), 36.0, 0.0, []),                  # staggered rows
    ("Stage_06", column(4), 34.0, -1.5, []),                       # a file along the lane
    ("Stage_07", [(0.0, 0.0)], 32.0, 0.0, []),                     # a single pin
    ("Stage_08", square(3), 38.0, 0.0, []),                        # nine-pin block
    ("Stage_09", shifted(triangle(3), -3.0) + shifted(triangle(2), 3.0), 36.0, 0.0, []),
    ("Stage_10", line(3), 40.0, 3.0, []),                          # a short line, far right
    ("Stage_11", [(0.0, 0.0)], 38.0, -3.5, []),                    # a lone pin on the left
    ("Stage_12", staggered(2, 4), 40.0, 0.0, []),                  # two staggered rows
    ("Stage_13", triangle(4, PIN_ROW * 1.2), 42.0, -2.0, []),      # wide triangle, far and left
    ("Stage_14", [(-2.5, 0.0), (2.5, 0.0)], 36.0, 0.0, []),        # two lone pins, lane edges
    # A bystander in the middle of the lane: strike him and the ball rolls out before the rack.
    ("Stage_15", triangle(3), 38.0, 0.0, [
        facing_thrower("Figures/Enemy", "Bystander", 0.0, AT + 24.0),
        facing_thrower("Figures/Enemy", "Bystander (1)", -3.2, AT + 33.0),
        facing_thrower("Figures/Enemy", "Bystander (2)", 3.4, AT + 31.0),
    ]),
    # A garden wall hides the rack: the ball must curve round it.
    ("Stage_16", triangle(3), 40.0, 0.0, [placed("Obstacles/Wall", "Wall", 0.0, AT + 24.0)]),
    # Pins standing on a small crate behind flower carts: the way in is the gap on the right.
    ("Stage_17", raised(line(2, 0.62), 0.7), 42.0, 0.7, [
        placed("Obstacles/SmallCrate", "Crate", 0.7, AT + 42.0),
        facing_thrower("Props/FlowerCart", "Cart", 0.35, AT + 30.0),
        facing_thrower("Props/FlowerCart", "Cart (1)", 2.85, AT + 30.0),
    ]),
    # A guard walking a circle in front of a rack on the right, past a wall and a cart.
    ("Stage_18", triangle(2), 42.0, 2.0, [
        placed("Movers/CircleGuard", "Patrol", 2.0, AT + 33.0),
        placed("Obstacles/Wall", "Wall", -0.6, AT + 22.0),
        facing_thrower("Props/FlowerCart", "Cart", 3.1, AT + 22.0),
    ]),
    # A wall sliding to and fro across the lane in front of pins on the right.
    ("Stage_19", line(2), 38.0, 2.6, [
        placed("Movers/SlidingWall", "Slider", 0.0, AT + 24.0),
        placed("Obstacles/Wall", "Wall", 0.4, AT + 31.0),
        facing_thrower("Props/FlowerCart", "Cart", 4.4, AT + 31.0),
    ]),
    # Two knights shoulder to shoulder before the rack, carts at the lane's sides; helmets and
    # shields fly when the knights fall.
    ("Stage_20", line(4), 42.0, 0.0, [
        facing_thrower("Figures/EnemyKnight", "Knight", -0.42, AT + 29.0),
        facing_thrower("Figures/EnemyKnight", "Knight (1)", 0.42, AT + 29.0),
        facing_thrower("Props/FlowerCart", "Cart", -3.0, AT + 29.0),
        facing_thrower("Props/FlowerCart", "Cart (1)", 3.0, AT + 29.0),
    ]),
    # Sleepers sprawled across the lane: a ball that runs into one slows down and stops short.
    ("Stage_21", triangle(2), 36.0, 0.0, [
        lying("Figures/EnemySleeper", "Sleeper", 0.0, AT + 24.0, 0.0),
        lying("Figures/EnemySleeper", "Sleeper (1)", -2.23, AT + 23.0, 10.0),
        lying("Figures/EnemySleeper", "Sleeper (2)", 2.23, AT + 22.0, -10.0),
    ]),
    # Flower carts leave a narrow gap right of the middle; the ball bounces off them.
    ("Stage_22", triangle(3), 38.0, 0.6, [
        facing_thrower("Props/FlowerCart", "Cart", -0.45, AT + 30.0),
        facing_thrower("Props/FlowerCart", "Cart (1)", 2.05, AT + 30.0),
    ]),
    # A dancer behind a narrow gap between two walls; the dancer lets the ball pass.
    ("Stage_23", triangle(3), 40.0, 1.0, [
        placed("Obstacles/Wall", "Wall", -1.5, AT + 26.0),
        placed("Obstacles/Wall", "Wall (1)", 3.5, AT + 26.0),
        facing_thrower("Figures/EnemyTrigger", "Dancer", 1.0, AT + 34.0),
    ]),
    # A guard pacing well in front of pins on a crate.
    ("Stage_24", raised(line(2, PIN_ROW * 1.4), 0.8), 38.0, 0.0, [
        placed("Obstacles/Crate", "Crate", 0.0, AT + 38.0),
        placed("Movers/PacingGuard", "Pacer", 0.0, AT + 26.0),
    ]),
]


def stage(index, name, pins, distance, group_x, props):
    floor_color = FLOOR_COLORS[index % len(FLOOR_COLORS)]
    pin_nodes = []
    for i, pin in enumerate(pins):
        x, z, y = pin if len(pin) == 3 else (pin[0], pin[1], 0.0)
        pin_nodes.append(instance("Skittles/Pin", f"Pin ({i})", (x, y, z)))
    children = [
        node("Floor", (0, 0, DEPTH / 2), [
            {"type": "MeshRenderer", "mesh": {"kind": "Plane", "size": [16, 1, DEPTH]},
             "material": {"color": floor_color}, "castShadows": False},
            {"type": "BoxCollider", "center": [0, -0.25, 0], "size": [16, 0.5, DEPTH]},
        ]),
        node("Lane", (0, 0.01, DEPTH / 2), [
            {"type": "MeshRenderer", "mesh": {"kind": "Plane", "size": [6, 1, DEPTH]},
             "material": {"color": "#FFE7BD"}, "castShadows": False},
        ]),
        # Kerbs along the floor's edges: looks only, pins still fly off the sides.
        node("Kerb Left", (-8.1, 0.15, DEPTH / 2), [
            {"type": "MeshRenderer", "mesh": {"kind": "Box", "size": [0.4, 0.3, DEPTH]},
             "material": {"color": "#F26B6B"}},
        ]),
        node("Kerb Right", (8.1, 0.15, DEPTH / 2), [
            {"type": "MeshRenderer", "mesh": {"kind": "Box", "size": [0.4, 0.3, DEPTH]},
             "material": {"color": "#F26B6B"}},
        ]),
        node("ProjectileStart", (0, 0.45, BALL_START_Z)),
        node("CameraInit", (0, 6.0, BALL_START_Z - 9.0), rotation=[17, 0, 0]),
        node("Skittles", (group_x, 0, BALL_START_Z + distance),
             [{"type": "SkittlesContainer"}], pin_nodes),
    ] + props
    return {"template": node(name, None, [{
        "type": "Stage",
        "projectilePositionTransform": "ProjectileStart",
        "cameraInitTransform": "CameraInit",
        "planeRenderer": "Floor",
    }], children)}


# Hand-made levels: short and central first; from the third level on every level meets
# figures, obstacles or movers, alone at first, then mixed with the harder pin formations.
LEVELS = [
    ["Stage_01"],
    ["Stage_02", "Stage_01"],
    ["Stage_15", "Stage_02", "Stage_01"],
    ["Stage_05", "Stage_16", "Stage_04"],
    ["Stage_17", "Stage_08", "Stage_02"],
    ["Stage_07", "Stage_20", "Stage_01"],
    ["Stage_09", "Stage_18", "Stage_12", "Stage_03"],
    ["Stage_22", "Stage_05", "Stage_07"],
    ["Stage_12", "Stage_21", "Stage_13", "Stage_02"],
    ["Stage_11", "Stage_19", "Stage_04", "Stage_01"],
    ["Stage_23", "Stage_09", "Stage_10", "Stage_03"],
    ["Stage_13", "Stage_24", "Stage_11", "Stage_05"],
    ["Stage_10", "Stage_16", "Stage_06", "Stage_20", "Stage_01"],
    ["Stage_15", "Stage_13", "Stage_18", "Stage_09", "Stage_04"],
    ["Stage_14", "Stage_22", "Stage_10", "Stage_21", "Stage_13"],
    ["Stage_17", "Stage_19", "Stage_07", "Stage_23", "Stage_24"],
]


def main():
    for index, (name, pins, distance, group_x, props) in enumerate(STAGES):
        write(ROOT / "Stages" / f"{name}.json", stage(index, name, pins, distance, group_x, props))
    catalogue = {
        "type": "LevelsContainer",
        "levels": [{"stagesPath": [f"Stages/{s}" for s in level]} for level in LEVELS],
        "allStagesPath": [f"Stages/{name}" for name, *_ in STAGES],
        "randomLevelsInfo": {"MinStagesCount": 3, "MaxStagesCount": 5},
    }
    write(ROOT / "Settings" / "LevelsContainer.json", catalogue)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the stage templates and the level catalogue under assets/.

Stages are designer content; this script keeps their shared frame (floor, markers, depth) in
one place so that every formation sits on the same 110-unit lane. Run it after changing a
formation and commit the files it writes."""
import json
import math
import pathlib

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


# name, formation (x across, z along the lane from the group's front), group distance, group x
STAGES = [
    ("Stage_01", triangle(4), 34.0, 0.0),                      # full ten-pin triangle
    ("Stage_02", triangle(3), 34.0, 0.0),                      # six-pin triangle
    ("Stage_03", line(5), 32.0, 0.0),                          # a wall across the lane
    ("Stage_04", triangle(2), 36.0, 1.5),                      # small pyramid, off centre
    ("Stage_05", staggered(3, 3), 36.0, 0.0),                  # staggered rows
    ("Stage_06", column(4), 34.0, -1.5),                       # a file along the lane
    ("Stage_07", [(0.0, 0.0)], 32.0, 0.0),                     # a single pin
    ("Stage_08", square(3), 38.0, 0.0),                        # nine-pin block
    ("Stage_09", shifted(triangle(3), -3.0) + shifted(triangle(2), 3.0), 36.0, 0.0),  # twin groups
    ("Stage_10", line(3), 40.0, 3.0),                          # a short line, far right
    ("Stage_11", [(0.0, 0.0)], 38.0, -3.5),                    # a lone pin on the left
    ("Stage_12", staggered(2, 4), 40.0, 0.0),                  # two staggered rows
    ("Stage_13", triangle(4, PIN_ROW * 1.2), 42.0, -2.0),      # wide triangle, far and left
    ("Stage_14", [(-2.5, 0.0), (2.5, 0.0)], 36.0, 0.0),        # two lone pins, lane edges
]


def node(name, position=None, components=None, children=None, rotation=None):
    out = {"name": name}
    if position is not None:
        out["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        out["rotation"] = rotation
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def stage(index, name, pins, distance, group_x):
    floor_color = FLOOR_COLORS[index % len(FLOOR_COLORS)]
    pin_nodes = [
        {"instance": "Skittles/Pin", "name": f"Pin ({i})", "position": [round(x, 3), 0, round(z, 3)]}
        for i, (x, z) in enumerate(pins)
    ]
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
    ]
    return {"template": node(name, None, [{
        "type": "Stage",
        "projectilePositionTransform": "ProjectileStart",
        "cameraInitTransform": "CameraInit",
        "planeRenderer": "Floor",
    }], children)}


# Hand-made levels: short and central first, then off-centre targets and longer levels.
LEVELS = [
    ["Stage_01"],
    ["Stage_02", "Stage_01"],
    ["Stage_03", "Stage_02", "Stage_01"],
    ["Stage_05", "Stage_04", "Stage_01"],
    ["Stage_06", "Stage_08", "Stage_02"],
    ["Stage_07", "Stage_03", "Stage_01"],
    ["Stage_09", "Stage_04", "Stage_12", "Stage_01"],
    ["Stage_10", "Stage_05", "Stage_07"],
    ["Stage_12", "Stage_06", "Stage_13", "Stage_02"],
    ["Stage_11", "Stage_08", "Stage_04", "Stage_01"],
    ["Stage_14", "Stage_09", "Stage_10", "Stage_03"],
    ["Stage_13", "Stage_07", "Stage_11", "Stage_05"],
    ["Stage_10", "Stage_14", "Stage_06", "Stage_12", "Stage_01"],
    ["Stage_11", "Stage_13", "Stage_07", "Stage_09", "Stage_04"],
    ["Stage_14", "Stage_11", "Stage_10", "Stage_07", "Stage_13"],
]


def dump(value, indent=0):
    """JSON with two-space indentation and short lists of numbers kept on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def main():
    (ROOT / "Stages").mkdir(parents=True, exist_ok=True)
    for index, (name, pins, distance, group_x) in enumerate(STAGES):
        text = dump(stage(index, name, pins, distance, group_x))
        (ROOT / "Stages" / f"{name}.json").write_text(text + "\n")
    catalogue = {
        "type": "LevelsContainer",
        "levels": [{"stagesPath": [f"Stages/{s}" for s in level]} for level in LEVELS],
        "allStagesPath": [f"Stages/{name}" for name, *_ in STAGES],
        "randomLevelsInfo": {"MinStagesCount": 3, "MaxStagesCount": 5},
    }
    (ROOT / "Settings" / "LevelsContainer.json").write_text(dump(catalogue) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the templates of what the ball meets besides pins: the humanoid figures, the
obstacles and props, and the movers that carry them, under assets/.

Every figure is dressed on the one 11-bone skeleton of assets/Figures/Humanoid.json (its bones,
colliders, masses and joints), so they all fall the same way; this script adds the skin and the
game's parts. Run it after changing a figure or an obstacle and commit the files it writes."""
import copy
import json
import pathlib

from content_json import instance, mesh, node, write

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
SKELETON = "Figures/Humanoid"
ANIMATOR = "Figures/HumanoidAnimator"
BALL_LAYER = 8
ALL_BUT_BALL = -1 - (1 << BALL_LAYER)   # what sweeps of targets see: everything but the ball
# Figure triggers wait for the ball alone (Settings/Physics: this layer meets only the ball's);
# their own bones stand inside them, and testing those every tick is what a frame would cost.
BALL_TRIGGER_LAYER = 9

BONE_TYPES = {
    "Pelvis": "Pelvis", "Head": "Head", "MiddleSpine": "MiddleSpine",
    "LeftArm": "LeftArm", "LeftElbow": "LeftElbow", "RightArm": "RightArm",
    "RightElbow": "RightElbow", "LeftHips": "LeftHips", "LeftKnee": "leftKnee",
    "RightHips": "RightHips", "RightKnee": "RightKnee",
}

# The idle variants a standing figure picks from at random.
IDLE_TRIGGERS = ["Idle", "Wave", "Dance", "Cheer"]

# How hard a struck figure is thrown. The ball reports its velocity pointing back at the
# thrower, so the struck limbs take negative x and z coefficients to fly on with the ball,
# while the rest of the body, whose counter-force flips x and z, follows them.
RAGDOLL = {
    "radiusHit": 0.7,
    "maxForce": [350, 250, 350],
    "forceCoefficientsBall": [-12, 8, -12],
    "forceCoefficientsHuman": [-8, 6, -8],
    "maxAdditionalForce": [150, 120, 150],
    "additionalForceCoefficientBall": [4, 5, 4],
    "additionalForceCoefficientHuman": [3, 4, 3],
}

LOOKS = {
    "Enemy": {"shirt": "#E8483F", "sleeve": "#E8483F", "pants": "#2D3F73", "skin": "#F2C6A0",
              "hair": "#5A3A22", "shoes": "#2B2B2B"},
    "EnemyKnight": {"shirt": "#A9B4C2", "sleeve": "#8D98A8", "pants": "#5B6472",
                    "skin": "#E9B98F", "hair": "#2E2118", "shoes": "#3A3A3A"},
    "EnemySleeper": {"shirt": "#8FC7FF", "sleeve": "#8FC7FF", "pants": "#6FA8E8",
                     "skin": "#F2C6A0", "hair": "#C98A3C", "shoes": "#F3F3F3"},
    "EnemyTrigger": {"shirt": "#9B5DE5", "sleeve": "#F7F7F7", "pants": "#9B5DE5",
                     "skin": "#C68B59", "hair": "#1E1A17", "shoes": "#F7F7F7"},
    "EnemyGuard": {"shirt": "#FFB627", "sleeve": "#2D3F73", "pants": "#2D3F73",
                   "skin": "#F2C6A0", "hair": "#3B2A1E", "shoes": "#2B2B2B"},
}


def skin_of(bone, look):
    """The visible parts of one bone, in its own frame (the figure faces +z)."""
    side = -1.0 if bone.startswith("Left") else 1.0
    if bone == "Pelvis":
        return [node("Hips", (0, 0.02, 0), [mesh("Capsule", look["pants"], radius=0.17, height=0.46)],
                     rotation=(0, 0, 90)),
                node("Belt", (0, 0.13, 0), [mesh("Cylinder", "#3B2A1E", radius=0.175, height=0.06)])]
    if bone == "MiddleSpine":
        return [node("Torso", (0, 0.16, 0), [mesh("Capsule", look["shirt"], radius=0.2, height=0.58)]),
                node("Collar", (0, 0.42, 0), [mesh("Cylinder", look["skin"], radius=0.07, height=0.1)])]
    if bone == "Head":
        return [
            node("Face", (0, 0.13, 0), [mesh("Sphere", look["skin"], radius=0.155, segments=20)]),
            node("Hair", (0, 0.19, -0.025), [mesh("Sphere", look["hair"], radius=0.15, segments=18)],
                 scale=(1.05, 0.75, 1.02)),
            node("Eye L", (-0.055, 0.15, 0.135), [mesh("Sphere", "#1D1D2B", False, radius=0.024,
                                                         segments=8)]),
            node("Eye R", (0.055, 0.15, 0.135), [mesh("Sphere", "#1D1D2B", False, radius=0.024,
                                                        segments=8)]),
            node("Nose", (0, 0.11, 0.15), [mesh("Sphere", "#E0A57F", False, radius=0.028, segments=8)]),
        ]
    if bone.endswith("Arm"):
        return [node("Sleeve", (0.16 * side, 0, 0), [mesh("Capsule", look["sleeve"], radius=0.07,
                                                          height=0.38)], rotation=(0, 0, 90))]
    if bone.endswith("Elbow"):
        return [node("Forearm", (0.15 * side, 0, 0), [mesh("Capsule", look["skin"], radius=0.056,
                                                           height=0.33)], rotation=(0, 0, 90)),
                node("Hand", (0.34 * side, 0, 0), [mesh("Sphere", look["skin"], radius=0.072,
                                                        segments=12)])]
    if bone.endswith("Hips"):
        return [node("Thigh", (0, -0.22, 0), [mesh("Capsule", look["pants"], radius=0.09, height=0.5)])]
    if bone.endswith("Knee"):
        return [node("Shin", (0, -0.2, 0), [mesh("Capsule", look["pants"], radius=0.07, height=0.44)]),
                node("Shoe", (0, -0.42, 0.05), [mesh("Box", look["shoes"], size=[0.15, 0.09, 0.27])])]
    return []


def helmet():
    """A helmet that sits on the head and flies off when the figure falls."""
    return node("Helmet", (0, 0.34, 0), [
        {"type": "Rigidbody", "mass": 8.0, "angularDrag": 0.3, "isKinematic": True},
        {"type": "BoxCollider", "size": [0.34, 0.12, 0.34]},
        {"type": "Equipment", "forceCoefficient": -0.3},
    ], [
        node("Dome", (0, -0.1, 0), [mesh("Cylinder", "#C9D2DD", radius=0.17, height=0.22, segments=20)]),
        node("Top", (0, 0.01, 0), [mesh("Sphere", "#C9D2DD", radius=0.17, segments=18)],
             scale=(1, 0.45, 1)),
        node("Plume", (0, 0.12, -0.02), [mesh("Box", "#E8283C", size=[0.05, 0.16, 0.26])]),
        node("Visor", (0, -0.16, 0.16), [mesh("Box", "#2B2F3A", False, size=[0.26, 0.035, 0.03])]),
    ])


def shield():
    """A round shield on the left forearm, knocked off with the helmet."""
    return node("Shield", (-0.2, 0, 0.13), [
        {"type": "Rigidbody", "mass": 10.0, "angularDrag": 0.3, "isKinematic": True},
        {"type": "BoxCollider", "size": [0.42, 0.42, 0.05]},
        {"type": "Equipment", "forceCoefficient": -0.3},
    ], [
        node("Board", (0, 0, 0), [mesh("Cylinder", "#B5703A", radius=0.22, height=0.05, segments=24)],
             rotation=(90, 0, 0)),
        node("Rim", (0, 0, 0.005), [mesh("Cylinder", "#D9DEE6", radius=0.235, height=0.04, segments=24)],
             rotation=(90, 0, 0), scale=(1, 0.8, 1)),
        node("Boss", (0, 0, 0.03), [mesh("Sphere", "#D9DEE6", radius=0.07, segments=12)]),
    ])


def dress(bone_node, look, bone_part, extras):
    """Adds skin, the bone component and a little damping to a skeleton bone, recursively."""
    name = bone_node["name"]
    components = bone_node.setdefault("components", [])
    for component in components:
        if component["type"] == "Rigidbody":
            # Limbs that turn freely look like a doll flung about; damping reads as a body.
            component["drag"] = 0.05
            component["angularDrag"] = 0.6
    if bone_part == "Bone":
        components.append({"type": "Bone", "boneType": BONE_TYPES[name]})
    else:
        components.append({"type": "BoneController"})
    children = bone_node.get("children", [])
    for child in children:
        dress(child, look, bone_part, extras)
    children.extend(skin_of(name, look))
    children.extend(extras.get(name, []))
    if children:
        bone_node["children"] = children


def skeleton():
    text = (ASSETS / (SKELETON + ".json")).read_text()
    return json.loads(text)["template"]


def figure(name, root_components, bone_part="Bone", extras=None, **root_fields):
    root = skeleton()
    bones = copy.deepcopy(root["children"])
    for bone in bones:
        dress(bone, LOOKS[name], bone_part, extras or {})
    components = [{"type": "Animator", "controller": ANIMATOR}] + root_components
    return {"template": node(name, components=components, children=bones, **root_fields)}


def ragdoll(start_limp=False):
    out = {"type": "Ragdoll", "startRagdollOnStart": start_limp}
    out.update(RAGDOLL)
    return out


def animation(trigger):
    return {"type": "EnemyAnimation", "animator": ".", "triggerName": trigger}


def figures():
    standing = [animation("Idle"), {"type": "RandomAnimation", "animationTriggers": IDLE_TRIGGERS},
                ragdoll(), {"type": "Enemy"}]
    yield "Figures/Enemy", figure("Enemy", standing)
    yield "Figures/EnemyKnight", figure("EnemyKnight", [animation("Idle"), ragdoll(), {"type": "Enemy"}],
                                        extras={"Head": [helmet()], "LeftElbow": [shield()]})
    yield "Figures/EnemySleeper", figure("EnemySleeper", [animation("Idle"), ragdoll(True),
                                                          {"type": "Enemy"}])
    yield "Figures/EnemyTrigger", figure("EnemyTrigger", [
        animation("Dance"),
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.4, 2.1, 1.1]},
        # Near bones take the ball's velocity turned forward and up, the farthest the opposite:
        # the legs are swept on and the head drops back.
        {"type": "RagdollController", "boxCollider": ".", "enemyAnimation": ".",
         "coefficient": -0.4, "additionalForce": [0, -18, 0]},
    ], bone_part="BoneController", layer=BALL_TRIGGER_LAYER)
    # Walks on a mover: turns to its travel and stops the mover when it falls.
    yield "Figures/EnemyGuard", figure("EnemyGuard", [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        animation("Idle"), ragdoll(), {"type": "Enemy"}, {"type": "EnemyMovable"},
        {"type": "Rotator", "_rotate": True, "ragdoll": "."},
    ], extras={"Head": [node("Cap", (0, 0.25, 0.02), [mesh("Cylinder", "#2D3F73", radius=0.165,
                                                              height=0.08, segments=20)],
                             [node("Peak", (0, -0.02, 0.13), [mesh("Box", "#2D3F73",
                                                                     size=[0.22, 0.025, 0.14])])])]})


def crate(name, side, height):
    """A square crate of `side` by `height`, a light obstacle whose pass-on hits what is on it."""
    wood, plank = "#C98B4F", "#8E5A2E"
    edge = side / 2 - 0.05
    planks = []
    for i, (x, z, w, d) in enumerate([(0, -edge, side, 0.1), (0, edge, side, 0.1),
                                      (-edge, 0, 0.1, side), (edge, 0, 0.1, side)]):
        planks.append(node(f"Edge {i}", (x, height - 0.02, z), [mesh("Box", plank, size=[w, 0.06, d])]))
        planks.append(node(f"Foot {i}", (x, 0.04, z), [mesh("Box", plank, size=[w, 0.08, d])]))
    for i, x in enumerate([-edge, edge]):
        for j, z in enumerate([-edge, edge]):
            planks.append(node(f"Post {i}{j}", (x, height / 2, z),
                               [mesh("Box", plank, size=[0.12, height, 0.12])]))
    return {"template": node(name, components=[
        {"type": "Rigidbody", "mass": 3.0 * side, "drag": 0.05, "angularDrag": 0.2, "isKinematic": True},
        {"type": "BoxCollider", "center": [0, height / 2, 0], "size": [side, height, side]},
        {"type": "BoxCaster", "layerMask": ALL_BUT_BALL},
        {"type": "LightObstacle", "mainRigidbody": ".", "mainCollider": ".", "forceCoefficient": 0.3,
         "additionalForce": [0, 10, 0]},
    ], children=[node("Body", (0, height / 2, 0),
                      [mesh("Box", wood, size=[side - 0.04, height - 0.02, side - 0.04])])] + planks)}


def obstacles():
    brick, mortar, cap = "#D9694A", "#B8553B", "#F2E2C4"
    # A low garden wall: the ball turns back from it.
    yield "Obstacles/Wall", {"template": node("Wall", components=[
        # The pillars turn the ball back too.
        {"type": "BoxCollider", "center": [0, 0.85, 0], "size": [3.8, 1.7, 0.6]},
        {"type": "Obstacle"},
    ], children=[
        node("Bricks", (0, 0.75, 0), [mesh("Box", brick, size=[3.2, 1.5, 0.5])]),
        node("Course", (0, 0.45, 0.255), [mesh("Box", mortar, False, size=[3.2, 0.05, 0.01])]),
        node("Course 2", (0, 0.95, 0.255), [mesh("Box", mortar, False, size=[3.2, 0.05, 0.01])]),
        node("Cap", (0, 1.55, 0), [mesh("Box", cap, size=[3.4, 0.12, 0.62])]),
        node("Pillar L", (-1.7, 0.85, 0), [mesh("Box", cap, size=[0.4, 1.7, 0.66])]),
        node("Pillar R", (1.7, 0.85, 0), [mesh("Box", cap, size=[0.4, 1.7, 0.66])]),
    ])}
    # Wooden crates light enough to fly: what stands on them is knocked off with them.
    yield "Obstacles/Crate", crate("Crate", 2.0, 0.8)
    yield "Obstacles/SmallCrate", crate("SmallCrate", 1.3, 0.7)
    # A flower planter on wheels: the ball bounces off it, it tips away and its flowers go.
    flowers = []
    for i, (x, z, color) in enumerate([(-0.35, -0.12, "#FF5D8F"), (0.0, 0.15, "#FFD23F"),
                                       (0.35, -0.1, "#FF8C42"), (-0.1, -0.2, "#FFFFFF"),
                                       (0.22, 0.18, "#FF5D8F")]):
        flowers.append(node(f"Flower {i}", (x, 1.12, z), [mesh("Sphere", color, radius=0.13, segments=12)],
                            [node("Heart", (0, 0.05, 0.09), [mesh("Sphere", "#F2B134", False,
                                                                  radius=0.05, segments=8)])]))
    leaves = node("Leaves", (0, 0.98, 0), [mesh("Box", "#4CAF50", size=[1.15, 0.16, 0.62])])
    decorations = [leaves] + flowers
    yield "Props/FlowerCart", {"template": node("FlowerCart", components=[
        {"type": "Rigidbody", "mass": 5.0, "drag": 0.05, "angularDrag": 0.2, "isKinematic": True},
        {"type": "BoxCollider", "center": [0, 0.55, 0], "size": [1.3, 0.9, 0.8]},
        {"type": "ThrowObstacle", "mainRigidbody": ".", "forceCoefficient": 0.25,
         "additionalForce": [0, 14, 0],
         "needToHideObjects": [d["name"] for d in decorations]},
    ], children=[
        node("Box", (0, 0.6, 0), [mesh("Box", "#4A90C2", size=[1.3, 0.7, 0.8])]),
        node("Trim", (0, 0.93, 0), [mesh("Box", "#F5F0E6", size=[1.38, 0.06, 0.88])]),
        node("Wheel L", (-0.45, 0.18, 0.42), [mesh("Cylinder", "#333333", radius=0.18, height=0.08)],
             rotation=(90, 0, 0)),
        node("Wheel R", (0.45, 0.18, 0.42), [mesh("Cylinder", "#333333", radius=0.18, height=0.08)],
             rotation=(90, 0, 0)),
        node("Wheel L2", (-0.45, 0.18, -0.42), [mesh("Cylinder", "#333333", radius=0.18, height=0.08)],
             rotation=(90, 0, 0)),
        node("Wheel R2", (0.45, 0.18, -0.42), [mesh("Cylinder", "#333333", radius=0.18, height=0.08)],
             rotation=(90, 0, 0)),
    ] + decorations)}


def movers():
    # A guard walking a circle round the mover's centre.
    yield "Movers/CircleGuard", {"template": node("CircleGuard", components=[
        {"type": "CircleRotationBehaviour", "_radius": 3.5, "_speed": 3.0, "_timeOffset": 0.0},
        {"type": "Move", "_movable": "Guard", "_objectBehaviour": "."},
    ], children=[instance("Figures/EnemyGuard", "Guard", (0, 0, 0))])}
    # A guard pacing back and forth across the lane.
    yield "Movers/PacingGuard", {"template": node("PacingGuard", components=[
        {"type": "PingPongBehaviour", "_amplitude": 3.0, "_frequency": 1.6, "_offset": 0.0},
        {"type": "Move", "_movable": "Guard", "_objectBehaviour": "."},
    ], children=[instance("Figures/EnemyGuard", "Guard", (0, 0, 0))])}
    # A wall sliding back and forth across the lane; the ball turns back from it.
    yield "Movers/SlidingWall", {"template": node("SlidingWall", components=[
        {"type": "PingPongBehaviour", "_amplitude": 3.5, "_frequency": 1.0, "_offset": 0.0},
        {"type": "Move", "_movable": "Wall", "_objectBehaviour": "."},
    ], children=[node("Wall", components=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [2.0, 1.4, 0.5]},
        {"type": "Obstacle"},
    ], children=[
        node("Boards", (0, 0.7, 0), [mesh("Box", "#7FB069", size=[2.0, 1.4, 0.5])]),
        node("Stripe", (0, 0.7, 0.255), [mesh("Box", "#FFFFFF", False, size=[2.0, 0.14, 0.01])]),
        node("Cap", (0, 1.45, 0), [mesh("Box", "#F2E2C4", size=[2.1, 0.1, 0.56])]),
    ])])}


def main():
    for group in (figures(), obstacles(), movers()):
        for path, template in group:
            write(ASSETS / (path + ".json"), template)


if __name__ == "__main__":
    main()

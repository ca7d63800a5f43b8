#!/usr/bin/env python3
"""Writes the shop's content: the goods, their 3D looks and previews, the catalogue the game's
shop installer reads, the ball skins the game's ball wears, and the icons (PNG, drawn here).
Also the star sprites of the rate-us popup and the shop's small UI pictures.

    tools/make_shop_content.py [assets folder]
"""
import json
import math
import os
import struct
import sys
import zlib

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")

# Every good: id, shown name, how it unlocks, price, and its look.
#   ball: base colour, a decoration ("band", "rings", "spots", "stars" or none), its colour,
#         finger holes colour (or None), whether the surface glows (unlit) or is see-through.
#   outfit: torso, legs, arms colours, skin, and a headwear ("cap", "headband", "crown",
#         "helmet", "hat").
GOODS = [
    dict(id="default_skin", title="Classic", category="UnlockForCoins", cost=0, currency="coins",
         kind="ball", base="#2F6BFF", deco="band", decoColor="#FFD23F", holes="#14245A"),
    dict(id="ball_lava", title="Lava", category="UnlockForCoins", cost=300, currency="coins",
         kind="ball", base="#7A1606", deco="rings", decoColor="#FF8A1F", holes="#2A0500", glowDeco=True),
    dict(id="ball_ocean", title="Ocean", category="UnlockForCoins", cost=300, currency="coins",
         kind="ball", base="#11A5C9", deco="band", decoColor="#FFFFFF", holes="#05384A"),
    dict(id="ball_candy", title="Candy", category="UnlockForCoins", cost=500, currency="coins",
         kind="ball", base="#FF6FB5", deco="rings", decoColor="#FFFFFF", holes="#7A1648"),
    dict(id="outfit_sporty", title="Sporty", category="UnlockForCoins", cost=600, currency="coins",
         kind="outfit", torso="#2ECC71", legs="#1E3A5F", arms="#2ECC71", skin="#F2C6A0",
         hat="cap", hatColor="#FFFFFF"),
    dict(id="ball_gold", title="Golden", category="UnlockForCoins", cost=1200, currency="coins",
         kind="ball", base="#FFC531", deco="band", decoColor="#FFF3C4", holes="#6B4A00"),
    dict(id="ball_comet", title="Comet", category="UnlockAsReward", cost=0, currency="reward",
         kind="ball", base="#BFE6FF", deco="band", decoColor="#3D7BFF", holes="#1C2E5A"),
    dict(id="ball_watermelon", title="Watermelon", category="UnlockAsReward", cost=0, currency="reward",
         kind="ball", base="#3FAE3A", deco="rings", decoColor="#1D5E1B", holes="#E8394A"),
    dict(id="outfit_ninja", title="Ninja", category="UnlockAsReward", cost=0, currency="reward",
         kind="outfit", torso="#23252E", legs="#16171C", arms="#23252E", skin="#F2C6A0",
         hat="headband", hatColor="#E53935"),
    dict(id="ball_galaxy", title="Galaxy", category="UnlockAsReward", cost=0, currency="reward",
         kind="ball", base="#3A1C78", deco="stars", decoColor="#FFFFFF", holes="#0E0522"),
    dict(id="ball_crystal", title="Crystal", category="UnlockWithKeys", cost=2, currency="keys",
         kind="ball", base="#7FE8FF", deco="band", decoColor="#FFFFFF", holes=None, clear=True),
    dict(id="outfit_pirate", title="Pirate", category="UnlockWithKeys", cost=4, currency="keys",
         kind="outfit", torso="#C62828", legs="#3E2723", arms="#FFFFFF", skin="#E8B48A",
         hat="hat", hatColor="#1B1B1B"),
    dict(id="outfit_king", title="King", category="UnlockWithKeys", cost=5, currency="keys",
         kind="outfit", torso="#6A1B9A", legs="#4A148C", arms="#6A1B9A", skin="#F2C6A0",
         hat="crown", hatColor="#FFC107"),
    dict(id="outfit_astronaut", title="Astronaut", category="UnlockWithKeys", cost=6, currency="keys",
         kind="outfit", torso="#ECEFF1", legs="#CFD8DC", arms="#ECEFF1", skin="#F2C6A0",
         hat="helmet", hatColor="#9BE7FF"),
]

BALL_RADIUS = 0.38


def renderer(kind, color, lit=True, transparent=False, shadows=True, **mesh):
    material = {"color": color}
    if not lit:
        material["lit"] = False
    if transparent:
        material["transparent"] = True
    component = {"type": "MeshRenderer", "mesh": dict(kind=kind, **mesh), "material": material}
    if not shadows:
        component["castShadows"] = False
    return component


def node(name, components=(), children=(), **pose):
    result = {"name": name}
    result.update(pose)
    if components:
        result["components"] = list(components)
    if children:
        result["children"] = list(children)
    return result


def ball_look(good):
    base = renderer("Sphere", good["base"] + ("B4" if good.get("clear") else ""),
                    transparent=good.get("clear", False), radius=BALL_RADIUS, segments=28)
    deco = good.get("deco")
    lit = not good.get("glowDeco", False)
    children = []
    if deco == "band":
        children.append(node("Band", [renderer("Cylinder", good["decoColor"], lit=lit, shadows=False,
                                               radius=BALL_RADIUS + 0.005, height=0.12, segments=28)]))
    elif deco == "rings":
        for i, angle in enumerate((0, 60, 120)):
            children.append(node(f"Ring {i}", [renderer("Cylinder", good["decoColor"], lit=lit, shadows=False,
                                                        radius=BALL_RADIUS + 0.005, height=0.06, segments=28)],
                                 rotation=[90, angle, 0]))
    elif deco == "stars":
        for i in range(14):
            # Points spread over the sphere by the golden angle.
            y = 1 - 2 * (i + 0.5) / 14
            r = math.sqrt(1 - y * y)
            a = i * 2.39996
            p = [round(BALL_RADIUS * r * math.cos(a), 3), round(BALL_RADIUS * y, 3),
                 round(BALL_RADIUS * r * math.sin(a), 3)]
            children.append(node(f"Star {i}", [renderer("Sphere", good["decoColor"], lit=False, shadows=False,
                                                        radius=0.035, segments=8)], position=p))
    if good.get("holes"):
        children.append(node("Finger Holes", [renderer("Box", good["holes"], lit=False, shadows=False,
                                                       size=[0.2, 0.03, 0.09])],
                             position=[0, 0.3, 0.2], rotation=[35, 0, 0]))
    return {"template": node("Look", [base], children)}


def outfit_figure(good):
    skin = good["skin"]
    hat = good["hat"]
    head_children = []
    if hat == "cap":
        head_children.append(node("Cap", [renderer("Cylinder", good["hatColor"], radius=0.175, height=0.08, segments=20)],
                                  position=[0, 0.09, 0.03]))
        head_children.append(node("Peak", [renderer("Box", good["hatColor"], size=[0.2, 0.025, 0.14])],
                                  position=[0, 0.07, 0.17]))
    elif hat == "headband":
        head_children.append(node("Band", [renderer("Cylinder", good["hatColor"], radius=0.178, height=0.05, segments=20)],
                                  position=[0, 0.05, 0]))
        head_children.append(node("Knot", [renderer("Box", good["hatColor"], size=[0.05, 0.04, 0.16])],
                                  position=[0.06, 0.04, -0.2], rotation=[20, 30, 0]))
    elif hat == "crown":
        head_children.append(node("Crown", [renderer("Cylinder", good["hatColor"], radius=0.15, height=0.1, segments=20)],
                                  position=[0, 0.17, 0]))
        for i in range(5):
            a = i * 2 * math.pi / 5
            head_children.append(node(f"Point {i}", [renderer("Cone", good["hatColor"], radius=0.04, height=0.09, segments=10)],
                                      position=[round(0.12 * math.cos(a), 3), 0.26, round(0.12 * math.sin(a), 3)]))
    elif hat == "helmet":
        head_children.append(node("Helmet", [renderer("Sphere", good["hatColor"] + "70", transparent=True, shadows=False,
                                                      radius=0.25, segments=24)]))
        head_children.append(node("Collar", [renderer("Cylinder", "#B0BEC5", radius=0.2, height=0.06, segments=20)],
                                  position=[0, -0.2, 0]))
    elif hat == "hat":
        head_children.append(node("Brim", [renderer("Cylinder", good["hatColor"], radius=0.27, height=0.03, segments=20)],
                                  position=[0, 0.1, 0]))
        head_children.append(node("Top", [renderer("Cylinder", good["hatColor"], radius=0.15, height=0.16, segments=20)],
                                  position=[0, 0.19, 0]))
        head_children.append(node("Skull", [renderer("Sphere", "#FFFFFF", lit=False, radius=0.03, segments=8)],
                                  position=[0, 0.2, 0.15]))
    figure = node("Figure", children=[
        node("LegL", position=[-0.13, 0.43, 0], components=[renderer("Capsule", good["legs"], radius=0.1, height=0.86)]),
        node("LegR", position=[0.13, 0.43, 0], components=[renderer("Capsule", good["legs"], radius=0.1, height=0.86)]),
        node("Body", position=[0, 0.86, 0], children=[
            node("Torso", position=[0, 0.34, 0], components=[renderer("Capsule", good["torso"], radius=0.21, height=0.7)]),
            node("Head", position=[0, 0.84, 0], components=[renderer("Sphere", skin, radius=0.17, segments=20)],
                 children=head_children),
            node("Shoulder", position=[0.3, 0.5, 0], rotation=[0, 0, 12], children=[
                node("Arm", position=[0, -0.38, 0], components=[renderer("Capsule", good["arms"], radius=0.07, height=0.76)],
                     children=[node("Hand", position=[0, -0.42, 0], components=[renderer("Sphere", skin, radius=0.08)])])]),
            node("OtherShoulder", position=[-0.3, 0.5, 0], rotation=[0, 0, -12], children=[
                node("OtherArm", position=[0, -0.36, 0], components=[renderer("Capsule", good["arms"], radius=0.07, height=0.72)],
                     children=[node("Hand", position=[0, -0.4, 0], components=[renderer("Sphere", skin, radius=0.08)])])]),
        ]),
    ])
    return figure


def preview(good):
    if good["kind"] == "ball":
        # Shown large, resting on the pedestal; the look is the game's ball itself.
        child = {"instance": f"Shop/Looks/{good['id']}", "name": "Look", "position": [0, 0.42, 0]}
        return {"template": node(good["title"], children=[child], scale=[2.6, 2.6, 2.6])}
    return {"template": node(good["title"], children=[outfit_figure(good)], rotation=[0, 200, 0], scale=[0.96, 0.96, 0.96])}


# --- pictures -------------------------------------------------------------------------------

def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


class Picture:
    def __init__(self, size):
        self.size = size
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def blend(self, x, y, rgb, alpha):
        if alpha <= 0 or not (0 <= x < self.size and 0 <= y < self.size):
            return
        r, g, b, a = self.pixels[y][x]
        out_a = alpha + a * (1 - alpha)
        if out_a <= 0:
            return
        mix = lambda c0, c1: (c1 * alpha + c0 * a * (1 - alpha)) / out_a
        self.pixels[y][x] = (mix(r, rgb[0]), mix(g, rgb[1]), mix(b, rgb[2]), out_a)

    def shape(self, coverage, color):
        """`coverage(x, y)` gives the alpha at a pixel centre; `color` a colour or a function."""
        for y in range(self.size):
            for x in range(self.size):
                alpha = coverage(x + 0.5, y + 0.5)
                if alpha > 0:
                    rgb = color(x + 0.5, y + 0.5) if callable(color) else color
                    self.blend(x, y, rgb, min(alpha, 1.0))

    def save(self, path):
        raw = b""
        for row in self.pixels:
            raw += b"\x00" + bytes(int(max(0, min(1, c)) * 255 + 0.5) for px in row for c in px)
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png)


def disc(cx, cy, r):
    return lambda x, y: max(0.0, min(1.0, r - math.hypot(x - cx, y - cy) + 0.5))


def rounded_box(x0, y0, x1, y1, corner):
    def coverage(x, y):
        qx = max(abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - corner), 0)
        qy = max(abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - corner), 0)
        return max(0.0, min(1.0, corner - math.hypot(qx, qy) + 0.5))
    return coverage


def shaded(rgb, cx, cy, r):
    def color(x, y):
        light = max(0.45, min(1.25, 1.2 - 0.65 * math.hypot((x - cx) / r + 0.4, (y - cy) / r + 0.45)))
        return tuple(min(1.0, c * light) for c in rgb)
    return color


def ball_icon(good):
    size, c, r = 128, 64, 48
    pic = Picture(size)
    pic.shape(lambda x, y: 0.3 * max(0, 1 - math.hypot((x - c) / 46, (y - 116) / 8)), (0, 0, 0))
    base = hex_rgb(good["base"])
    pic.shape(lambda x, y: disc(c, c, r)(x, y) * (0.75 if good.get("clear") else 1.0), shaded(base, c, c, r))
    deco = good.get("deco")
    inside = disc(c, c, r - 0.5)
    dc = hex_rgb(good["decoColor"]) if deco else None
    if deco == "band":
        pic.shape(lambda x, y: inside(x, y) * max(0, min(1, 8 - abs(y - c - 4) + 0.5)), shaded(dc, c, c, r))
    elif deco == "rings":
        for k, tilt in enumerate((-0.9, 0.0, 0.9)):
            def ring(x, y, tilt=tilt):
                dx, dy = (x - c) / r, (y - c) / r
                curve = tilt * math.sqrt(max(0, 1 - dy * dy))
                return inside(x, y) * max(0, min(1, 4 - abs(dx - curve) * r + 0.5))
            pic.shape(ring, shaded(dc, c, c, r))
    elif deco == "stars":
        for i in range(9):
            a, d = i * 2.39996, 0.25 + 0.6 * ((i * 0.37) % 1)
            pic.shape(disc(c + d * r * math.cos(a), c + d * r * math.sin(a), 2.6), dc)
    if good.get("holes"):
        hc = hex_rgb(good["holes"])
        for dx, dy in ((-10, -26), (4, -30), (-3, -14)):
            pic.shape(disc(c + dx, c + dy, 5), hc)
    pic.shape(lambda x, y: disc(c - 17, c - 19, 11)(x, y) * 0.35, (1, 1, 1))
    return pic


def outfit_icon(good):
    pic = Picture(128)
    torso, arms, skin = hex_rgb(good["torso"]), hex_rgb(good["arms"]), hex_rgb(good["skin"])
    pic.shape(lambda x, y: 0.3 * max(0, 1 - math.hypot((x - 64) / 48, (y - 120) / 7)), (0, 0, 0))
    pic.shape(rounded_box(26, 86, 48, 122, 10), shaded(arms, 37, 96, 30))
    pic.shape(rounded_box(80, 86, 102, 122, 10), shaded(arms, 91, 96, 30))
    pic.shape(rounded_box(38, 78, 90, 124, 22), shaded(torso, 64, 92, 40))
    pic.shape(disc(64, 52, 27), shaded(skin, 64, 52, 27))
    hat, hc = good["hat"], hex_rgb(good["hatColor"])
    if hat == "cap":
        pic.shape(lambda x, y: disc(64, 44, 28)(x, y) * (1 if y < 40 else 0), shaded(hc, 64, 34, 28))
        pic.shape(rounded_box(60, 34, 100, 42, 4), hc)
    elif hat == "headband":
        pic.shape(lambda x, y: disc(64, 52, 27.5)(x, y) * max(0, min(1, 5 - abs(y - 40) + 0.5)), hc)
        pic.shape(rounded_box(88, 34, 104, 42, 3), hc)
    elif hat == "crown":
        pic.shape(rounded_box(42, 22, 86, 34, 3), shaded(hc, 64, 24, 30))
        for px in (44, 54, 64, 74, 84):
            pic.shape(lambda x, y, px=px: max(0, min(1, (34 - y) / 14 * 7 - abs(x - px) * 1.0 + 0.5)) * (1 if 12 < y < 34 else 0), hc)
    elif hat == "helmet":
        pic.shape(lambda x, y: disc(64, 52, 36)(x, y) * 0.35, hc)
        pic.shape(lambda x, y: disc(52, 38, 8)(x, y) * 0.6, (1, 1, 1))
    elif hat == "hat":
        pic.shape(rounded_box(26, 30, 102, 38, 4), hc)
        pic.shape(rounded_box(44, 10, 84, 34, 8), shaded(hc, 64, 16, 30))
        pic.shape(disc(64, 22, 4), (1, 1, 1))
    for ex in (55, 73):
        pic.shape(disc(ex, 54, 3), (0.12, 0.12, 0.16))
    return pic


def star_sprite(full):
    pic = Picture(96)
    c, outer, inner = 48, 44, 19

    def star(x, y, shrink=0.0):
        angle = math.atan2(y - c, x - c) + math.pi / 2
        sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
        t = abs(sector - 0.5) * 2
        limit = inner + (outer - inner) * t ** 1.6 - shrink
        return max(0.0, min(1.0, limit - math.hypot(x - c, y - c) + 0.5))

    if full:
        pic.shape(star, (0.93, 0.55, 0.05))
        pic.shape(lambda x, y: star(x, y, 4), lambda x, y: (1.0, 0.78 + 0.15 * (1 - y / 96), 0.18))
        pic.shape(lambda x, y: star(x, y, 4) * 0.45 * max(0, 1 - math.hypot(x - 40, y - 34) / 18), (1, 1, 1))
    else:
        pic.shape(star, (0.78, 0.80, 0.88))
        pic.shape(lambda x, y: star(x, y, 5), (0.93, 0.94, 0.97))
    return pic


def lock_sprite():
    pic = Picture(64)
    pic.shape(lambda x, y: max(0, min(1, 4.5 - abs(math.hypot(x - 32, y - 26) - 12) + 0.5)) * (1 if y < 30 else 0), (0.92, 0.93, 0.96))
    pic.shape(rounded_box(14, 26, 50, 56, 7), (0.98, 0.78, 0.2))
    pic.shape(disc(32, 38, 5), (0.45, 0.3, 0.05))
    pic.shape(rounded_box(30, 38, 34, 48, 2), (0.45, 0.3, 0.05))
    return pic


def coin_sprite():
    pic = Picture(64)
    pic.shape(disc(32, 32, 28), (0.86, 0.6, 0.05))
    pic.shape(disc(32, 30, 25), shaded((1.0, 0.8, 0.2), 32, 30, 25))
    pic.shape(lambda x, y: max(0, min(1, 2.5 - abs(math.hypot(x - 32, y - 30) - 17) + 0.5)), (0.86, 0.6, 0.05))
    return pic


def key_sprite():
    pic = Picture(64)
    gold = (1.0, 0.76, 0.15)
    pic.shape(lambda x, y: max(0, min(1, 5 - abs(math.hypot(x - 20, y - 32) - 10) + 0.5)), gold)
    pic.shape(rounded_box(28, 28, 58, 36, 3), gold)
    pic.shape(rounded_box(46, 34, 52, 46, 2), gold)
    pic.shape(rounded_box(38, 34, 43, 43, 2), gold)
    return pic


def film_sprite():
    pic = Picture(64)
    pic.shape(rounded_box(6, 14, 58, 50, 9), (1.0, 1.0, 1.0))
    pic.shape(lambda x, y: max(0, min(1, min(x - 24, 44 - x - abs(y - 32) * 1.1) + 0.5)) * (1 if 20 < y < 44 else 0), (0.36, 0.2, 0.78))
    return pic


def write_json(relative, document):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, indent=2, ensure_ascii=False)
        out.write("\n")


def main():
    for good in GOODS:
        write_json(f"Shop/Goods/{good['id']}.json", {
            "type": "SimpleShopGoods", "_inventoryId": good["id"], "_category": good["category"],
            "_cost": good["cost"], "_isLocked": good["id"] != "default_skin",
            "_currencyType": good["currency"]})
        if good["kind"] == "ball":
            write_json(f"Shop/Looks/{good['id']}.json", ball_look(good))
        write_json(f"Shop/Previews/{good['id']}.json", preview(good))
        (ball_icon if good["kind"] == "ball" else outfit_icon)(good).save(
            os.path.join(ASSETS, "Shop", "Icons", good["id"] + ".png"))
    write_json("Shop/ShopCatalog.json", {
        "type": "ShopCatalog",
        "goods": [f"Shop/Goods/{good['id']}" for good in GOODS],
        "descriptions": [{"inventoryId": good["id"], "title": good["title"],
                          "iconUri": f"Shop/Icons/{good['id']}",
                          "previewItemUri": f"Shop/Previews/{good['id']}"} for good in GOODS],
        "startingGoods": ["default_skin"]})
    write_json("Shop/BallSkins.json", {
        "type": "BallSkins",
        "skins": [{"itemId": good["id"], "look": f"Shop/Looks/{good['id']}"}
                  for good in GOODS if good["kind"] == "ball" and good["id"] != "default_skin"]})
    star_sprite(True).save(os.path.join(ASSETS, "RateUs", "star_full.png"))
    star_sprite(False).save(os.path.join(ASSETS, "RateUs", "star_empty.png"))
    for name, sprite in (("lock", lock_sprite), ("coin", coin_sprite), ("key", key_sprite), ("film", film_sprite)):
        sprite().save(os.path.join(ASSETS, "Shop", "UI", name + ".png"))


if __name__ == "__main__":
    main()

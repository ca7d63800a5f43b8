#!/usr/bin/env python3
"""Writes the layouts of the library modules' screens as templates: the shop window (with its
3D preview stage), the rate-us popup and the cross-promotion banner, and the sprite atlases
they use. Laid out on the portrait reference canvas of 1080 x 1920.

    tools/make_module_screens.py [assets folder]
"""
import json
import os
import sys

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")

INK = "#2B2340"
SOFT_INK = "#6E6790"
WHITE = "#FFFFFF"
GREEN = "#33C26B"
PURPLE = "#7C5CFF"
ORANGE = "#FF9F1C"
GOLD = "#FFB800"


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch(margin=0):
    return rect((0, 0), (1, 1), size=(-2 * margin, -2 * margin))


def at(anchor, position, size, pivot=None):
    return rect(anchor, anchor, pivot or anchor, position, size)


def ui(name, transform, components=(), children=(), active=True):
    result = {"name": name, "transform": transform}
    if not active:
        result["active"] = False
    if components:
        result["components"] = list(components)
    if children:
        result["children"] = list(children)
    return result


def image(color, shape="RoundedRectangle", radius=24, raycast=False, **extra):
    component = {"type": "Image", "color": color, "shape": shape, "raycastTarget": raycast}
    if shape == "RoundedRectangle":
        component["cornerRadius"] = radius
    component.update(extra)
    return component


def sprite(atlas, name, color=WHITE, raycast=False):
    return {"type": "Image", "color": color, "atlas": atlas, "spriteName": name, "raycastTarget": raycast}


def text(value, size, color=INK, alignment="MiddleCenter", bold=False):
    component = {"type": "Text", "text": value, "fontSize": size, "color": color,
                 "alignment": alignment, "raycastTarget": False, "wrap": False}
    if bold:
        component["bold"] = True
    return component


def label(name, value, size, color=INK, transform=None, alignment="MiddleCenter", bold=False):
    return ui(name, transform or stretch(), [text(value, size, color, alignment, bold)])


def bold(name, value, size, color=INK, transform=None, alignment="MiddleCenter"):
    return label(name, value, size, color, transform, alignment, bold=True)


def darker(color, factor=0.78):
    rgb = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(c * factor):02X}" for c in rgb)


def button(name, transform, color, children, radius=36, shape="RoundedRectangle", disabled=None):
    """A raised button: its face over a darker lip; the face takes the pressed tint."""
    control = {"type": "Button", "targetGraphic": "@/Face"}
    if disabled:
        control["disabledColor"] = disabled
    return ui(name, transform, [image("#00000000", shape=shape, radius=radius, raycast=True), control],
              [ui("Lip", rect((0, 0), (1, 1), (0.5, 0.5), (0, -8), (0, 0)),
                  [image(darker(color), shape=shape, radius=radius)]),
               ui("Face", stretch(), [image(color, shape=shape, radius=radius)])] + children)


def resolve(node, path=""):
    """Turns "@" (the node itself) and "@/Child" in component fields into paths from the
    template's root, which is what designer files name objects by."""
    def fix(value):
        if isinstance(value, str) and value.startswith("@"):
            rest = value[1:].lstrip("/")
            full = "/".join(part for part in (path, rest) if part)
            return full or "."
        if isinstance(value, list):
            return [fix(item) for item in value]
        return value
    for component in node.get("components", []):
        for key in list(component):
            component[key] = fix(component[key])
    for child in node.get("children", []):
        resolve(child, child["name"] if not path else path + "/" + child["name"])
    return node


def write(relative, document):
    if "template" in document:
        resolve(document["template"])
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, indent=2, ensure_ascii=False)
        out.write("\n")


# --- shop window -----------------------------------------------------------------------------

SHOP_ATLAS = "Shop/ShopSprites"
# The preview fills the window's width above the panel; its texture has the same proportions.
PREVIEW_HEIGHT = 1000
PREVIEW_TEXTURE = (768, 711)
COLUMNS = 3
ROWS = 5
CELL = 290
GAP = 28


def mesh(kind, color, **measures):
    return {"type": "MeshRenderer", "mesh": dict(kind=kind, **measures), "material": {"color": color}}


def preview_stage():
    """The studio the selected good turns in, far below the scene the window opens over."""
    return {
        "name": "PreviewStage",
        "position": [0, -400, 0],
        "components": [{"type": "ShopItemPreviewDrawer", "Root": "@/Turntable"}],
        "children": [
            {"name": "Sun", "rotation": [48, -35, 0],
             "components": [{"type": "Light", "color": "#FFF6E8", "intensity": 0.95, "shadows": True,
                             "shadowDistance": 24}]},
            {"name": "Camera", "position": [0, 2.2, -9.6], "rotation": [1.5, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 34, "nearClipPlane": 0.3,
                             "farClipPlane": 80, "depth": 10},
                            {"type": "ShopPreviewFeed", "camera": "@", "output": "Canvas/Preview",
                             "width": PREVIEW_TEXTURE[0], "height": PREVIEW_TEXTURE[1]}]},
            {"name": "Floor", "components": [dict(mesh("Plane", "#CDBDFF", size=[60, 1, 60]), castShadows=False)]},
            {"name": "Backdrop", "position": [0, 9, 14],
             "components": [dict(mesh("Box", "#B7A2FF", size=[60, 18, 0.5]), castShadows=False)]},
            {"name": "Pedestal", "position": [0, 0.25, 0],
             "components": [mesh("Cylinder", "#F6F2FF", radius=1.35, height=0.5, segments=48)]},
            {"name": "Pedestal Rim", "position": [0, 0.5, 0],
             "components": [dict(mesh("Cylinder", "#8E7CFF", radius=1.42, height=0.06, segments=48), castShadows=False)]},
            {"name": "Turntable", "position": [0, 0.53, 0],
             "components": [{"type": "PreviewTurntable", "degreesPerSecond": 32}]},
        ],
    }


def wallet_pill(name, x, icon, label_path):
    return ui(name, at((1, 1), (x, -60), (230, 84), (1, 1)), [image("#FFFFFFE6", radius=42)], [
        ui("Icon", at((0, 0.5), (12, 0), (64, 64), (0, 0.5)), [sprite(SHOP_ATLAS, icon)]),
        bold(label_path, "0", 44, INK, rect((0, 0), (1, 1), (0, 0.5), (84, 0), (-100, 0)), "MiddleLeft"),
    ])


def cell(index):
    column, row = index % COLUMNS, index // COLUMNS
    x = column * (CELL + GAP) - (COLUMNS - 1) * (CELL + GAP) / 2
    y = -row * (CELL + GAP) - GAP
    return ui(f"Cell {index}", at((0.5, 1), (x, y), (CELL, CELL), (0.5, 1)),
              [{"type": "ShopListElement", "LockState": "@/Lock", "PriceHolder": "@/Price",
                "Cost": "@/Price/Cost", "Selection": "@/Selection", "ItemIcon": "@/Icon"},
               image("#00000000", raycast=True)], [
        ui("Selection", stretch(-10), [image(GOLD, radius=44)], active=False),
        ui("Background", stretch(), [image("#F3EFFF", radius=36)]),
        ui("Icon", at((0.5, 0.5), (0, 14), (200, 200)), [image(WHITE, shape="Rectangle")]),
        ui("Lock", at((1, 1), (-14, -14), (64, 64), (1, 1)), [sprite(SHOP_ATLAS, "lock")]),
        ui("Price", at((0.5, 0), (0, 14), (190, 58), (0.5, 0)), [image("#2B2340D9", radius=29)], [
            ui("Coin", at((0, 0.5), (10, 0), (42, 42), (0, 0.5)), [sprite(SHOP_ATLAS, "coin")]),
            bold("Cost", "0", 34, WHITE, rect((0, 0), (1, 1), (0, 0.5), (58, 0), (-66, 0)), "MiddleLeft"),
        ]),
    ])


def shop_window():
    cells = [cell(i) for i in range(COLUMNS * ROWS)]
    content_height = ROWS * (CELL + GAP) + GAP
    canvas = ui("Canvas", {"type": "RectTransform"},
                [{"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5, "sortingOrder": 20}], [
        ui("Backdrop", stretch(), [image("#A995FF", shape="Rectangle", raycast=True)]),
        ui("Preview", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, PREVIEW_HEIGHT)),
           [{"type": "RawImage", "color": WHITE, "raycastTarget": False}]),
        ui("Top Shade", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 200)), [image("#2B234044", shape="Rectangle")]),
        button("Back", at((0, 1), (36, -52), (96, 96), (0, 1)), WHITE,
               [bold("Arrow", "←", 56, INK)], radius=48),
        bold("Heading", "SHOP", 60, WHITE, at((0, 1), (160, -56), (300, 90), (0, 1)), "MiddleLeft"),
        wallet_pill("Coins", -300, "coin", "Amount"),
        wallet_pill("Keys", -40, "key", "Amount"),
        bold("Title", "", 72, INK, at((0.5, 1), (0, -214), (900, 96), (0.5, 1))),
        label("State", "", 36, "#5B4FA0", at((0.5, 1), (0, -300), (900, 52), (0.5, 1))),
        ui("Panel", rect((0, 0), (1, 0), (0.5, 0), (0, -40), (0, 1130)), [image(WHITE, radius=64, raycast=True)], [
            button("Buy", at((0, 1), (60, -56), (560, 150), (0, 1)), GREEN, disabled=WHITE, children=[
                ui("Icon", at((0, 0.5), (60, 0), (76, 76), (0, 0.5)), [sprite(SHOP_ATLAS, "coin")]),
                bold("Label", "BUY", 60, WHITE, rect((0, 0), (1, 1), (0.5, 0.5), (40, 0), (-80, 0))),
            ], radius=48),
            button("Random", at((1, 1), (-60, -56), (360, 150), (1, 1)), PURPLE, disabled=WHITE, children=[
                ui("Icon", at((0, 0.5), (34, 0), (70, 70), (0, 0.5)), [sprite(SHOP_ATLAS, "film")]),
                bold("Label", "RANDOM", 42, WHITE, rect((0, 0), (1, 1), (0.5, 0.5), (38, 0), (-76, 0))),
            ], radius=48),
            ui("Grid", rect((0, 0), (1, 1), (0.5, 0.5), (0, -100), (-60, -300)),
               [{"type": "ScrollRect", "content": "@/Viewport/Content", "viewport": "@/Viewport",
                 "horizontal": False, "vertical": True}, image("#00000000", shape="Rectangle", raycast=True)], [
                ui("Viewport", stretch(), [{"type": "RectMask2D"}], [
                    ui("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, content_height)), children=cells),
                ]),
            ]),
        ]),
    ])
    root = {
        "name": "ShopWindow",
        "components": [{
            "type": "GameShopWindow",
            "_shopItemViews": [f"Canvas/Panel/Grid/Viewport/Content/Cell {i}" for i in range(COLUMNS * ROWS)],
            "_itemPreviewDrawer": "PreviewStage",
            "_unlockButton": "Canvas/Panel/Buy",
            "_unlockRandomButton": "Canvas/Panel/Random",
            "_closeButton": "Canvas/Back",
            "_scrollView": "Canvas/Panel/Grid",
            "catalog": "Shop/ShopCatalog",
            "coinsLabel": "Canvas/Coins/Amount",
            "keysLabel": "Canvas/Keys/Amount",
            "titleLabel": "Canvas/Title",
            "stateLabel": "Canvas/State",
            "buyLabel": "Canvas/Panel/Buy/Label",
            "buyIcon": "Canvas/Panel/Buy/Icon",
            "icons": SHOP_ATLAS,
            "buyFace": "Canvas/Panel/Buy/Face",
            "buyLip": "Canvas/Panel/Buy/Lip",
            "buyColor": GREEN,
            "buyLipColor": darker(GREEN),
            "randomFace": "Canvas/Panel/Random/Face",
            "randomLip": "Canvas/Panel/Random/Lip",
            "randomColor": PURPLE,
            "randomLipColor": darker(PURPLE),
        }],
        "children": [preview_stage(), canvas],
    }
    return {"template": root}


# --- rate-us popup ---------------------------------------------------------------------------

RATE_ATLAS = "RateUs/RateUsSprites"


def rate_popup():
    stars = []
    for i in range(5):
        x = (i - 2) * 150
        stars.append(ui(f"Star {i}", at((0.5, 0.5), (x, 0), (136, 136)),
                        [sprite(RATE_ATLAS, "star_empty", raycast=True), {"type": "Button", "targetGraphic": "@"}]))
    # The stars sit halfway between the subtitle and the rate button.
    card = ui("Card", at((0.5, 0.5), (0, 0), (900, 900)), [image(WHITE, radius=64, raycast=True)], [
        ui("Badge", at((0.5, 1), (0, 110), (240, 240), (0.5, 1)), [image("#FFE9A8", shape="Circle")], [
            ui("Star", stretch(36), [sprite(RATE_ATLAS, "star_full")]),
        ]),
        bold("Title", "ENJOYING LARKSPINDLE?", 58, INK, at((0.5, 1), (0, -170), (860, 90), (0.5, 1))),
        label("Subtitle", "Tap the stars to rate the game", 40, SOFT_INK, at((0.5, 1), (0, -262), (860, 60), (0.5, 1))),
        ui("Stars", at((0.5, 0.5), (0, 9), (860, 200)), children=stars),
        button("Rate", at((0.5, 0), (0, 190), (600, 150), (0.5, 0)), ORANGE,
               [bold("Label", "RATE", 64, WHITE)], radius=56),
        ui("Later", at((0.5, 0), (0, 56), (400, 100), (0.5, 0)),
           [image("#00000000", raycast=True), {"type": "Button", "targetGraphic": "@"}],
           [bold("Label", "LATER", 42, SOFT_INK)]),
    ])
    root = ui("RateUsPopup", {"type": "RectTransform"}, [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5, "sortingOrder": 40},
        {"type": "RateUsPopupView",
         "laterButton": "Card/Later", "rateButton": "Card/Rate",
         "starsButton": [f"Card/Stars/Star {i}" for i in range(5)],
         "starsImage": [f"Card/Stars/Star {i}" for i in range(5)],
         "starsAtlas": RATE_ATLAS, "fullStarSprite": "star_full", "unfullStarSprite": "star_empty"},
    ], [ui("Dim", stretch(), [image("#1A1330B0", shape="Rectangle", raycast=True)]), card])
    return {"template": root}


# --- cross-promotion banner -------------------------------------------------------------------

def promo_banner():
    container = ui("Container", stretch(), [image("#00000000", raycast=True), {"type": "Button", "targetGraphic": "@/Face"}], [
        ui("Shadow", rect((0, 0), (1, 1), (0.5, 0.5), (0, -10), (0, 0)), [image("#2B234033", radius=48)]),
        ui("Face", stretch(), [image(WHITE, radius=48)]),
        ui("Frame", at((0.5, 1), (0, -120), (560, 560), (0.5, 1)), [image("#1A1330", radius=28)], [
            ui("Video", stretch(8), [{"type": "RawImage", "color": WHITE, "raycastTarget": False}]),
        ]),
        ui("Tag", at((0, 1), (34, -34), (92, 48), (0, 1)), [image("#2B2340CC", radius=16)],
           [bold("Label", "AD", 26, WHITE)]),
        bold("Header", "", 46, INK, at((0.5, 1), (0, -32), (400, 80), (0.5, 1))),
        label("Footer", "", 36, SOFT_INK, at((0.5, 0), (0, 170), (580, 60), (0.5, 0))),
        button("Play", at((0.5, 0), (0, 40), (420, 116), (0.5, 0)), GREEN,
               [bold("Label", "", 44, WHITE)], radius=44),
        button("Next", at((1, 1), (-26, -26), (84, 84), (1, 1)), "#EFEAFF",
               [bold("Arrow", "→", 44, PURPLE)], radius=42),
    ])
    root = ui("CrossPromoBanner", at((0.5, 0.5), (0, 0), (640, 900)), [
        {"type": "VideoPlayer", "isLooping": True},
        {"type": "CrossPromoView", "_placement": "showcase",
         "_headerCopy": "Container/Header", "_footerCopy": "Container/Footer",
         "_ctaButtonCopy": "Container/Play/Label", "_videoOutput": "Container/Frame/Video",
         "_container": "Container", "_bannerButton": "Container", "_ctaButton": "Container/Play",
         "_nextButton": "Container/Next"},
    ], [container])
    return {"template": root}


# --- the library showcase -------------------------------------------------------------------

SHOWCASE = "Scenes/Showcase.json"
CONTENT = "Showcase Canvas/Page/Viewport/Content"
MODULE_INSTALLERS = ["ModulesShowcaseInstaller", "ShopInstaller", "RateUs/RateSettingsInstaller",
                     "RateUsHostInstaller", "RateUsInstaller", "ShowcasePromoInstaller"]
MODULE_OBJECTS = ["WatchAdsController", "ShopWindow", "RateUsPopup"]


def showcase_button(name, transform, caption, face, lip, component):
    node = button(name, transform, face, [bold("Label", caption, 36, WHITE)], radius=34)
    node["children"][0]["components"][0]["color"] = lip
    node["components"].append(component)
    return node


def showcase_section(name, height, title, children, face=WHITE):
    layout_free = {"type": "LayoutElement", "ignoreLayout": True}
    return ui(name, at((0.5, 1), (0, 0), (980, height), (0.5, 1)), children=[
        ui("Shadow", rect((0, 0), (1, 1), (0.5, 0.5), (0, -10), (0, 0)), [image("#2E36A066", radius=44), layout_free]),
        ui("Face", stretch(), [image(face, radius=44), layout_free]),
        ui("Title", rect((0, 1), (1, 1), (0, 1), (40, -28), (-80, 50)),
           [dict(text(title, 36, "#7A80A0", "UpperLeft"), bold=True), layout_free]),
    ] + children)


def showcase_parts():
    """The rows and sections the shop, rate-us and cross-promotion modules add to the page."""
    store = ui("Store", at((0.5, 0.5), (0, 0), (0, 150)), children=[
        showcase_button("Shop", rect((0, 0), (1, 1), size=(-20, 0)), "OPEN THE SHOP", GREEN, darker(GREEN),
                        {"type": "ShowcaseShopButton", "window": "/ShopWindow"})])
    slider = ui("Level Slider", at((0.5, 1), (0, -110), (860, 60), (0.5, 1)),
                [image("#E6E0FF", radius=30, raycast=True),
                 {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": True,
                  "targetGraphic": "@", "fillRect": "@/Fill Area/Fill", "handleRect": "@/Handle Area/Handle"}], [
        ui("Fill Area", stretch(), children=[ui("Fill", rect((0, 0), (0, 1)), [image(PURPLE, radius=30)])]),
        ui("Handle Area", rect((0, 0), (1, 1), size=(-60, 0)), children=[
            ui("Handle", rect((0, 0), (0, 1), size=(76, 20)), [image(WHITE, shape="Circle")], [
                ui("Dot", stretch(18), [image(PURPLE, shape="Circle")])])]),
    ])
    rate = showcase_section("Rate Us", 440, "RATE US", [
        slider,
        label("Status", "", 36, INK, at((0.5, 1), (0, -196), (900, 56), (0.5, 1))),
        showcase_button("Ask", at((0.5, 0), (0, 40), (560, 116), (0.5, 0)), "ASK FOR A RATING", ORANGE,
                        darker(ORANGE), {"type": "ShowcaseRateUsPanel", "askButton": "@",
                                         "levelSlider": "@/../Level Slider", "statusLabel": "@/../Status"}),
    ])
    promo = showcase_section("Cross-Promotion", 1030, "CROSS-PROMOTION", [
        ui("Promo Holder", at((0.5, 1), (0, -96), (640, 900), (0.5, 1)),
           children=[{"instance": "CrossPromo/CrossPromoBanner", "name": "Banner"}]),
    ], face="#ECE8FF")  # tinted, so the banner's own white card stands out
    return store, rate, promo


def parent_path(path):
    return path.rsplit("/", 1)[0]


def resolve_scene(node, path):
    """Like `resolve`, for a scene: objects are named from the scene's roots, and "@/../X"
    names a sibling."""
    def fix(value):
        if isinstance(value, str) and value.startswith("@"):
            rest = value[1:].lstrip("/")
            base = path
            while rest.startswith("../"):
                base, rest = parent_path(base), rest[3:]
            return "/".join(part for part in (base, rest) if part)
        return [fix(item) for item in value] if isinstance(value, list) else value
    for component in node.get("components", []):
        for key in list(component):
            component[key] = fix(component[key])
    for child in node.get("children", []):
        if "name" in child and "instance" not in child:
            resolve_scene(child, path + "/" + child["name"])


# The windows that open over the showcase's page, the topmost first, by their close buttons:
# the back action closes the open one before it leaves the showcase.
WINDOW_CLOSE_BUTTONS = ["/RateUsPopup/Card/Later", "/ShopWindow/Canvas/Back",
                        "/DailyQuestWindow/Root/Panel/Close", "/AchievementsWindow/Root/Panel/Close"]


def add_way_back(canvas, header):
    """The header's back button to the game, and the navigator behind it and the back keys."""
    back = button("Back", at((0, 1), (28, -30), (92, 92), (0, 1)), WHITE,
                  [bold("Arrow", "←", 54, INK)], radius=46)
    header["children"] = [c for c in header["children"] if c.get("name") != "Back"] + [back]
    # The title steps down a size to leave the button its corner.
    title = next(c for c in header["children"] if c.get("name") == "Title")
    title["components"][0]["fontSize"] = 60
    resolve_scene(back, "Showcase Canvas/Header/Back")
    canvas["components"] = [c for c in canvas["components"] if c.get("type") != "ShowcaseBackNavigator"] + [
        {"type": "ShowcaseBackNavigator", "backButton": "Showcase Canvas/Header/Back",
         "closeButtons": WINDOW_CLOSE_BUTTONS}]


def fold_into_showcase():
    """Adds the modules to the library showcase scene, replacing what an earlier run added."""
    path = os.path.join(ASSETS, SHOWCASE)
    with open(path) as source:
        document = json.load(source)
    scene = document["scene"]
    scene["installers"] = [name for name in scene["installers"] if name not in MODULE_INSTALLERS] + MODULE_INSTALLERS
    scene["objects"] = [o for o in scene["objects"] if o.get("name") not in MODULE_OBJECTS]
    scene["objects"] += [
        {"name": "WatchAdsController", "components": [{"type": "WatchAdsController"}]},
        {"instance": "Shop/ShopWindow", "name": "ShopWindow", "active": False},
        {"instance": "RateUs/RateUsPopup", "name": "RateUsPopup", "active": False},
    ]
    canvas = next(o for o in scene["objects"] if o.get("name") == "Showcase Canvas")

    def child(node, name):
        return next(c for c in node["children"] if c.get("name") == name)

    add_way_back(canvas, child(canvas, "Header"))

    content = child(child(child(canvas, "Page"), "Viewport"), "Content")
    modules = child(content, "Modules")
    store, rate, promo = showcase_parts()
    modules["children"] = [c for c in modules["children"] if c.get("name") != "Store"] + [store]
    resolve_scene(store, CONTENT + "/Modules/Store")
    # After the page's own sections, so that theirs keep their places on the first screen.
    content["children"] = [c for c in content["children"] if c.get("name") not in ("Rate Us", "Cross-Promotion")]
    content["children"] += [rate, promo]
    resolve_scene(rate, CONTENT + "/Rate Us")
    resolve_scene(promo, CONTENT + "/Cross-Promotion")
    with open(path, "w") as out:
        json.dump(document, out, indent=2, ensure_ascii=False)
        out.write("\n")


def main():
    write("Shop/ShopWindow.json", shop_window())
    write("RateUs/RateUsPopup.json", rate_popup())
    write("CrossPromo/CrossPromoBanner.json", promo_banner())
    fold_into_showcase()
    write("Shop/ShopSprites.json", {"type": "SpriteAtlas", "sprites": [
        {"name": name, "file": f"Shop/UI/{name}.png"} for name in ("coin", "key", "lock", "film")]})
    write("RateUs/RateUsSprites.json", {"type": "SpriteAtlas", "sprites": [
        {"name": name, "file": f"RateUs/{name}.png"} for name in ("star_full", "star_empty")]})


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the chest window and the skin shop with its item views, in the result windows' style (their
building blocks come from generate.py). Run from the repository root after tools/archergen/generate.py,
since the shop lists the skins of Data/Cupidon.json."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate import (CARD, CLICK, DIM, GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, PINK, PLUM, RED, ROOT, SHADOW,  # noqa
                      SKY, WHITE, box, button, canvas_root, circle, coin_icon, confetti, darker, gold_panel,
                      image, node, rect, ribbon, star, stretch, text, video_icon, write)

WOOD = "#c8743eff"
WOOD_DARK = "#8f4a22ff"
WOOD_LIGHT = "#e59a5eff"
BLUE_SHADOW = "#3a8fcfff"


def heart(name, pos, a, color, rotation=0):
    """A heart from a turned square and two circles on its upper edges; a is the square's side."""
    o = a * math.sqrt(2) / 4
    return node(name, [rect(pos, (a * 1.6, a * 1.5))], [
        box("Tip", (0, -a * 0.12), (a, a), color, rotation=[0, 0, 45]),
        circle("Left", (-o, -a * 0.12 + o), a, color),
        circle("Right", (o, -a * 0.12 + o), a, color),
    ], rotation=[0, 0, rotation] if rotation else None)


def nested_canvas(name, pos=(0, 0), size=(10, 10), children=None, active=True):
    """A canvas inside the window: it draws above what comes before it, so world sprites in it (skin
    pictures, the archer) sort among themselves and over the card."""
    return node(name, [rect(pos, size), {"type": "Canvas"}], children, active=active)


def sparkle(name, pos, d, color=WHITE):
    return node(name, [rect(pos, (d, d))], [box("A", (0, 0), (d * 0.22, d), color, d * 0.11),
                                            box("B", (0, 0), (d, d * 0.22), color, d * 0.11)],
                rotation=[0, 0, 45 if d < 40 else 0])


def rays(name, pos, length, color, count=12):
    return node(name, [rect(pos, (10, 10))], [
        box("Ray%d" % i, (0, 0), (length, 70), color, 35, rotation=[0, 0, i * 180 / count])
        for i in range(count)])


# ---------------------------------------------------------------------------------------------------------
# The chest

def chest_picture():
    """A wooden chest with gold bands and a heart lock; its pivot at the bottom so it squashes as it lands.
    The parts are drawn up from the chest's bottom edge (the Art node sits there), under the title."""
    return node("Chest", [rect((0, -30), (440, 380), pivot=(0.5, 0.0))], [node("Art", [
        rect((0, 0), (10, 10), anchor=((0.5, 0), (0.5, 0)))], [
        box("Shadow", (0, -5), (440, 60), "#3a103040", shape=2),
        box("BodyRim", (0, 110), (420, 230), WOOD_DARK, 34),
        box("Body", (0, 116), (400, 214), WOOD, 30, children=[
            box("Plank1", (0, -30), (380, 10), "#a85a2dff", 5),
            box("Shine", (0, 80), (340, 16), "#ffffff30", 8),
        ]),
        box("LidRim", (0, 262), (440, 150), WOOD_DARK, 60),
        box("Lid", (0, 266), (420, 134), WOOD_LIGHT, 56, children=[
            box("Shine", (0, 40), (320, 18), "#ffffff45", 9),
        ]),
        box("BandLeftRim", (-140, 186), (62, 360), GOLD_RIM, 12),
        box("BandLeft", (-140, 190), (46, 350), GOLD, 10),
        box("BandRightRim", (140, 186), (62, 360), GOLD_RIM, 12),
        box("BandRight", (140, 190), (46, 350), GOLD, 10),
        box("LockPlateRim", (0, 196), (130, 150), GOLD_RIM, 30),
        box("LockPlate", (0, 200), (114, 134), GOLD, 26),
        heart("Lock", (0, 196), 52, RED),
        circle("Stud0", (-140, 60), 22, "#fff1b8ff"),
        circle("Stud1", (140, 60), 22, "#fff1b8ff"),
        circle("Stud2", (-140, 310), 22, "#fff1b8ff"),
        circle("Stud3", (140, 310), 22, "#fff1b8ff"),
    ])])


def burst(name, pos):
    return node(name, [rect(pos, (10, 10))], [
        node("Sparks%d" % i, [{
            "type": "ParticleSystem", "_playOnAwake": False, "_bursts": [{"time": 0, "count": 28}],
            "_lifetime": 0.9, "_startSpeedMin": 500, "_startSpeedMax": 1100, "_direction": 90, "_spread": 180,
            "_gravity": [0, -600], "_startColor": c, "_endColor": c[:7] + "00", "_startSize": 34,
            "_endSize": 8, "_shapeRadius": 60}])
        for i, c in enumerate(["#fff3a0ff", GOLD, "#ffffffff"])], active=False)


def window_level_chest():
    take, got = "Take/", "Received/"
    fields = {
        "_chest": take + "ChestPlace/Chest", "_particle": "Effects/Burst", "_confety": "Effects/Confetti",
        "_takeContainer": "Take", "_takeButton": take + "ButtonFree",
        "_receivedContainer": "Received", "_rewardContainer": got + "Reward",
        "_fade": "Flash", "_noThanks": take + "ButtonNoThanks",
        "_freeButton": take + "ButtonFree", "_payButton": take + "ButtonAds",
        "_freeClick": take + "ButtonFree", "_payClick": take + "ButtonAds",
        "_noThanksClick": take + "ButtonNoThanks", "_collectClick": got + "ButtonCollect",
    }
    free = button("ButtonFree", (0, -375), (520, 170), GREEN, GREEN_SHADOW, [
        text("Label", (0, 4), (460, 120), "Open", 78, WHITE, outline=(GREEN_SHADOW, 3)),
    ])
    pay = button("ButtonAds", (0, -375), (560, 170), GREEN, GREEN_SHADOW, [
        video_icon("Video", (-160, 2)),
        text("Label", (50, 4), (360, 120), "Open", 78, WHITE, outline=(GREEN_SHADOW, 3)),
    ])
    no_thanks = node("ButtonNoThanks", [rect((0, -488), (420, 100)), image("#ffffff00", 1, 50, raycast=True),
                                        {"type": "ClickTweenerPlayUi", "_data": CLICK}, {"type": "CanvasGroup"}], [
        text("Label", (0, 0), (420, 100), "No, thanks", 54, "#fff0f6ff", outline=(PLUM, 2)),
    ], active=False)
    take_view = node("Take", [stretch()], [
        ribbon("Ribbon", (0, 400), 760, RED, "#b80f3dff",
               text("Title", (0, 4), (720, 120), "Treasure chest!", 80, WHITE, outline=("#b80f3dff", 4))),
        node("ChestPlace", [rect((0, -215), (10, 10))], [
            circle("Halo", (0, 190), 600, "#ffd86b38"),
            rays("Rays", (0, 190), 860, "#ffe9a026", count=10),
            chest_picture(),
            sparkle("Sparkle0", (-290, 340), 56),
            sparkle("Sparkle1", (300, 300), 40),
            sparkle("Sparkle2", (250, 60), 30, "#fff3a0ff"),
        ]),
        free, pay, no_thanks,
    ])
    card_w, card_h = 760, 640
    received = node("Received", [stretch()], [
        rays("Rays", (0, 0), 1100, "#ffe9a030", count=10),
        node("Card", [rect((0, -10), (card_w, card_h))], [
            box("Shadow", (0, -12), (card_w, card_h), SHADOW, 80),
            box("Face", (0, 0), (card_w, card_h), CARD, 80, children=[
                circle("Glow", (0, 10), 520, "#ffe7a0aa"),
                circle("Core", (0, 10), 360, "#fff6d6ff"),
            ]),
            star("Star0", (-290, 230), 90, 14),
            star("Star1", (290, 230), 90, -14),
        ]),
        ribbon("Ribbon", (0, 360), 760, GREEN, GREEN_SHADOW,
               text("Title", (0, 4), (720, 120), "You got it!", 80, WHITE, outline=(GREEN_SHADOW, 4))),
        node("Reward", [rect((0, -40), (600, 520)), {"type": "Canvas"}], scale=[1.7, 1.7, 1]),
        button("ButtonCollect", (0, -420), (480, 150), GREEN, GREEN_SHADOW, [
            text("Label", (0, 4), (420, 110), "Great!", 76, WHITE, outline=(GREEN_SHADOW, 3)),
        ]),
    ], active=False)
    effects = nested_canvas("Effects", (0, 0), (10, 10), [
        burst("Burst", (0, 40)),
        confetti("Confetti", (0, -500), 90, [PINK, GOLD, SKY, GREEN]),
    ])
    return canvas_root("WindowLevelChest", "WindowLevelChest", fields, [
        node("Fade", [stretch(), image(DIM, raycast=True)]),
        node("Flash", [stretch(), image("#ffffff00")]),
        take_view, received, effects,
    ])


# ---------------------------------------------------------------------------------------------------------
# The skin shop

ITEM_W, ITEM_H = 300, 300
COLUMNS_X = (-495, -165, 165, 495)
ROWS_Y = (95, -235)
ITEM_CLASS = {"_skins": "WindowSkinShopCupidonItem", "_bowSkins": "WindowSkinShopBowItem",
              "_arrowsSkins": "WindowSkinShopArrowItem"}
ITEM_TEMPLATE = "Game/Prefabs/Windows/"
# How large each kind's picture shows in its cell.
PICTURE = {"_skins": ((0, 10), 0.95), "_bowSkins": ((0, 20), 0.8), "_arrowsSkins": ((0, 20), 1.5)}


def check_badge(name, pos):
    return circle(name, pos, 76, GREEN_SHADOW, children=[
        circle("Face", (0, 3), 68, GREEN, children=[
            box("Short", (-12, -2), (14, 30), WHITE, 7, rotation=[0, 0, 45]),
            box("Long", (8, 4), (14, 48), WHITE, 7, rotation=[0, 0, -40]),
        ]),
    ])


def price_pill(name, color, shade, children, comps=(), active=True):
    return node(name, [rect((0, -112), (230, 78))] + list(comps), [
        box("Shade", (0, -6), (230, 78), shade, 39),
        box("Face", (0, 0), (230, 78), color, 39),
    ] + children, active=active)


def item_template(kind):
    """A skin's view, the template every cell of its page instances. Its references are paths from its own
    root; the prices are placeholders the item sets when it shows them."""
    pic_at, pic_scale = PICTURE[kind]
    fields = {"_picture": "Picture/Place", "_selected": "Tags/Selected", "_notSelected": "Frame/NotSelected",
              "_ads": "Tags/Ads", "_gold": "Tags/Gold", "_goldCanv": "Tags/Gold", "_priceAds": "Tags/Ads/Count",
              "_priceGold": "Tags/Gold/Price", "_free": "Tags/Free", "_button": "."}
    frame = node("Frame", [rect((0, 0), (ITEM_W, ITEM_H))], [
        box("Shadow", (0, -10), (ITEM_W, ITEM_H), "#e7b3c6ff", 48),
        box("SelectedRim", (0, 0), (ITEM_W, ITEM_H), PINK, 48),
        box("Face", (0, 0), (ITEM_W - 16, ITEM_H - 16), "#fff3f7ff", 42, children=[
            circle("Glow", (0, 20), 210, "#ffe1ecff"),
        ]),
        node("NotSelected", [rect((0, 0), (ITEM_W, ITEM_H))], [
            box("Rim", (0, 0), (ITEM_W, ITEM_H), "#f6d5e1ff", 48),
            box("Face", (0, 0), (ITEM_W - 12, ITEM_H - 12), "#fffafcff", 44, children=[
                circle("Glow", (0, 20), 210, "#fdeef3ff"),
            ]),
        ]),
    ])
    picture = nested_canvas("Picture", (0, 0), (ITEM_W, ITEM_H), [
        node("Place", [rect(pic_at, (10, 10))], scale=[pic_scale, pic_scale, 1]),
    ])
    gold = price_pill("Gold", GOLD, GOLD_RIM, [
        coin_icon("Coin", (-70, 2), 56),
        text("Price", (24, 2), (150, 70), "0", 46, PLUM),
    ], comps=[{"type": "CanvasGroup"}], active=False)
    ads = price_pill("Ads", SKY, BLUE_SHADOW, [
        node("Video", [rect((-60, 2), (90, 64))], [video_icon("Icon", (0, 0))], scale=[0.75, 0.75, 1]),
        text("Count", (34, 2), (120, 70), "0", 48, WHITE, outline=(BLUE_SHADOW, 2)),
    ], active=False)
    free = price_pill("Free", GREEN, GREEN_SHADOW, [
        text("Label", (0, 2), (210, 70), "Free", 48, WHITE, outline=(GREEN_SHADOW, 2)),
    ], active=False)
    tags = nested_canvas("Tags", (0, 0), (ITEM_W, ITEM_H), [
        gold, ads, free, check_badge("Selected", (112, 112)),
    ])
    comps = [rect((0, 0), (ITEM_W, ITEM_H)), image("#ffffff00", 1, 48, raycast=True),
             {"type": "ClickTweenerPlayUi", "_data": CLICK}, dict({"type": ITEM_CLASS[kind]}, **fields)]
    return node(ITEM_CLASS[kind], comps, [frame, picture, tags])


def item(kind, record, x, y):
    """A skin's cell on its page: the kind's item template at its place, showing this record."""
    return {"template": ITEM_TEMPLATE + ITEM_CLASS[kind], "name": record["_id"], "components": [
        {"type": "RectTransform", "_anchoredPosition": [x, y]},
        {"type": ITEM_CLASS[kind], "_data": record["_id"]}]}


def badge(name, pos):
    return circle(name, pos, 64, "#c2103fff", children=[
        circle("Face", (0, 2), 58, RED, children=[text("Count", (0, 0), (58, 58), "1", 40, WHITE)]),
    ])


def tab_icon(kind, color, face):
    if kind == "skins":  # a shirt
        return node("Icon", [rect((0, 0), (80, 80))], [
            box("Body", (0, -8), (46, 56), color, 8),
            box("SleeveL", (-26, 12), (30, 22), color, 8, rotation=[0, 0, 30]),
            box("SleeveR", (26, 12), (30, 22), color, 8, rotation=[0, 0, -30]),
            circle("Neck", (0, 22), 20, face),
        ])
    if kind == "bows":  # a bow: a crescent and its string
        return node("Icon", [rect((0, 0), (80, 80))], [
            circle("Arc", (4, 0), 76, color),
            circle("Cut", (-12, 0), 70, face),
            box("String", (-15, 0), (5, 72), color, 2),
        ])
    return node("Icon", [rect((0, 0), (80, 80))], [  # an arrow flying up and to the right
        box("Shaft", (0, 0), (76, 9), color, 4, rotation=[0, 0, 45]),
        box("HeadA", (16, 27), (26, 11), color, 5),
        box("HeadB", (27, 16), (11, 26), color, 5),
        box("TailA", (-30, -18), (10, 22), color, 4),
        box("TailB", (-18, -30), (22, 10), color, 4),
    ])


def tab(name, kind, label, x, on, at="Card/Tabs/"):
    w, h = 300, 130
    lit = node("Lit", [rect((0, 0), (w, h))], [
        box("Shadow", (0, -8), (w, h), "#c2406aff", 65),
        box("Face", (0, 0), (w, h), PINK, 65, children=[
            box("Shine", (0, 34), (w - 70, 18), "#ffffff40", 9)]),
        node("IconPlace", [rect((-88, 2), (80, 80))], [tab_icon(kind, WHITE, PINK)]),
        text("Label", (34, 2), (190, 90), label, 50, WHITE, outline=("#c2406aff", 2)),
        badge("Dot", (w / 2 - 14, h / 2 - 10)),
    ])
    dim = node("Dim", [rect((0, 0), (w, h))], [
        box("Shadow", (0, -8), (w, h), "#e7b3c6ff", 65),
        box("Face", (0, 0), (w, h), "#ffe9f0ff", 65),
        node("IconPlace", [rect((-88, 2), (80, 80))], [tab_icon(kind, "#c77b98ff", "#ffe9f0ff")]),
        text("Label", (34, 2), (190, 90), label, 50, PLUM),
        badge("Dot", (w / 2 - 14, h / 2 - 10)),
    ])
    toggle = {"type": "CustomToggleUi", "_isOn": on, "_group": at.rstrip("/"), "Enable": at + name + "/Lit",
              "Disable": at + name + "/Dim"}
    return node(name, [rect((x, 0), (w, h)), image("#ffffff00", 1, 65, raycast=True), toggle], [lit, dim])


def window_skin_shop():
    cupidon = json.load(open(os.path.join(ROOT, "Resources", "Data", "Cupidon.json")))
    card_w, card_h = 1560, 900
    base = "Card/"
    pages = {}
    for kind, page in (("_skins", "Skins"), ("_bowSkins", "Bows"), ("_arrowsSkins", "Arrows")):
        records = cupidon[kind]
        if len(records) > len(COLUMNS_X) * len(ROWS_Y):
            sys.exit("rewards.py: %d %s do not fit the page's %d cells" % (
                len(records), kind, len(COLUMNS_X) * len(ROWS_Y)))
        items = [item(kind, rec, COLUMNS_X[i % 4], ROWS_Y[i // 4]) for i, rec in enumerate(records)]
        pages[page] = node("Page" + page, [rect((0, 0), (card_w, card_h))], items, active=(page == "Skins"))
    fields = {
        "_toggleBows": base + "Tabs/TabBows", "_toggleSkins": base + "Tabs/TabSkins",
        "_toggleArrows": base + "Tabs/TabArrows",
        "_contentBows": base + "PageBows", "_contentSkins": base + "PageSkins", "_contentArrows": base + "PageArrows",
        "_broughtConffety": "Effects/Confetti", "_adsGiveCount": base + "ButtonGoldForAds/Face/Amount",
        "_activateDotInSkins": base + "Tabs/TabSkins/Lit/Dot", "_deactivateDotInSkins": base + "Tabs/TabSkins/Dim/Dot",
        "_activateDotInBows": base + "Tabs/TabBows/Lit/Dot", "_deactivateDotInBows": base + "Tabs/TabBows/Dim/Dot",
        "_activateDotInArrows": base + "Tabs/TabArrows/Lit/Dot",
        "_deactivateDotInArrows": base + "Tabs/TabArrows/Dim/Dot",
        "_adsClick": base + "ButtonGoldForAds", "_closeClick": base + "ButtonClose",
    }
    tabs = node("Tabs", [rect((-220, 330), (1000, 130)), {"type": "ToggleGroup"}], [
        tab("TabSkins", "skins", "Archer", -330, True),
        tab("TabBows", "bows", "Bows", -10, False),
        tab("TabArrows", "arrows", "Arrows", 310, False),
    ])
    # The green button, the close button and the screen's gold counter each keep their own corner.
    gold_for_ads = button("ButtonGoldForAds", (455, 330), (380, 140), GREEN, GREEN_SHADOW, [
        video_icon("Video", (-120, 2)),
        coin_icon("Coin", (-20, 2), 62),
        text("Amount", (90, 4), (200, 100), "+500", 58, WHITE, outline=(GREEN_SHADOW, 3)),
    ], sound="ButtonClick")
    close = node("ButtonClose", [rect((card_w / 2 - 20, card_h / 2 - 50), (140, 140)),
                                 image("#ffffff00", 2, 0, raycast=True),
                                 {"type": "ClickTweenerPlayUi", "_data": CLICK}], [
        circle("Shadow", (0, -8), 120, "#b80f3dff"),
        circle("Face", (0, 0), 120, RED, children=[
            box("A", (0, 0), (70, 18), WHITE, 9, rotation=[0, 0, 45]),
            box("B", (0, 0), (70, 18), WHITE, 9, rotation=[0, 0, -45]),
        ]),
    ])
    card = node("Card", [rect((0, -70), (card_w, card_h))], [
        box("Shadow", (0, -12), (card_w, card_h), SHADOW, 70),
        box("Face", (0, 0), (card_w, card_h), CARD, 70, children=[
            box("Shelf", (0, -95), (card_w - 80, 700), "#fde8efff", 50),
        ]),
        tabs, gold_for_ads,
        pages["Skins"], pages["Bows"], pages["Arrows"],
        ribbon("Ribbon", (0, card_h / 2 + 40), 640, RED, "#b80f3dff",
               text("Title", (0, 4), (600, 120), "Skins", 84, WHITE, outline=("#b80f3dff", 4))),
        close,
    ])
    effects = nested_canvas("Effects", (0, 0), (10, 10), [
        node("Confetti", [rect((0, 0), (10, 10))], [
            node("Bits%d" % i, [{
                "type": "ParticleSystem", "_playOnAwake": False, "_bursts": [{"time": 0, "count": 24}],
                "_lifetime": 1.4, "_startSpeedMin": 400, "_startSpeedMax": 900, "_direction": 90, "_spread": 70,
                "_gravity": [0, -1100], "_startColor": c, "_endColor": c[:7] + "00", "_startSize": 24,
                "_endSize": 16, "_shapeRadius": 40}])
            for i, c in enumerate([PINK, GOLD, SKY, GREEN])], active=False),
    ])
    return canvas_root("WindowSkinShop", "WindowSkinShop", fields, [
        node("Fade", [stretch(), image(DIM, raycast=True)]),
        card,
        gold_panel("Gold", (-210, -70)),
        effects,
    ])


def main():
    windows = "Resources/Game/Prefabs/Windows/"
    write(windows + "WindowLevelChest.json", window_level_chest())
    write(windows + "WindowSkinShop.json", window_skin_shop())
    for kind in ITEM_CLASS:
        write("Resources/" + ITEM_TEMPLATE + ITEM_CLASS[kind] + ".json", item_template(kind))


if __name__ == "__main__":
    main()

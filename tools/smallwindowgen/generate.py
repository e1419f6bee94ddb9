#!/usr/bin/env python3
"""Writes the small windows (settings, rate-us with its pig, no internet, waiting for a video, saves that
fail, the consent notice) and the developer panel with its entry templates, all drawn as vector shapes. It borrows the
building blocks of the result-window and home generators. Run from the repository root."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import sibling  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


wg = sibling("windowgen")
hg = sibling("homegen")
node, box, circle, text, rect = wg.node, wg.box, wg.circle, wg.text, wg.rect
CARD, SHADOW, DIM, RED, PINK, PLUM = wg.CARD, wg.SHADOW, wg.DIM, wg.RED, wg.PINK, wg.PLUM
GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, SKY, WHITE = wg.GOLD, wg.GOLD_RIM, wg.GREEN, wg.GREEN_SHADOW, wg.SKY, wg.WHITE
PINK_SHADOW = "#d13a68ff"
GREY = "#d9ccd6ff"
GREY_SHADOW = "#b7a6b4ff"
SKY_SHADOW = "#3d8fc4ff"
CLICK = wg.CLICK


# ---------------------------------------------------------------------------------------------------------
# Shared pieces

def dim():
    return node("Dim", [wg.stretch(), wg.image(DIM, raycast=True)])


def card(name, pos, size, children, corner=70):
    return node(name, [rect(pos, size)], [
        box("Shadow", (0, -12), size, SHADOW, corner),
        box("Face", (0, 0), size, CARD, corner, children=children),
    ])


def cross(name, pos, s, color):
    return node(name, [rect(pos, (60 * s, 60 * s))], [
        box("A", (0, 0), (58 * s, 16 * s), color, 8 * s, rotation=[0, 0, 45]),
        box("B", (0, 0), (58 * s, 16 * s), color, 8 * s, rotation=[0, 0, -45]),
    ])


def close_button(name, pos):
    """The round pink close button that sits on a card's top right corner."""
    return wg.button(name, pos, (140, 140), PINK, PINK_SHADOW, [cross("Cross", (0, 0), 1.3, WHITE)])


def pill_button(name, pos, size, color, shade, label, icon=None, sound=None):
    children = []
    if icon is not None:
        children.append(icon)
    lx = 40 if icon is not None else 0
    children.append(text("Label", (lx, 0), (size[0] - 100, size[1]), label, 60, WHITE,
                         outline=(wg.darker(shade[:7] + "ff", 0.8), 3)))
    return wg.button(name, pos, size, color, shade, children, sound=sound)


def title_ribbon(pos, width, label, color=RED, shade="#b80f3dff"):
    return wg.ribbon("Ribbon", pos, width, color, shade,
                     text("Title", (0, 4), (width - 60, 120), label, 72, WHITE, outline=(shade, 3)))


# ---------------------------------------------------------------------------------------------------------
# Settings

def speaker(name, pos, color):
    """A speaker: its box, its cone, and two sound waves while the sound is on, a red cross while off."""
    return node(name, [rect(pos, (110, 100))], [
        box("Cone", (-8, 0), (50, 50), color, 6, rotation=[0, 0, 45]),
        box("Cut", (12, 0), (40, 80), WHITE),
        box("Box", (-34, 0), (26, 34), color, 6),
        node("Waves", [rect((0, 0), (110, 100))], [
            box("Wave1", (10, 0), (10, 30), color, 5),
            box("Wave2", (28, 0), (10, 54), color, 5),
        ]),
        node("Muted", [rect((24, 0), (50, 50))], [
            box("A", (0, 0), (48, 12), RED, 6, rotation=[0, 0, 45]),
            box("B", (0, 0), (48, 12), RED, 6, rotation=[0, 0, -45]),
        ], active=False),
    ])


def phone(name, pos, color):
    return node(name, [rect(pos, (110, 100))], [
        box("WaveL", (-40, 0), (10, 44), color, 5),
        box("WaveR", (40, 0), (10, 44), color, 5),
        box("WaveL2", (-54, 0), (8, 28), color, 4),
        box("WaveR2", (54, 0), (8, 28), color, 4),
        box("Body", (0, 0), (50, 86), color, 12),
        box("Screen", (0, 4), (36, 58), CARD, 6),
        circle("Button", (0, -34), 9, CARD),
    ])


def target(name, pos, color):
    """A bow-sight: rings and an arrow flying into them."""
    return node(name, [rect(pos, (110, 100))], [
        circle("Outer", (8, 0), 86, color, children=[
            circle("Gap", (0, 0), 62, CARD, children=[
                circle("Ring", (0, 0), 42, color, children=[circle("Hole", (0, 0), 20, CARD)])])]),
        box("Shaft", (-22, 14), (70, 10), RED, 5, rotation=[0, 0, -30]),
        box("FeatherA", (-50, 36), (24, 10), PINK, 5, rotation=[0, 0, 20]),
        box("FeatherB", (-54, 26), (24, 10), PINK, 5, rotation=[0, 0, -70]),
    ])


def toggle(name, pos, path):
    """A pill switch: green with the knob on the right while on, grey with it on the left while off."""
    w, h = 220, 112
    knob = h - 20
    on = node("On", [rect((0, 0), (w, h))], [
        box("Shade", (0, -8), (w, h), GREEN_SHADOW, h / 2),
        box("Track", (0, 0), (w, h), GREEN, h / 2, children=[
            hg.check_mark("Check", 64, WHITE) | {"components": [rect((-50, 0), (64, 64))]},
        ]),
        circle("Knob", (w / 2 - h / 2, 0), knob, WHITE),
    ])
    off = node("Off", [rect((0, 0), (w, h))], [
        box("Shade", (0, -8), (w, h), GREY_SHADOW, h / 2),
        box("Track", (0, 0), (w, h), GREY, h / 2, children=[cross("Cross", (50, 0), 0.7, WHITE)]),
        circle("Knob", (-w / 2 + h / 2, 0), knob, WHITE),
    ])
    return node(name, [rect(pos, (260, 150)), wg.image("#ffffff00", 1, 60, raycast=True),
                       {"type": "CustomToggleUi", "_isOn": True, "Enable": path + "/On",
                        "Disable": path + "/Off"}], [on, off])


def settings_row(name, y, icon, label, toggle_name=None, control=None):
    return node(name, [rect((0, y), (860, 140))], [
        box("Back", (0, 0), (860, 130), "#fde9efff", 48),
        circle("IconBack", (-340, 0), 110, WHITE, children=[icon]),
        text("Label", (-60, 0), (400, 100), label, 54, PLUM, align=3),
        control or toggle(toggle_name, (310, 0), "Root/Card/Face/%s/%s" % (name, toggle_name)),
    ])


def globe(name, pos, color):
    return node(name, [rect(pos, (90, 90))], [
        circle("Ball", (0, 0), 80, color, children=[
            circle("Inner", (0, 0), 56, WHITE, children=[
                box("Meridian", (0, 0), (14, 56), color, 7),
                box("Equator", (0, 0), (56, 12), color, 6)])]),
    ])


def language_button():
    """The language the game speaks, in its own name; a tap moves on to the next one."""
    return wg.button("ButtonLanguage", (270, 0), (280, 110), SKY, SKY_SHADOW, [
        text("Label", (-18, 2), (210, 90), "English", 48, WHITE, outline=(SKY_SHADOW, 2)),
        hg.chevron("Arrow", (108, 2), 0.8, WHITE),
    ], sound="ButtonClick")


def window_settings():
    base = "Root/Card/Face/"
    rows = [
        settings_row("RowSound", 290, speaker("Icon", (0, 0), SKY), "Sound", "ToggleSound"),
        settings_row("RowVibro", 135, phone("Icon", (0, 0), PINK), "Vibration", "ToggleVibro"),
        settings_row("RowControl", -20, target("Icon", (0, 0), GOLD_RIM), "Pull back to aim", "ToggleControl"),
        settings_row("RowLanguage", -175, globe("Icon", (0, 0), SKY), "Language", control=language_button()),
    ]
    home = pill_button("ButtonHome", (0, -335), (520, 140), GREEN, GREEN_SHADOW, "Home",
                       icon=hg.house("House", (-150, 4), 1.4, WHITE, WHITE, GREEN))
    face = rows + [
        home,
        text("Version", (0, -438), (900, 56), "Version", 36, "#a08aa0ff"),
    ]
    fields = {"_root": "Root", "_homeButton": base + "ButtonHome", "_ver": base + "Version",
              "_toggleControl": base + "RowControl/ToggleControl", "_toggleSound": base + "RowSound/ToggleSound",
              "_toggleVibro": base + "RowVibro/ToggleVibro", "_homeClick": base + "ButtonHome",
              "_languageClick": base + "RowLanguage/ButtonLanguage",
              "_soundOnIcon": base + "RowSound/IconBack/Icon/Waves", "_soundOffIcon": base + "RowSound/IconBack/Icon/Muted",
              "_language": base + "RowLanguage/ButtonLanguage/Face/Label",
              "_closeClick": "Root/Card/ButtonClose"}
    return wg.canvas_root("WindowSettings", "WindowSettings", fields, [
        dim(),
        node("Root", [rect((0, 0), (1920, 1080))], [
            node("Card", [rect((0, -30), (1000, 940))], [
                box("Shadow", (0, -12), (1000, 940), SHADOW, 70),
                box("Face", (0, 0), (1000, 940), CARD, 70, children=face),
                title_ribbon((0, 470), 640, "Settings"),
                close_button("ButtonClose", (470, 440)),
                hg.gear("Gear", (-300, 470), 1.3, "#ffd0dcff", RED),
            ]),
        ]),
    ])


# ---------------------------------------------------------------------------------------------------------
# Rate us: the pig and its three faces

PIG = "#ffb3c7ff"
PIG_DARK = "#f48fb1ff"
PIG_DEEP = "#c2406aff"
EYE = "#4a2a44ff"


def smile(name, pos, w, color, under):
    """A crescent: a disc with a disc of the face colour over its upper part."""
    return node(name, [rect(pos, (w, w))], [
        circle("Lip", (0, 0), w, color),
        circle("Cut", (0, w * 0.22), w * 1.02, under),
    ])


def pig_eye(name, pos):
    return circle(name, pos, 40, EYE, children=[circle("Glint", (8, 9), 13, WHITE)])


def happy_eye(name, pos):
    return node(name, [rect(pos, (60, 40))], [
        hg.stroke("L", (-18, -8), (0, 10), 12, EYE),
        hg.stroke("R", (0, 10), (18, -8), 12, EYE),
    ])


def open_mouth(name, pos, w, h):
    return node(name, [rect(pos, (w, h))], [
        circle("Mouth", (0, 0), w, EYE, children=[circle("Tongue", (0, -w * 0.28), w * 0.52, "#ff6f91ff")]),
        box("Cut", (0, w * 0.3), (w + 8, w * 0.62), PIG),
    ])


def pig_face(name, children, alpha):
    return node(name, [rect((0, 0), (320, 320)), {"type": "CanvasGroup", "_alpha": alpha}], children)


def pig(name, pos):
    faces = [
        pig_face("FaceIdle", [
            pig_eye("EyeL", (-62, 40)), pig_eye("EyeR", (62, 40)),
            smile("Smile", (0, -100), 70, EYE, PIG),
        ], 1),
        pig_face("Face4", [
            happy_eye("EyeL", (-62, 40)), happy_eye("EyeR", (62, 40)),
            open_mouth("Mouth", (0, -98), 74, 74),
        ], 0),
        pig_face("Face5", [
            hg.heart("EyeL", (-62, 42), 38, RED), hg.heart("EyeR", (62, 42), 38, RED),
            open_mouth("Mouth", (0, -96), 96, 96),
            hg.heart("FloatL", (-170, 120), 30, PINK), hg.heart("FloatR", (176, 150), 24, RED),
            node("Sparkles", [rect((0, 0), (10, 10))], [
                box("S1", (150, 40), (16, 44), GOLD, 8), box("S2", (150, 40), (44, 16), GOLD, 8),
                box("S3", (-160, 10), (12, 34), GOLD, 6), box("S4", (-160, 10), (34, 12), GOLD, 6),
            ]),
        ], 0),
    ]
    body = node("Body", [rect((0, 0), (320, 320))], [
        box("EarL", (-100, 118), (90, 90), PIG_DARK, 22, rotation=[0, 0, 30]),
        box("EarR", (100, 118), (90, 90), PIG_DARK, 22, rotation=[0, 0, -30]),
        box("EarInL", (-96, 112), (52, 52), "#ff8fb0ff", 14, rotation=[0, 0, 30]),
        box("EarInR", (96, 112), (52, 52), "#ff8fb0ff", 14, rotation=[0, 0, -30]),
        circle("Head", (0, 0), 300, PIG, children=[
            circle("Shine", (-70, 80), 60, "#ffd6e2ff"),
            circle("CheekL", (-100, -30), 54, "#ff8fb0aa"),
            circle("CheekR", (100, -30), 54, "#ff8fb0aa"),
            box("Snout", (0, -28), (120, 84), PIG_DARK, 42, children=[
                box("NostrilL", (-22, 0), (20, 32), PIG_DEEP, 10),
                box("NostrilR", (22, 0), (20, 32), PIG_DEEP, 10),
            ]),
        ] + faces),
    ])
    b = "Root/Card/Face/" + name + "/Body/Head/"
    return node(name, [rect(pos, (320, 320)),
                       {"type": "RateUsMascot", "_body": "Root/Card/Face/%s/Body" % name,
                        "_idle": b + "FaceIdle", "_reaction4": b + "Face4", "_reaction5": b + "Face5"}], [body])


def rate_star(i, x):
    """A star slot: its empty outline behind, and the star button whose child 0 is the gold star."""
    d = 150
    filled = node("Filled", [rect((0, 0), (d, d))], [
        text("Rim", (0, -5), (d, d), "★", int(d * 0.98), GOLD_RIM),
        text("Star", (0, 0), (d, d), "★", int(d * 0.9), GOLD, outline=("#fff1b8ff", 2)),
    ], active=False)
    click = {"type": "ClickTweenerPlayUi", "_data": CLICK}
    return node("Slot%d" % i, [rect((x, 0), (d, d))], [
        text("Empty", (0, -3), (d, d), "★", int(d * 0.95), "#eadbe3ff"),
        node("Star%d" % i, [rect((0, 0), (d + 20, d + 20)), wg.image("#ffffff00", 2, raycast=True), click],
             [filled]),
    ])


def window_rate_us():
    face = "Root/Card/Face/"
    stars = [rate_star(i + 1, (i - 2) * 170) for i in range(5)]
    unrate = node("Ask", [rect((0, 0), (1000, 800))], [
        text("Question", (0, 0), (900, 80), "Do you like Heartbow?", 60, PLUM),
        text("Hint", (0, -64), (900, 60), "Tap a star to rate us", 44, "#a08aa0ff"),
        node("Stars", [rect((0, -180), (900, 170))], stars),
    ])
    thanks = node("Thanks", [rect((0, 0), (1000, 800))], [
        text("Thanks", (0, -40), (900, 110), "Thank you!", 88, RED, outline=("#ffffffff", 3)),
        text("Sub", (0, -140), (900, 70), "Your hearts keep the archer flying", 46, PLUM),
        hg.heart("HeartL", (-330, -60), 50, PINK), hg.heart("HeartR", (330, -60), 50, PINK),
    ], active=False)
    rate = pill_button("ButtonRate", (0, -330), (480, 150), GREEN, GREEN_SHADOW, "Rate")
    rate["active"] = False
    fields = {"_root": "Root", "_pigAnimator": face + "Pig",
              "_starsContent": [face + "Ask/Stars/Slot%d/Star%d" % (i, i) for i in range(1, 6)],
              "_unRateContent": face + "Ask", "_rateContent": face + "Thanks", "_rateUsButton": face + "ButtonRate",
              "_closeButton": "Root/Card/ButtonClose", "_storeUrl": "https://heartbow.example/store"}
    return wg.canvas_root("WindowRateUs", "WindowRateUs", fields, [
        dim(),
        node("Root", [rect((0, 0), (1920, 1080))], [
            node("Card", [rect((0, -60), (1100, 860))], [
                box("Shadow", (0, -12), (1100, 860), SHADOW, 70),
                box("Face", (0, 0), (1100, 860), CARD, 70, children=[
                    circle("Halo", (0, 250), 380, "#ffe3ecff"),
                    pig("Pig", (0, 250)), unrate, thanks, rate]),
                close_button("ButtonClose", (520, 400)),
            ]),
        ]),
    ])


# ---------------------------------------------------------------------------------------------------------
# No internet, waiting for a video, consent

def no_wifi(name, pos):
    arcs = []
    for i, d in enumerate((260, 180, 100)):
        arcs.append(circle("Arc%d" % i, (0, -60), d, SKY, children=[circle("In", (0, 0), d - 40, CARD)]))
    # The arcs' lower halves are covered by one card-coloured box that stays inside the icon.
    return node(name, [rect(pos, (300, 260))], arcs + [
        box("Cut", (0, -131), (300, 142), CARD),
        circle("Dot", (0, -60), 46, SKY),
        box("Slash", (0, 0), (300, 28), RED, 14, rotation=[0, 0, -40]),
    ])


def window_no_internet():
    face = [
        # The icon between the words and the button, its masks inside the card.
        text("Body", (0, 170), (860, 160),
             "Connect to the internet to watch the video. This notice closes by itself once you are online.",
             44, PLUM, extra={"_wrap": True}),
        no_wifi("NoWifi", (0, -40)),
        pill_button("ButtonOk", (0, -290), (440, 150), SKY, SKY_SHADOW, "OK"),
    ]
    return wg.canvas_root("WindowNoInternet", "WindowNoInternet",
                          {"_closeButton": "Card/ButtonClose", "_okButton": "Card/Face/ButtonOk"}, [
        dim(),
        node("Card", [rect((0, -30), (1000, 760))], [
            box("Shadow", (0, -12), (1000, 760), SHADOW, 70),
            box("Face", (0, 0), (1000, 760), CARD, 70, children=face),
            title_ribbon((0, 380), 700, "No internet"),
            close_button("ButtonClose", (470, 350)),
        ]),
    ])


def save_disk(name, pos):
    """A storage card with a red warning badge: saving has stopped."""
    return node(name, [rect(pos, (300, 260))], [
        box("Body", (-20, 0), (220, 220), SKY, 30, children=[
            box("Shutter", (0, 70), (120, 70), SKY_SHADOW, 12, children=[box("Slot", (25, 0), (26, 46), SKY, 6)]),
            box("Label", (0, -45), (160, 100), CARD, 16, children=[
                box("Line1", (0, 18), (120, 14), GREY, 7), box("Line2", (0, -14), (120, 14), GREY, 7)]),
        ]),
        circle("Badge", (95, -75), 120, RED, children=[
            box("Bar", (0, 12), (22, 56), WHITE, 11), circle("Dot", (0, -34), 24, WHITE)]),
    ])


def window_save_failed():
    face = [
        text("Body", (0, 170), (860, 160), "Your progress cannot be saved: the storage cannot be written", 46,
             PLUM, extra={"_wrap": True}),
        save_disk("Disk", (0, -40)),
        pill_button("ButtonOk", (0, -290), (440, 150), SKY, SKY_SHADOW, "OK"),
    ]
    return wg.canvas_root("WindowSaveFailed", "WindowSaveFailed",
                          {"_closeButton": "Card/ButtonClose", "_okButton": "Card/Face/ButtonOk",
                           "_body": "Card/Face/Body"}, [
        dim(),
        node("Card", [rect((0, -30), (1000, 760))], [
            box("Shadow", (0, -12), (1000, 760), SHADOW, 70),
            box("Face", (0, 0), (1000, 760), CARD, 70, children=face),
            title_ribbon((0, 380), 700, "Not saved"),
            close_button("ButtonClose", (470, 350)),
        ]),
    ])


def spinner(name, pos):
    dots = []
    for i in range(8):
        a = math.radians(90 - i * 45)
        d = 46 - i * 3
        color = PINK if i < 3 else "#ffb3c7ff" if i < 6 else "#ffd6e2ff"
        dots.append(circle("Dot%d" % i, (math.cos(a) * 80, math.sin(a) * 80), d, color))
    return node(name, [rect(pos, (220, 220))], dots)


def window_wait_ads():
    face = [
        text("Body", (0, 120), (860, 120), "The video is on its way. It starts as soon as it is ready.", 46, PLUM,
             extra={"_wrap": True}),
        node("Video", [rect((0, -70), (230, 230))], [
            spinner("Spinner", (0, 0)),
            node("Camera", [rect((0, 0), (110, 80))], [
                box("Body", (-12, 0), (70, 60), RED, 14),
                box("Lens", (28, 0), (36, 36), RED, 6, rotation=[0, 0, 45]),
                circle("Dot", (-12, 0), 20, WHITE),
            ]),
        ]),
        pill_button("ButtonCancel", (0, -290), (440, 150), GREY_SHADOW, "#9a8898ff", "Cancel"),
    ]
    return wg.canvas_root("WindowWaitAds", "WindowWaitAds",
                          {"_cancelButton": "Card/Face/ButtonCancel", "_spinner": "Card/Face/Video/Spinner"}, [
        dim(),
        node("Card", [rect((0, -30), (1000, 760))], [
            box("Shadow", (0, -12), (1000, 760), SHADOW, 70),
            box("Face", (0, 0), (1000, 760), CARD, 70, children=face),
            title_ribbon((0, 380), 700, "Just a moment"),
        ]),
    ])


def link(name, pos, label):
    click = {"type": "ClickTweenerPlayUi", "_data": CLICK}
    return node(name, [rect(pos, (420, 140)), wg.image("#ffffff00", 1, 40, raycast=True), click], [
        text("Label", (0, 0), (420, 80), label, 46, SKY_SHADOW),
        box("Underline", (0, -34), (300, 6), SKY, 3),
    ])


def window_agreement():
    face = [
        hg.heart("Heart", (0, 190), 90, RED),
        text("Body", (0, 20), (880, 180),
             "We use your data to show ads and to make the game better. Tap OK to agree to our terms.", 46, PLUM,
             extra={"_wrap": True}),
        link("ButtonPrivacy", (-220, -130), "Privacy policy"),
        link("ButtonTerms", (220, -130), "Terms of use"),
        pill_button("ButtonOk", (0, -300), (460, 150), GREEN, GREEN_SHADOW, "OK"),
    ]
    base = "Card/Face/"
    return wg.canvas_root("WindowAgreement", "WindowAgreement", {
        "_okButton": base + "ButtonOk", "_privacyButton": base + "ButtonPrivacy", "_termsButton": base + "ButtonTerms",
        "_privacyPolicyUrl": "https://heartbow.example/privacy", "_termsOfUseUrl": "https://heartbow.example/terms"}, [
        dim(),
        node("Card", [rect((0, -30), (1040, 800))], [
            box("Shadow", (0, -12), (1040, 800), SHADOW, 70),
            box("Face", (0, 0), (1040, 800), CARD, 70, children=face),
            title_ribbon((0, 400), 700, "Welcome!"),
        ]),
    ])


# ---------------------------------------------------------------------------------------------------------
# Developer panel

DEV_BACK = "#2b1830f0"
DEV_CELL = (440, 110)


def dev_button():
    click = {"type": "ClickTweenerPlayUi", "_data": CLICK}
    w, h = DEV_CELL
    return node("DeveloperManagerButton", [rect((0, 0), DEV_CELL), wg.image("#ffffff00", 1, 30, raycast=True), click,
                                           {"type": "DeveloperManagerButton", "_button": ".", "_title": "Face/Label"}], [
        box("Shadow", (0, -6), (w, h - 6), PINK_SHADOW, 30),
        box("Face", (0, 0), (w, h - 6), PINK, 30, children=[
            box("Shine", (0, 26), (w - 60, 16), "#ffffff40", 8),
            text("Label", (0, 0), (w - 30, h - 10), "Button", 42, WHITE, outline=(PINK_SHADOW, 2)),
        ]),
    ])


def dev_dropdown():
    w, h = DEV_CELL

    def arrow(name, x, flip):
        click = {"type": "ClickTweenerPlayUi", "_data": CLICK}
        icon = hg.chevron("Icon", (0, 0), 0.9, WHITE)
        if flip:
            icon["scale"] = [-1, 1, 1]
        return node(name, [rect((x, -14), (90, 80)), wg.image(SKY, 1, 24, raycast=True), click], [icon])

    return node("DeveloperManagerDropDown", [rect((0, 0), DEV_CELL),
                                             {"type": "DeveloperManagerDropDown", "_title": "Title",
                                              "_valueText": "Value", "_prev": "Prev", "_next": "Next"}], [
        box("Frame", (0, -2), (w, h - 4), "#ffffff22", 30),
        text("Title", (0, 32), (w - 40, 44), "Levels", 34, "#ffd6e2ff"),
        text("Value", (0, -14), (w - 200, 70), "-", 42, WHITE),
        arrow("Prev", -w / 2 + 50, True),
        arrow("Next", w / 2 - 50, False),
    ])


def dev_input():
    w, h = DEV_CELL
    return node("DeveloperManagerInput", [rect((0, 0), DEV_CELL), wg.image(WHITE, 1, 24, raycast=True),
                                          {"type": "DeveloperManagerInput", "_text": "Text", "_focus": "Focus"}], [
        text("Hint", (0, 0), (w - 40, h - 20), "tap and type", 34, "#c9b8c6ff"),
        box("Focus", (0, -h / 2 + 8), (w - 40, 8), PINK, 4, active=False),
        text("Text", (0, 0), (w - 40, h - 20), "", 38, PLUM, extra={"_wrap": True}),
    ])


def dev_empty():
    return node("DeveloperManagerEmpty", [rect((0, 0), DEV_CELL)], [
        box("Line", (0, 0), (80, 8), "#ffffff30", 4)])


def bug(name, pos, s):
    return node(name, [rect(pos, (80 * s, 80 * s))], [
        box("LegL1", (-22 * s, 8 * s), (34 * s, 7 * s), WHITE, 3 * s, rotation=[0, 0, 20]),
        box("LegR1", (22 * s, 8 * s), (34 * s, 7 * s), WHITE, 3 * s, rotation=[0, 0, -20]),
        box("LegL2", (-22 * s, -10 * s), (34 * s, 7 * s), WHITE, 3 * s, rotation=[0, 0, -20]),
        box("LegR2", (22 * s, -10 * s), (34 * s, 7 * s), WHITE, 3 * s, rotation=[0, 0, 20]),
        box("Body", (0, -4 * s), (34 * s, 44 * s), WHITE, 17 * s),
        circle("Head", (0, 22 * s), 22 * s, WHITE),
        box("Stripe", (0, -4 * s), (34 * s, 5 * s), PLUM),
    ])


def developer_master():
    grid = {"type": "GridLayoutGroup", "_cellSize": list(DEV_CELL), "_spacing": [20, 16],
            "_constraint": 1, "_constraintCount": 2, "_childAlignment": 1}
    toggle_click = {"type": "ClickTweenerPlayUi", "_data": CLICK}
    panel = node("Root", [rect((0, 0), (0, 0), anchor=((0, 0), (1, 1)))], [
        node("Panel", [rect((40, -40), (980, 1000), anchor=((0, 1), (0, 1)), pivot=(0, 1))], [
            box("Backdrop", (0, 0), (980, 1000), DEV_BACK, 40, raycast=True),
            text("Title", (0, 440), (600, 70), "Scene", 48, WHITE),
            text("Fps", (380, 440), (160, 70), "[60]", 44, GOLD),
            text("Caption", (-370, 440), (200, 70), "DEV", 44, PINK),
            node("Container", [rect((0, -50), (920, 860)), grid]),
        ]),
    ], active=False)
    return {"name": "DeveloperMaster", "components": [
        {"type": "Canvas", "_renderMode": 1, "_sortingOrder": 30000, "_referenceResolution": [1920, 1080],
         "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"},
        {"type": "DeveloperMaster", "_buttonPrefab": "Game/Prefabs/Debug/DeveloperManagerButton",
         "_dropDownPrefab": "Game/Prefabs/Debug/DeveloperManagerDropDown",
         "_emptyPrefab": "Game/Prefabs/Debug/DeveloperManagerEmpty",
         "_inputPrefab": "Game/Prefabs/Debug/DeveloperManagerInput",
         "_container": "Root/Panel/Container", "_root": "Root", "_fps": "Root/Panel/Fps",
         "_title": "Root/Panel/Title", "_toggleButton": "DevToggle"}], "children": [
        panel,
        node("DevToggle", [rect((80, 80), (120, 120), anchor=((0, 0), (0, 0))),
                           wg.image("#5a3d5ccc", 2, raycast=True), toggle_click], [bug("Bug", (0, 0), 1.1)]),
    ]}


def main():
    windows = "Resources/Game/Prefabs/Windows/"
    wg.write(windows + "WindowSettings.json", window_settings())
    wg.write(windows + "WindowRateUs.json", window_rate_us())
    wg.write(windows + "WindowNoInternet.json", window_no_internet())
    wg.write(windows + "WindowWaitAds.json", window_wait_ads())
    wg.write(windows + "WindowSaveFailed.json", window_save_failed())
    wg.write(windows + "WindowAgreement.json", window_agreement())
    wg.write("Resources/DeveloperMaster.json", developer_master())
    debug = "Resources/Game/Prefabs/Debug/"
    wg.write(debug + "DeveloperManagerButton.json", dev_button())
    wg.write(debug + "DeveloperManagerDropDown.json", dev_dropdown())
    wg.write(debug + "DeveloperManagerInput.json", dev_input())
    wg.write(debug + "DeveloperManagerEmpty.json", dev_empty())


if __name__ == "__main__":
    main()

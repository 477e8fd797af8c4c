#!/usr/bin/env python3
"""Writes the hub's shared window layouts into content/ (or --out DIR): the result window
"commonpasswindow", the quit question "exitgamewindow", the rules pager "playruleogwindow" and the child lock
"lockscreenwindow". They are landscape screens of about 1080 x 608 UI units; the quit question also fits the
portrait 1080 x 1920 of the claw machine. Texts are localisation keys. Running it again gives the same files.
  tools/make_layouts.py [--out DIR]"""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INK = "#6B4226"
CREAM = "#FFF7E8"
WHITE = "#FFFFFF"
COMMON = "UI/common/"
DIM = [0, 0, 0, 0.55]
UI_LAYER = 5


def rect(anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), pivot=None, anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot or (0.5, 0.5)), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(inset=0, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": list(pivot),
            "sizeDelta": [-2 * inset, -2 * inset], "anchoredPosition": [0, 0]}


def image(sprite=None, color=None, sliced=False, raycast=True, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite if "/" in sprite else COMMON + sprite
    if sliced:
        c["imageType"] = "Sliced"
    if aspect:
        c["preserveAspect"] = True
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(size=44, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": "", "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def label(key, size=44, color=INK, align="MiddleCenter"):
    """A text showing a localisation key in the current language."""
    return [text(size, color, align), {"type": "ZinLanguageComponent", "key": key}]


def node(name, components, children=None, active=True):
    n = {"name": name, "layer": UI_LAYER}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def window(name, children):
    """A window's root: the whole screen, dimmed; it takes the touches meant for what lies under it."""
    return node(name, [stretch(), image(color=DIM)], children)


def button(name, pos, size, sprite, key, font=40):
    return node(name, [rect((0.5, 0.5), size, pos), image(sprite, sliced=True), {"type": "ZinClickComponentOG"}], [
        node("txt", [stretch(12)] + label(key, font, WHITE)),
    ])


def round_button(name, anchor, pos, sprite, icon, size=96):
    return node(name, [rect(anchor, (size, size), pos), image(sprite), {"type": "ZinClickComponentOG"}], [
        node("icon", [rect((0.5, 0.5), (size * 0.55, size * 0.55)), image(icon, raycast=False, aspect=True)]),
    ])


def firework(name, colors):
    return node(name, [rect((0.5, 0.5), (10, 10)), {
        "type": "ParticleSystem", "duration": 1.0, "loop": False, "playOnAwake": True,
        "startLifetime": [0.9, 1.3], "startSpeed": [220, 400], "startSize": [22, 38], "startRotation": [0, 360],
        "angularVelocity": [-180, 180], "startColor": colors[0], "startColor2": colors[1], "gravity": [0, -300],
        "rateOverTime": 0, "bursts": [[0, 32]], "shape": "Circle", "shapeRadius": 10, "sprite": "UI/effects/spark",
        "colorOverLifetime": [[0, [1, 1, 1, 1]], [0.7, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]],
        # Above the windows, under the loading, guide and message layers.
        "sortingOrder": 900}], active=False)


def commonpasswindow():
    stars = []
    # The first star always opens; the others at a third and at 0.7 of the time left.
    for i, (x, y, size, rate) in enumerate([(-175, -10, 150, 0.0), (0, 10, 180, 0.3), (175, -10, 150, 0.7)]):
        path = "content/eff/gameStarShow/star%d" % i
        stars.append(node("star%d" % i, [rect((0.5, 0.5), (size, size), (x, y)), image("star_empty", raycast=False),
                                         {"type": "GameStarOG", "light": path + "/light", "openValueRate": rate},
                                         {"type": "ZinTweenScale", "from": [1.7, 1.7, 1], "to": [1, 1, 1],
                                          "duration": 0.3, "easeType": "BackOut"}], [
            node("light", [stretch(), image("star_full", raycast=False)], active=False),
        ]))
    fire = node("fire", [stretch()], [
        node("fire", [rect((0.5, 0.5), (1000, 520)), {"type": "FireFlowerEffOG", "space": 0.5}], [
            firework("fw0", ["#FFD84D", "#FF6F6F"]), firework("fw1", ["#5BB8FF", "#B38CFF"]),
            firework("fw2", ["#7ED957", "#FFD84D"]), firework("fw3", ["#FF6F6F", "#B38CFF"]),
        ]),
    ])
    panel = node("panel", [rect((0.5, 0.5), (700, 500), (0, -10)), image("panel", sliced=True)], [
        node("title", [rect((0.5, 1), (620, 90), (0, -60))] + label("太棒了！", 60)),
    ])
    eff = node("eff", [rect((0.5, 0.5), (600, 260), (0, 30))], [
        node("icon", [rect((0.5, 0.5), (560, 300)), image("UI/effects/spark", [1, 0.85, 0.3, 0.45], raycast=False)]),
        node("gameStarShow", [rect((0.5, 0.5), (540, 190)),
                              {"type": "GameStarsShowOG", "playSe": "se/star",
                               "stars": ["content/eff/gameStarShow/star%d" % i for i in range(3)]}], stars),
    ])
    btns = node("btns", [stretch()], [
        node("btns", [rect((0.5, 0.5), (620, 110), (0, -180))], [
            button("btnClose", (-160, 0), (270, 104), "btn_red", "退出"),
            button("btnResume", (160, 0), (270, 104), "btn_green", "下一关"),
        ]),
    ])
    return window("commonpasswindow", [node("content", [stretch()], [fire, panel, eff, btns])])


def exitgamewindow():
    pictures = [node(name, [stretch(), image("pic/" + sheet + "/" + name, raycast=False, aspect=True)])
                for sheet, name in [("animals", "panda"), ("animals", "rabbit"), ("animals", "penguin"),
                                    ("animals", "owl"), ("faces", "sleepy")]]
    return window("exitgamewindow", [
        node("panel", [rect((0.5, 0.5), (760, 500)), image("panel", sliced=True)]),
        node("title", [rect((0.5, 0.5), (700, 80), (0, 180))] + label("要离开游戏吗？", 52)),
        node("imgs", [rect((0.5, 0.5), (210, 210), (0, 35))], pictures),
        node("btns", [rect((0.5, 0.5), (700, 110), (0, -170))], [
            button("btnClose", (-170, 0), (320, 104), "btn_red", "离开", 36),
            button("btnResume", (170, 0), (320, 104), "btn_green", "继续玩", 36),
        ]),
        # The native-advert slot; the advert service fills it.
        node("interAdNative", [rect((0.5, 0.5), (0, 0))], active=False),
    ])


# The rules pages of every game, in layout order: (title key, icon). A game opens its own numbers.
RULE_PAGES = [("图画数独", "og_sudoku")] * 4 + [("舒尔特方格", "og_schultcube"), ("斗兽棋", "og_animalchess"),
                                                ("蛇梯棋", "og_snakechess"), ("飞行棋", "og_flychess"),
                                                ("井字棋", "og_sharpchess"), ("你比我猜", "og_youdoiguest")]


def playruleogwindow():
    cell = (860, 380)
    pages = []
    for i, (key, icon) in enumerate(RULE_PAGES):
        number = sum(1 for k, _ in RULE_PAGES[:i + 1] if k == key)
        of = sum(1 for k, _ in RULE_PAGES if k == key)
        pages.append(node("page%d" % i, [rect((0, 1), cell, (0, 0), (0, 1)), image("panel_inner", sliced=True)], [
            node("title", [rect((0.5, 1), (760, 70), (0, -50))] + label(key, 46)),
            node("icon", [rect((0.5, 0.5), (170, 170), (0, -10)), image("icons/" + icon, raycast=False, aspect=True)]),
            node("num", [rect((0.5, 0), (200, 50), (0, 40)), text(32)] if of == 1 else
                 [rect((0.5, 0), (200, 50), (0, 40)), dict(text(32), text="%d / %d" % (number, of))]),
        ]))
    content = node("Content", [rect((0, 1), cell, (0, 0), (0, 1)),
                               {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [0, 0],
                                "constraint": "FixedColumnCount", "constraintCount": len(RULE_PAGES)},
                               {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize",
                                "verticalFit": "PreferredSize"}], pages)
    pager = node("list", [rect((0.5, 0.5), cell, (0, 25)), image(color=[1, 1, 1, 0]),
                          {"type": "ScrollRect", "content": "tw/content/list/Viewport/Content",
                           "viewport": "tw/content/list/Viewport", "horizontal": True, "vertical": False,
                           "inertia": False},
                          {"type": "ZinGridCenterOnChildOG", "dir": "Horizontal", "posType": "Middle",
                           "checkIndexType": "DragOffset", "dragOffset": 50, "moveTime": 0.2}], [
        node("Viewport", [stretch(pivot=(0, 1)), {"type": "RectMask2D"}], [content]),
    ])
    dot = node("dot", [rect((0.5, 0.5), (30, 30)), image("btn_round_blue", [1, 1, 1, 0.35], raycast=False)], [
        node("lit", [stretch(), image("btn_round_yellow", raycast=False)]),
    ])
    points = node("points", [rect((0.5, 0), (400, 30), (0, 0)),
                             {"type": "HorizontalLayoutGroup", "spacing": 16, "childControlWidth": False,
                              "childControlHeight": False, "childForceExpandWidth": False,
                              "childForceExpandHeight": False, "childAlignment": "MiddleCenter"},
                             {"type": "PointBar", "item": "tw/content/points/dot", "group": "tw/content/points",
                              "max": 1}], [dot])
    tw = node("tw", [rect((0.5, 0.5), (940, 570)),
                     {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                      "easeType": "BackOut"}], [
        node("bg", [stretch(), image("panel", sliced=True)]),
        node("title", [rect((0.5, 1), (700, 70), (0, -48))] + label("玩法说明", 46)),
        node("content", [rect((0.5, 0.5), (860, 440), (0, -30))], [pager, points]),
        round_button("btnClose", (1, 1), (-36, -36), "btn_round_red", "icon_close"),
    ])
    return window("playruleogwindow", [tw])


def lockscreenwindow():
    # The cover takes every touch, so the game underneath gets none while locked.
    return window("lockscreenwindow", [
        node("hint", [rect((0.5, 0.5), (900, 80), (0, 200))] + label("按住小锁解锁", 48, CREAM)),
        node("lockCom", [rect((0.5, 0.5), (220, 220), (0, -20)), image("btn_round_yellow"),
                         {"type": "FingerHoldOnComponent"}], [
            node("icon", [rect((0.5, 0.5), (120, 120)), image("lock", raycast=False, aspect=True)]),
        ]),
        node("circle", [rect((0.5, 0.5), (320, 320), (0, -20)),
                        {"type": "Annulus", "circleRadius": 140, "annulusRadius": 22, "color": "#7ED957",
                         "m_originType": "Top", "m_fillAmount": 0, "raycastTarget": False}], active=False),
    ])


LAYOUTS = {"commonpasswindow": commonpasswindow, "exitgamewindow": exitgamewindow,
           "playruleogwindow": playruleogwindow, "lockscreenwindow": lockscreenwindow}

# The home screen, its puzzle and win windows and the picture book: tools/home_layouts.py, which builds on the
# helpers above (so only the script run itself adds them).
if __name__ == "__main__":
    from home_layouts import HOME_LAYOUTS
    LAYOUTS.update(HOME_LAYOUTS)


def main(argv):
    out = os.path.join(ROOT, "content")
    if len(argv) == 2 and argv[0] == "--out":
        out = argv[1]
    elif argv:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    os.makedirs(out, exist_ok=True)
    for name, make in LAYOUTS.items():
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(make(), f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("make_layouts: wrote %d layouts to %s" % (len(LAYOUTS), out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

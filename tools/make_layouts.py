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


def icon_button(name, anchor, pos, icon, size=96):
    """A button that is its icon: the close and back icons are round buttons of their own."""
    return node(name, [rect(anchor, (size, size), pos), image(icon), {"type": "ZinClickComponentOG"}])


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
RULE_PAGES = ([("图画数独", "og_sudoku")] * 4 + [("舒尔特方格", "og_schultcube"), ("斗兽棋", "og_animalchess")] +
              [("井字棋", "og_sharpchess")] * 3 + [("你比我猜", "og_youdoiguest")])


# The rules told on a game's pages, by page; a page without one shows its icon alone.
RULE_TEXTS = {0: "数独玩法1", 1: "数独玩法2", 2: "数独玩法3", 3: "数独玩法4", 4: "舒尔特玩法", 6: "井字棋玩法1",
              7: "井字棋玩法2", 8: "井字棋玩法3", 9: "你比我猜玩法"}


def playruleogwindow():
    cell = (860, 380)
    pages = []
    for i, (key, icon) in enumerate(RULE_PAGES):
        number = sum(1 for k, _ in RULE_PAGES[:i + 1] if k == key)
        of = sum(1 for k, _ in RULE_PAGES if k == key)
        told = RULE_TEXTS.get(i)
        children = [
            node("title", [rect((0.5, 1), (760, 70), (0, -50))] + label(key, 46)),
            node("icon", [rect((0.5, 0.5), (170, 170), (-270 if told else 0, -10)),
                          image("icons/" + icon, raycast=False, aspect=True)]),
            node("num", [rect((0.5, 0), (200, 50), (0, 40)), text(32)] if of == 1 else
                 [rect((0.5, 0), (200, 50), (0, 40)), dict(text(32), text="%d / %d" % (number, of))]),
        ]
        if told:
            children.append(node("desc", [rect((0.5, 0.5), (520, 220), (110, -10))] +
                                 label(told, 34, align="MiddleLeft")))
        pages.append(node("page%d" % i, [rect((0, 1), cell, (0, 0), (0, 1)), image("panel_inner", sliced=True)],
                          children))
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


# ---- The hub window and its list windows ----
GREEN_TEXT = "#2E9E3E"
RED_TEXT = "#E5484D"
SKY = "#BDE6FF"
CARD_SPRITES = ["btn_blue", "btn_red", "btn_purple", "btn_green", "btn_yellow"]


def icon_fitter(path, size, sprite=None):
    """An icon box whose picture keeps its shape inside it; path is the box's path from the window root."""
    return node(path.rsplit("/", 1)[-1], [rect((0.5, 0.5), size, (0, 0)),
                                          {"type": "AutoIconSizeComponentOG", "selfRtf": path,
                                           "img": path + "/img", "rtfImg": path + "/img"}], [
        node("img", [rect((0.5, 0.5), size), image(sprite, raycast=False, aspect=True)]),
    ])


def badge(pos, anchor=(1, 1), size=40):
    """A red dot shown while its badge is on (the owner sets the badge id)."""
    return node("dot", [rect(anchor, (size, size), pos), image("red_dot", raycast=False),
                        {"type": "ZinRedPointComponent"}])


def money_counter(name, base, pos, money_type, add=True, anchor=(0.5, 0.5), enter=None):
    """A currency counter: icon, amount, a floating change text and (with add) the add button."""
    path = base + "/" + name
    com = {"type": "MoneyComponent", "moneyType": money_type, "icon": path + "/icon", "txt": path + "/txt",
           "txtAdd": path + "/txtAdd", "twAdd": path + "/txtAdd", "red": RED_TEXT, "green": GREEN_TEXT}
    if add:
        com["btnAdd"] = path + "/btnAdd"
    if enter:
        com["enterKey"] = enter
    children = [
        node("icon", [rect((0, 0.5), (64, 64), (34, 2)), image(raycast=False, aspect=True)]),
        node("txt", [rect((0.5, 0.5), (110, 56), (6, 0)), dict(text(38, WHITE), text="0")]),
        node("txtAdd", [rect((0.5, 0.5), (140, 50), (0, -50)), dict(text(36, GREEN_TEXT), text="+0"),
                        {"type": "Outline", "effectColor": WHITE, "effectDistance": [2, -2]},
                        {"type": "ZinTweenPos", "from": [0, -50, 0], "to": [0, -90, 0], "duration": 0.8,
                         "easeType": "EaseOut"}], active=False),
    ]
    if add:
        children.append(node("btnAdd", [rect((1, 0.5), (60, 60), (-30, 0)), image("icon_plus"),
                                        {"type": "ZinClickComponentOG"}]))
    comps = [rect(anchor, (230, 74), pos), image("tip_pill", sliced=True, raycast=False)]
    if money_type is not None:
        comps.append(com)
    return node(name, comps, children)


def group_card(i, group, x):
    """A group button: its colour card, the icon that steps through the group's games, its title, its badge."""
    path = "tw/bg/groups/group%d" % group
    return node("group%d" % group, [rect((0.5, 0.5), (176, 210), (x, 0)), image(CARD_SPRITES[i], sliced=True),
                                    {"type": "ZinClickComponentOG"},
                                    {"type": "OtherGameGroupBtn", "groupType": group, "btn": path,
                                     "icon": path + "/face/icon", "txtTitle": path + "/title",
                                     "redPoint": path + "/dot"}], [
        node("face", [rect((0.5, 0.5), (120, 120), (0, 34))],
             [node("disc", [stretch(), image("page_dot", CREAM, raycast=False)]),
              icon_fitter(path + "/face/icon", (94, 94), "icons/" + GROUP_ICONS[group])]),
        node("title", [rect((0.5, 0), (164, 64), (0, 42)), dict(text(26, WHITE), text="", lineSpacing=0.9),
                       {"type": "Shadow", "effectColor": [0, 0, 0, 0.25], "effectDistance": [0, -2]}]),
        badge((-14, -14)),
    ])


GROUP_ICONS = {1: "og_group_math", 2: "og_group_chess", 3: "og_group_english", 4: "og_group_casual",
               5: "og_group_party"}
# The hub's direct game buttons launch without an unlock test, so only free games get one.
FREE_GAMES = [(1, "btn_round_green"), (3, "btn_round_blue"), (8, "btn_round_purple"), (16, "btn_round_red")]


def game_button(game, sprite, x):
    path = "tw/bg/bottom/game%d" % game
    return node("game%d" % game, [rect((0.5, 0.5), (100, 100), (x, 14)), image(sprite),
                                  {"type": "ZinClickComponentOG"},
                                  {"type": "OtherGameBtn", "gameType": game, "btn": path, "icon": path + "/icon",
                                   "txtTitle": path + "/title", "redPoint": path + "/dot"}], [
        icon_fitter(path + "/icon", (62, 62)),
        node("title", [rect((0.5, 0.5), (136, 50), (0, -76)), dict(text(20), text="", lineSpacing=0.9)]),
        badge((-6, -6), size=30),
    ])


def rotating_icon(name, display, sprite, x, fallback):
    path = "tw/bg/bottom/" + name
    return node(name, [rect((0.5, 0.5), (116, 116), (x, 6)), image(sprite),
                       {"type": "ZinClickComponentOG"},
                       {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [1.18, 1.18, 1], "duration": 0.4,
                        "easeType": "CustomCurve", "customCurve": [[0, 0], [0.5, 1], [1, 0]]},
                       {"type": "MoreFunIcons", "displayGroup": display, "icon": path + "/icon", "btn": path,
                        "tw": path, "redPoint": path + "/dot"}], [
        icon_fitter(path + "/icon", (78, 78), "icons/" + fallback),
        badge((-8, -8), size=32),
    ])


def morefunwindow():
    top = node("top", [rect((0.5, 1), (1080, 96), (0, -48), anchor_max=(0.5, 1))], [
        # The services fill this bar and the house banner below.
        node("servicesBar", [rect((0.5, 0.5), (0, 0))]),
        money_counter("diamond", "top", (160, 0), 0),
        money_counter("hint", "top", (405, 0), 1),
        node("btnSet", [rect((0.5, 0.5), (84, 84), (-390, 0)), image("icon_settings"),
                        {"type": "ZinClickComponentOG"}, {"type": "OtherGameSettingBtn"}]),
    ])
    groups = node("groups", [rect((0.5, 0.5), (980, 210), (0, 52))],
                  [group_card(i, g, -392 + 196 * i) for i, g in enumerate([1, 2, 3, 4, 5])])
    bottom_items = [rotating_icon("icons1", 1, "btn_round_yellow", -412, "og_group_chess"),
                    rotating_icon("icons2", 2, "btn_round_blue", -276, "og_group_casual")]
    bottom_items += [game_button(g, sprite, -130 + 140 * i) for i, (g, sprite) in enumerate(FREE_GAMES)]
    bottom = node("bottom", [rect((0.5, 0.5), (980, 130), (0, -128))], bottom_items)
    bg = node("bg", [stretch(), image("panel", sliced=True)], [
        node("title", [rect((0.5, 1), (600, 60), (0, -40))] + label("更多游戏", 44)),
        groups, bottom,
        node("btnAchiment", [rect((0.5, 0.5), (110, 110), (418, -116)), image("btn_round_purple"),
                             {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (76, 76)), image("star_full", raycast=False, aspect=True)]),
        ]),
        icon_button("btnClose", (1, 1), (-54, -54), "icon_close", 84),
    ])
    tw = node("tw", [rect((0.5, 0.5), (1040, 470), (0, -18)),
                     {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                      "easeType": "BackOut"}], [bg])
    return node("morefunwindow", [stretch(), image(color=SKY)], [
        node("clouds", [stretch()], [
            node("c%d" % i, [rect((x, y), (w, w * 0.45)), image("page_dot", [1, 1, 1, 0.7], raycast=False)])
            for i, (x, y, w) in enumerate([(0.08, 0.9, 180), (0.3, 0.95, 120), (0.92, 0.12, 200), (0.05, 0.1, 140)])
        ]),
        top, tw,
        icon_button("btnClose2", (0, 1), (56, -48), "icon_back", 84),
        node("bottom", [rect((0.5, 0), (1080, 0), (0, 0), pivot=(0.5, 0))], [
            node("houseBanner", [rect((0.5, 0), (0, 0), (0, 0), pivot=(0.5, 0))]),
        ]),
    ])


def list_money():
    """The list windows' counters: the window shows the diamonds; the hint counter shows its own amount."""
    hint = money_counter("hint", "money", (-140, 0), 1, add=False)
    hint["children"][1]["name"] = "txtHint"
    hint["components"][2]["txt"] = "money/hint/txtHint"
    hint["children"].append(node("btnAddHint", [rect((1, 0.5), (60, 60), (-30, 0)), image("icon_plus"),
                                                {"type": "ZinClickComponentOG"}]))
    diamond = money_counter("diamond", "money", (110, 0), None, add=False)
    diamond["children"][1]["name"] = "txtMoney"
    diamond["children"][0]["components"][1]["sprite"] = "Item/20001"
    diamond["children"].append(node("btnAddMoney", [rect((1, 0.5), (60, 60), (-30, 0)), image("icon_plus"),
                                                    {"type": "ZinClickComponentOG"}]))
    return node("money", [rect((0.5, 0.5), (500, 74), (-170, 232))], [hint, diamond])


def list_row(kind, path, size, with_icon):
    """The row template of a list window: the entry tween moves its body in from the right."""
    body = path + "/body"
    com = {"type": kind, "txt": body + "/title", "txtCount": body + "/lock/price/txtCount",
           "lockGo": body + "/lock", "videoGo": body + "/lock/video", "itemGo": body + "/lock/price",
           "tween": body}
    children = [node("bg", [stretch(), image("btn_blue" if with_icon else "btn_green", sliced=True, raycast=False)])]
    # The title keeps clear of the icon on the left and the lock on the right.
    title_x, title_w = (-60, 420) if with_icon else (-110, 520)
    if with_icon:
        com["icon"] = body + "/face/icon"
        com["newGo"] = body + "/face/new"
        children.append(node("face", [rect((0, 0.5), (96, 96), (66, 4)), image("page_dot", CREAM, raycast=False)], [
            icon_fitter(body + "/face/icon", (76, 76)),
            node("new", [rect((1, 1), (32, 32), (-4, -4)), image("red_dot", raycast=False)], active=False),
        ]))
    children += [
        node("title", [rect((0.5, 0.5), (title_w, 70), (title_x, 4)), dict(text(38, WHITE), text=""),
                       {"type": "Shadow", "effectColor": [0, 0, 0, 0.25], "effectDistance": [0, -2]}]),
        node("lock", [rect((1, 0.5), (220, 84), (-130, 4)), image("tip_pill", sliced=True, raycast=False)], [
            node("icon", [rect((0, 0.5), (50, 66), (40, 0)), image("lock", raycast=False, aspect=True)]),
            node("video", [rect((0.5, 0.5), (70, 70), (30, 0)), image("icon_video", raycast=False, aspect=True)],
                 active=False),
            node("price", [rect((0.5, 0.5), (130, 70), (30, 0))], [
                node("diamond", [rect((0, 0.5), (40, 46), (18, 0)), image("Item/20001", raycast=False, aspect=True)]),
                node("txtCount", [rect((1, 0.5), (84, 60), (-40, 0)), dict(text(34, WHITE), text="x0")]),
            ], active=False),
        ], active=False),
    ]
    # Centred, so the body's resting local position is (0, 0), where its entry tween ends.
    return node(path.rsplit("/", 1)[-1], [rect((0, 1), size, (0, 0)), image(color=[1, 1, 1, 0]), com], [
        node("body", [stretch(), {"type": "ZinTweenPos", "from": [900, 0, 0], "to": [0, 0, 0], "duration": 0.3,
                                  "easeType": "EaseOut"}], children),
    ])


def list_window(name, kind, title_key, row_height, with_icon, list_height):
    width = 820
    row = list_row(kind, "list/item", (width, row_height), with_icon)
    content = node("content", [rect((0, 1), (width, 0), (0, 0), (0, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 14, "childControlHeight": False,
                                "childForceExpandHeight": False, "childControlWidth": True,
                                "childForceExpandWidth": True}])
    lst = node("list", [rect((0.5, 0.5), (width, list_height), (-width / 2, list_height / 2 - 36), (0, 1)),
                        image(color=[1, 1, 1, 0]), {"type": "RectMask2D"},
                        {"type": "ScrollRect", "content": "list/content", "horizontal": False, "vertical": True,
                         "movementType": 2},
                        {"type": "ZinListView"}], [content, row])
    return node(name, [stretch(), image(color=DIM)], [
        node("bg", [rect((0.5, 0.5), (920, 560), (0, -6)), image("panel", sliced=True)], [
            node("title", [rect((0.5, 1), (400, 60), (200, -44))] + label(title_key, 40)),
        ]),
        lst,
        list_money(),
        icon_button("btnCloseR", (0.5, 0.5), (432, 246), "icon_close", 92),
    ])


def commongamegroupwindow():
    return list_window("commongamegroupwindow", "CommonGameGroupListItem", "选择游戏", 110, True, 420)


def commonlvlwindow():
    return list_window("commonlvlwindow", "CommonLvlListItem", "选择难度", 120, False, 420)


LAYOUTS = {"commonpasswindow": commonpasswindow, "exitgamewindow": exitgamewindow,
           "playruleogwindow": playruleogwindow, "lockscreenwindow": lockscreenwindow,
           "morefunwindow": morefunwindow, "commongamegroupwindow": commongamegroupwindow,
           "commonlvlwindow": commonlvlwindow}


# ---- settings and achievements windows ----

# The language drop-down's options, one per LanguageType value in value order, each in its own words so a
# parent finds theirs whatever is shown now.
LANGUAGE_NAMES = ["简体中文", "English", "日本語", "한국어", "Nederlands", "繁體中文", "Русский", "العربية",
                  "Filipino", "Tiếng Việt", "Português", "हिन्दी"]


def language_dropdown(path):
    """The drop-down of settingwindow at path (its own path from the window root)."""
    # Three options show at a time, so the list fits under (or over) the field on a landscape screen.
    item_h = 70
    item = node("item", [rect((0, 1), (0, item_h), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                         {"type": "Toggle", "targetGraphic": path + "/template/viewport/content/item/itemBg",
                          "graphic": path + "/template/viewport/content/item/itemCheck",
                          "toggleTransition": "None"}], [
        node("itemBg", [stretch(3), image("panel_inner", "#FFFFFF", sliced=True)]),
        node("itemCheck", [rect((0, 0.5), (44, 44), (40, 0)), image("check", raycast=False, aspect=True)]),
        node("itemLabel", [rect((0, 0), (-100, 0), (30, 0), anchor_max=(1, 1)), text(34, INK, "MiddleLeft")]),
    ])
    template = node("template", [rect((0, 0), (0, 3 * item_h + 24), (0, -8), (0.5, 1), anchor_max=(1, 0)),
                                 image("panel", sliced=True),
                                 {"type": "ScrollRect", "content": path + "/template/viewport/content",
                                  "viewport": path + "/template/viewport", "horizontal": False,
                                  "movementType": "Clamped"}], [
        node("viewport", [stretch(12, pivot=(0, 1)), {"type": "RectMask2D"}, image(color=[1, 1, 1, 0.01])], [
            node("content", [rect((0, 1), (0, item_h), (0, 0), (0.5, 1), anchor_max=(1, 1))], [item]),
        ]),
    ], active=False)
    return node("pop_LAN", [rect((1, 0.5), (370, 90), (0, 0), (1, 0.5)), image("panel_inner", sliced=True),
                            {"type": "Dropdown", "template": path + "/template", "captionText": path + "/label",
                             "itemText": path + "/template/viewport/content/item/itemLabel",
                             "options": LANGUAGE_NAMES, "value": 1},
                            {"type": "ZinPopList", "dropDown": path}], [
        node("label", [rect((0, 0), (-110, 0), (-40, 0), anchor_max=(1, 1)), text(38, INK, "MiddleLeft")]),
        node("arrow", [dict(rect((1, 0.5), (62, 62), (-42, 0)), rotation=90), image("icon_back", raycast=False)]),
        template,
    ])


def settingwindow():
    lan = node("lan", [rect((0.5, 0.5), (700, 110), (0, 10))], [
        node("icon", [rect((0, 0.5), (96, 96), (48, 0)), image("btn_round_blue", raycast=False)], [
            node("img", [rect((0.5, 0.5), (56, 56)), image("icon_language", raycast=False, aspect=True)]),
        ]),
        node("title", [rect((0, 0.5), (210, 90), (211, 0))] + label("语言", 38, INK, "MiddleLeft")),
        language_dropdown("tw/lan/pop_LAN"),
    ])
    tw = node("tw", [rect((0.5, 0.5), (760, 470), (0, -10)),
                     {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                      "easeType": "BackOut"}], [
        node("bg", [stretch(), image("panel", sliced=True)]),
        node("badge", [rect((0.5, 1), (120, 120), (0, 0)), image("btn_round_yellow", raycast=False)], [
            node("img", [rect((0.5, 0.5), (70, 70)), image("icon_settings", raycast=False, aspect=True)]),
        ]),
        node("title", [rect((0.5, 1), (600, 70), (0, -100))] + label("设置", 50)),
        node("line", [rect((0.5, 1), (640, 4), (0, -142)), image(color="#F3C98B", raycast=False)]),
        lan,
        button("btnPrivateUrl", (0, -140), (400, 100), "btn_blue", "隐私政策", 36),
        icon_button("btnClose", (1, 1), (-36, -36), "icon_close"),
    ])
    return window("settingwindow", [tw])


def achievement_item():
    """One step of the list: its kind, title, bar, reward, and the collect marks (btnGetGoList)."""
    p = "bg (1)/listTask/item/root/"
    return node("item", [rect((0, 1), (940, 130)),
                         {"type": "AchievementListItem", "slider": p + "slider", "txtTitle": p + "txtTitle",
                          "txtProgress": p + "slider/txtProgress", "txtCount": p + "reward/txtCount",
                          "icon": p + "reward/iconBox/icon", "btnGetGoList": [p + "shine", p + "btnGet"],
                          "tween": p[:-1]}], [
        node("root", [stretch(),
                      {"type": "ZinTweenPos", "from": [1100, 0, 0], "to": [0, 0, 0], "duration": 0.35,
                       "easeType": "EaseOut"}], [
            node("bg", [stretch(2), image("panel_inner", sliced=True)]),
            node("shine", [stretch(2), image("panel_inner", "#FFE680", sliced=True, raycast=False)], active=False),
            node("kind", [rect((0, 0.5), (92, 92), (64, 0)), image("btn_round_yellow", raycast=False)], [
                node("img", [rect((0.5, 0.5), (62, 62)), image("pic/objects/trophy", raycast=False, aspect=True)]),
            ]),
            # Two lines at most: the longest titles (Filipino, Russian) take both.
            node("txtTitle", [rect((0, 0.5), (520, 66), (390, 26)), text(26, INK, "MiddleLeft")]),
            node("slider", [rect((0, 0.5), (480, 36), (370, -32)),
                            {"type": "Slider", "fillRect": p + "slider/fill", "interactable": False}], [
                node("bg", [stretch(), image("bar_bg", sliced=True, raycast=False)]),
                node("fill", [stretch(), image("bar_fill", "#7ED957", sliced=True, raycast=False)]),
                node("txtProgress", [stretch(), text(24, INK)]),
            ]),
            node("reward", [rect((1, 0.5), (140, 100), (-245, 0))], [
                # The icon takes its picture's own size (256 px); the box scales it to the row.
                node("iconBox", [dict(rect((0, 0.5), (256, 256), (36, 0)), scale=[0.26, 0.26, 1])], [
                    node("icon", [rect((0.5, 0.5), (256, 256)), image(raycast=False)]),
                ]),
                node("txtCount", [rect((0, 0.5), (76, 60), (108, 0)), text(32, INK, "MiddleLeft")]),
            ]),
            # No click component: a tap on the row reaches the list item, which collects.
            node("btnGet", [rect((1, 0.5), (150, 80), (-88, 0)), image("btn_green", sliced=True, raycast=False)], [
                node("txt", [stretch(10)] + label("领取", 32, WHITE)),
                node("dot", [rect((1, 1), (32, 32), (-8, -8)), image("red_dot", raycast=False)]),
            ], active=False),
        ]),
    ])


def achievementwindow():
    money = node("money", [rect((1, 0.5), (420, 80), (-220, 0))], [
        node("diamond", [rect((1, 0.5), (220, 72), (-110, 0)), image("panel_inner", sliced=True)], [
            node("icon", [rect((0, 0.5), (56, 56), (38, 0)), image("diamond", raycast=False, aspect=True)]),
            node("txtMoney", [rect((0, 0), (-80, 0), (30, 0), anchor_max=(1, 1)), text(36, INK)]),
            round_button("btnAddMoney", (1, 0.5), (0, 0), "btn_round_green", "icon_plus", 56),
        ]),
        # The hint counter and both add buttons are not used here.
        node("hint", [rect((0, 0.5), (190, 72), (95, 0)), image("panel_inner", sliced=True)], [
            node("icon", [rect((0, 0.5), (56, 56), (38, 0)), image("hint", raycast=False, aspect=True)]),
            node("txtHint", [rect((0, 0), (-80, 0), (30, 0), anchor_max=(1, 1)), text(36, INK)]),
            round_button("btnAddHint", (1, 0.5), (0, 0), "btn_round_green", "icon_plus", 56),
        ], active=False),
    ])
    money["children"][0]["children"][2]["active"] = False
    top = node("top", [rect((0, 1), (0, 110), (0, 0), (0.5, 1), anchor_max=(1, 1))], [
        node("btns", [rect((0, 0.5), (110, 110), (70, 0))], [
            icon_button("btnClose", (0.5, 0.5), (0, 0), "icon_back"),
        ]),
        node("badge", [rect((0.5, 0.5), (80, 80), (-300, 0)), image("pic/objects/trophy", raycast=False, aspect=True)]),
        node("title", [rect((0.5, 0.5), (500, 90), (0, 0))] + label("成就", 48)),
        round_button("btnSet", (0, 0.5), (190, 0), "btn_round_blue", "icon_settings", 96),
        money,
    ])
    top["children"][3]["active"] = False
    content = node("content", [rect((0, 1), (0, 0), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 14, "childControlHeight": False,
                                "childForceExpandHeight": False, "childControlWidth": False,
                                "childForceExpandWidth": False, "childAlignment": "UpperCenter",
                                "padding": [0, 0, 14, 14]}])
    # Pivot at the top: the list returns its content to local (0, 0), which must then be the first row.
    view = dict(stretch(16, pivot=(0.5, 1)), anchoredPosition=[0, -16])
    listTask = node("listTask", [view, {"type": "RectMask2D"}, image(color=[1, 1, 1, 0.01]),
                                 {"type": "ScrollRect", "content": "bg (1)/listTask/content", "horizontal": False,
                                  "vertical": True, "movementType": "Elastic", "inertia": True},
                                 {"type": "ZinListViewPlus", "isAutoGetItemSpace": True}],
                    [content, achievement_item()])
    return node("achievementwindow", [stretch(), image(color=[0, 0, 0, 0])], [
        node("bg", [stretch(), image(color="#DFF3FF")], [
            node("bg", [rect((0, 1), (0, 130), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                        image(color="#BDE5FF", raycast=False)]),
        ]),
        # 120 units free above for the top bar, 20 below.
        node("bg (1)", [rect((0.5, 0), (1000, -140), (0, -50), anchor_max=(0.5, 1)), image("panel", sliced=True)],
             [listTask]),
        node("topMenu", [stretch()], [top]),
    ])


LAYOUTS.update({"settingwindow": settingwindow, "achievementwindow": achievementwindow})

# The home screen, its puzzle and win windows and the picture book: tools/home_layouts.py, which builds on the
# helpers above (so only the script run itself adds them).
if __name__ == "__main__":
    from home_layouts import HOME_LAYOUTS
    LAYOUTS.update(HOME_LAYOUTS)


# ---- board games: their windows and the animal chess rules page ----
import layouts_board  # noqa: E402

LAYOUTS.update(layouts_board.layouts(sys.modules[__name__]))
_rules_pager = LAYOUTS["playruleogwindow"]
LAYOUTS["playruleogwindow"] = lambda: layouts_board.add_rules_page(sys.modules[__name__], _rules_pager())

# ---- race and grid board games ----
import layouts_race  # noqa: E402

LAYOUTS.update(layouts_race.layouts(sys.modules[__name__]))


def write_layouts(layouts, argv, doc, tool):
    """Writes each layout as content/<name>.json (or into --out DIR), folders made as needed; the usage line is
    doc's last line."""
    out = os.path.join(ROOT, "content")
    if len(argv) == 2 and argv[0] == "--out":
        out = argv[1]
    elif argv:
        print(doc.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    for name, make in layouts.items():
        path = os.path.join(out, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(make(), f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("%s: wrote %d layouts to %s" % (tool, len(layouts), out))
    return 0


def main(argv):
    return write_layouts(LAYOUTS, argv, __doc__, "make_layouts")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the English games' window layouts into content/ (or --out DIR): the listen quiz
"englishlistenwindow", the picture quiz "englishpicguestwindow", the result window "englishgamepasswindow",
find the letter "elementfindwindow", the letter and word cards "alphabetlearnwindow" and "wordlearnwindow", the
list item templates "englishlistitems", the English hub "englishgamegroupwindow", the choice windows
"alphabetselectwindow" and "alphabetselectgroupwindow", word building "englishwordguestwindow", tracing
"alphabetdrawwindow", the daily review "englishreviewwindow" with its monsters "monster_0".."monster_8", and the
dinosaur collection "englishcollectionwindow" with its figures "dinasour/<name>". Landscape screens of about
1080 x 608 UI units; texts are localisation keys. Running it again gives the same files.
  tools/make_english_layouts.py [--out DIR]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_layouts import (DIM, INK, WHITE, button, firework, icon_fitter, image, label, node, rect,  # noqa: E402
                          round_button, stretch, text, write_layouts)

SKY = "#DFF3FF"
GREEN = "#7ED957"
RED = "#FF6F6F"
GREEN_TEXT = "#2E9E3E"



def touch_area():
    """Takes taps without drawing: an empty text has no mesh, where a clear image would still be blended over
    its whole rectangle every frame on the software renderer."""
    return {"type": "Text", "text": "", "raycastTarget": True}
# Tints of an answer: unanswered, right, wrong.
NORMAL, RIGHT, WRONG = "#FFFFFF", "#B8F0A0", "#FFB3B3"


def game_window(name, children, own_canvas=False):
    """A game screen: the whole screen in its background colour; the panel slides it in and out. With
    own_canvas the window's sorting canvas comes with the layout, so the canvases inside it are never taken
    for root canvases before the window adds its own."""
    comps = [stretch(), image(color=SKY), {"type": "ZinPanel"}]
    if own_canvas:
        comps += [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}]
    return node(name, comps, children)


def blocker():
    """The bars' blocker "top": while shown it takes every tap on what lies under it (the top bar stays live)."""
    return node("top", [stretch(), touch_area()], active=False)


def top_menu(with_sound=False):
    base = "topMenu/top/"
    items = [
        round_button("btnGuide", (0, 0.5), (70, 0), "btn_round_yellow", "hand", 88),
        round_button("btnCloseR", (1, 0.5), (-70, 0), "btn_round_red", "icon_close", 88),
    ]
    if with_sound:
        items.append(node("btn_se", [rect((0, 0.5), (88, 88), (176, 0)), image("btn_round_blue"),
                                     {"type": "ZinClickComponentOG"},
                                     {"type": "SeBtnOG", "btnSe": base + "btn_se", "noSe": base + "btn_se/noSe"}], [
            node("icon", [rect((0.5, 0.5), (50, 50)), image("icon_sound", raycast=False, aspect=True)]),
            node("noSe", [rect((0.5, 0.5), (50, 50)), image("icon_sound_off", raycast=False, aspect=True)],
                 active=False),
        ]))
    return node("topMenu", [stretch()], [
        node("top", [rect((0, 1), (0, 110), (0, -55), anchor_max=(1, 1))], items),
    ])


def slider(path, width, box=None):
    return node("slider", [box or rect((0.5, 0.5), (width, 34)),
                           {"type": "Slider", "fillRect": path + "/slider/fill", "interactable": False},
                           {"type": "ZinTweenNumber", "duration": 0.4}], [
        node("bg", [stretch(), image("bar_bg", sliced=True, raycast=False)]),
        node("fill", [stretch(), image("bar_fill", GREEN, sliced=True, raycast=False)]),
    ])


def flying_star(size=80):
    return node("fly", [rect((0.5, 0.5), (size, size)), image("star_full", raycast=False),
                        {"type": "ZinTweenPos", "duration": 0.5, "easeType": "EaseOut"}], active=False)


def star_bar(pos, width=560):
    """The star bar `progress`: stars along a slider, a star flying to its place on a right step."""
    path = "progress"
    return node(path, [rect((0.5, 1), (width + 80, 90), pos),
                       {"type": "OtherGameStarProgress", "starSlider": path + "/slider", "sliderTW": path + "/slider",
                        "starTw": path + "/fly", "starSrc": path + "/star", "top": "top", "starCount": 3}], [
        slider(path, width),
        node("star", [rect((0.5, 0.5), (76, 76)), image("star_empty", raycast=False),
                      {"type": "GameStarOG", "light": path + "/star/light"}], [
            node("light", [stretch(), image("star_full", raycast=False)], active=False),
        ]),
        flying_star(),
    ])


def star_counter(pos, width=520):
    """The star counter bar `progress2`: a slider and a counter that counts each star flown to it."""
    path = "progress2"
    counter = path + "/counter"
    return node(path, [rect((0.5, 1), (width + 240, 90), pos),
                       {"type": "OtherGameStarProgress2", "starSlider": path + "/slider", "sliderTW": path + "/slider",
                        "starTw": path + "/fly", "top": "top", "starTxt": counter + "/txt",
                        "starTarget": counter + "/icon", "layout": counter}], [
        slider(path, width, rect((0, 0.5), (width, 34), (width / 2 + 20, 0))),
        node("counter", [rect((1, 0.5), (190, 80), (-95, 0)), image("tip_pill", sliced=True, raycast=False),
                         {"type": "HorizontalLayoutGroup", "spacing": 10, "childControlWidth": False,
                          "childControlHeight": False, "childForceExpandWidth": False,
                          "childForceExpandHeight": False, "childAlignment": "MiddleCenter"}], [
            node("icon", [rect((0.5, 0.5), (62, 62)), image("star_full", raycast=False, aspect=True)]),
            node("txt", [rect((0.5, 0.5), (90, 60)), dict(text(44, WHITE), text="0")]),
        ]),
        flying_star(),
    ])


def unit_item(path, size, with_sound, with_lock, with_star=True, name_size=30):
    """An EnGameUnitListItem at path (its path from the layout root): the tinted card, the unit's picture, its
    name, its stars, a sound button and a lock with its video or price mark (as asked)."""
    c = path + "/content/"
    w, h = size
    com = {"type": "EnGameUnitListItem", "content": path + "/content", "tw": path + "/content",
           "btnImg": c + "bg", "img": c + "icon", "name": c + "name", "goStar": c + "star",
           "txtStar": c + "star/txt", "normal": NORMAL, "right": RIGHT, "wrong": WRONG}
    children = [
        node("bg", [stretch(), image("panel_inner", NORMAL, sliced=True)]),
        icon_fitter(c + "icon", (w - 50, h - 80 if with_lock else h - 50)),
        node("name", [rect((0.5, 0), (w - 20, 44), (0, 30)), dict(text(name_size), text="")], active=False),
    ]
    if with_star:
        children.append(node("star", [rect((0.5, 1), (120, 40), (0, -26)), image("tip_pill", sliced=True, raycast=False)], [
            node("icon", [rect((0, 0.5), (34, 34), (22, 0)), image("star_full", raycast=False, aspect=True)]),
            node("txt", [rect((1, 0.5), (80, 36), (-44, 0)), dict(text(26, WHITE), text="0")]),
        ], active=False))
    else:
        del com["goStar"], com["txtStar"]
    if with_sound:
        com["btnSound"] = c + "btnSound"
        children.append(node("btnSound", [rect((1, 1), (56, 56), (-30, -30)), image("btn_round_blue"),
                                          {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (32, 32)), image("icon_sound", raycast=False, aspect=True)]),
        ]))
    if with_lock:
        com.update({"lockGo": c + "lock", "videoGo": c + "lock/video", "itemGo": c + "lock/price",
                    "imgItemLock": c + "lock/price/icon", "txtLock": c + "lock/price/txt"})
        children.append(node("lock", [stretch(), image("panel_inner", [0, 0, 0, 0.45], sliced=True)], [
            # Above the name, which stays readable under the lock.
            node("icon", [rect((0.5, 0.5), (64, 76), (0, 40)), image("lock", raycast=False, aspect=True)]),
            node("video", [rect((0.5, 0.5), (70, 56), (0, -34)), image("icon_video", raycast=False, aspect=True)],
                 active=False),
            node("price", [rect((0.5, 0.5), (150, 56), (0, -34)), image("tip_pill", sliced=True, raycast=False)], [
                node("icon", [dict(rect((0, 0.5), (256, 256), (30, 0)), scale=[0.17, 0.17, 1]),
                              image(raycast=False)]),
                node("txt", [rect((1, 0.5), (90, 50), (-48, 0)), dict(text(30, WHITE), text="x0")]),
            ], active=False),
        ], active=False))
    return node(path.rsplit("/", 1)[-1], [rect((0.5, 0.5), size), touch_area(), com], [
        node("content", [stretch(), {"type": "ZinTweenScale", "from": [0.4, 0.4, 1], "to": [1, 1, 1],
                                     "duration": 0.25, "easeType": "BackOut"}], children),
    ])


def horizontal_list(name, size, pos, item, spacing=34):
    content = node("content", [rect((0.5, 0.5), (0, size[1])),
                               {"type": "HorizontalLayoutGroup", "spacing": spacing, "childControlWidth": False,
                                "childControlHeight": False, "childForceExpandWidth": False,
                                "childForceExpandHeight": False, "childAlignment": "MiddleCenter"},
                               {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])
    return node(name, [rect((0.5, 0.5), size, pos), {"type": "ZinListView"}], [content, item])


def englishlistenwindow():
    # The answers are pictures only: their stars belong to the choice lists.
    item = unit_item("answersList/item", (180, 180), with_sound=False, with_lock=False, with_star=False)
    return game_window("englishlistenwindow", [
        star_bar((0, -58)),
        star_counter((0, -58)),
        node("btnSound", [rect((0.5, 0.5), (140, 140), (-430, -40)), image("btn_round_yellow"),
                          {"type": "ZinClickComponentOG"},
                          {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [1.12, 1.12, 1], "duration": 0.8,
                           "playType": "Pingpong", "autoPlay": True}], [
            node("icon", [rect((0.5, 0.5), (86, 86)), image("icon_sound", raycast=False, aspect=True)]),
        ]),
        horizontal_list("answersList", (800, 220), (100, -40), item, spacing=24),
        blocker(),
        top_menu(),
    ])


ANSWER_COLORS = ["#FFD84D", "#5BB8FF", "#B38CFF", "#7ED957"]
ANSWER_HEADS = ["pic/animals/panda", "pic/animals/rabbit", "pic/animals/penguin", "pic/animals/owl"]


def answer_item(path):
    c = path + "/content/"
    com = {"type": "EnGameAnswerListItem", "content": path + "/content", "tw": path + "/content",
           "btnImg": c + "bg", "img": c + "head/icon", "name": c + "name", "colorObjs": [c + "head"],
           "colors": ANSWER_COLORS, "head": ANSWER_HEADS, "normal": NORMAL, "right": RIGHT, "wrong": WRONG}
    return node("item", [rect((0.5, 0.5), (480, 88)), touch_area(), com], [
        node("content", [stretch(), {"type": "ZinTweenPos", "from": [420, 0, 0], "to": [0, 0, 0],
                                     "duration": 0.25, "easeType": "EaseOut"}], [
            node("bg", [stretch(), image("panel_inner", NORMAL, sliced=True)]),
            node("head", [rect((0, 0.5), (70, 70), (48, 0)), image("page_dot", raycast=False)], [
                icon_fitter(c + "head/icon", (54, 54)),
            ]),
            node("name", [rect((0.5, 0.5), (360, 70), (40, 0)), dict(text(44), text="")]),
        ]),
    ])


def englishpicguestwindow():
    content = node("content", [rect((0.5, 1), (480, 0), (0, 0), (0.5, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 16, "childControlHeight": False,
                                "childForceExpandHeight": False, "childControlWidth": False,
                                "childForceExpandWidth": False, "childAlignment": "UpperCenter"},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    answers = node("answersList", [rect((0.5, 0.5), (480, 400), (230, -50)), {"type": "ZinListView"}],
                   [content, answer_item("answersList/item")])
    pic = unit_item("pic", (360, 360), with_sound=True, with_lock=False, with_star=False)
    pic["components"][0] = rect((0.5, 0.5), (360, 360), (-270, -50))
    return game_window("englishpicguestwindow", [
        star_bar((0, -58)),
        star_counter((0, -58)),
        pic,
        answers,
        blocker(),
        top_menu(),
    ])


def englishgamepasswindow():
    fire = node("fire", [stretch()], [
        node("fire", [rect((0.5, 0.5), (1000, 520)), {"type": "FireFlowerEffOG", "space": 0.5}], [
            firework("fw0", ["#FFD84D", "#FF6F6F"]), firework("fw1", ["#5BB8FF", "#B38CFF"]),
            firework("fw2", ["#7ED957", "#FFD84D"]), firework("fw3", ["#FF6F6F", "#B38CFF"]),
        ]),
    ])
    panel = node("panel", [rect((0.5, 0.5), (720, 540), (0, -10)), image("panel", sliced=True)])

    def grown_text(name, size, color, value):
        return node(name, [rect((0.5, 0.5), (60, 64)), dict(text(size, color), text=value),
                           {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])

    eff = node("eff", [rect((0.5, 0.5), (680, 380), (0, 50))], [
        node("light", [rect((0.5, 0.5), (300, 300), (0, 70)), image("UI/effects/spark", [1, 0.85, 0.3, 0.5],
                                                                        raycast=False)]),
        node("win", [rect((0.5, 0.5), (190, 190), (0, 90)), image("star_full", raycast=False, aspect=True)], [
            node("winDepthCtrl", [stretch()]),
        ]),
        node("lose", [rect((0.5, 0.5), (170, 170), (0, 90)), image("star_empty", [0.75, 0.75, 0.75, 1],
                                                                    raycast=False, aspect=True)]),
        node("goodJob", [rect((0.5, 0.5), (640, 70), (0, -36))] + label("太棒了！", 54)),
        node("fail", [rect((0.5, 0.5), (640, 70), (0, -36))] + label("再试一次吧", 50)),
        node("starGet", [rect((0.5, 0.5), (300, 64), (-150, -116))], [
            node("title", [rect((0, 0.5), (170, 60), (85, 0))] + label("本次获得", 32, INK, "MiddleRight")),
            node("icon", [rect((0, 0.5), (52, 52), (206, 0)), image("star_full", raycast=False, aspect=True)]),
            node("txtGet", [rect((0, 0.5), (70, 60), (270, 0)), dict(text(44), text="0")]),
        ]),
        node("starsTitle", [rect((0.5, 0.5), (170, 60), (80, -116))] + label("星星总数", 32, INK, "MiddleRight")),
        node("starsLayout", [rect((0, 0.5), (200, 64), (520, -116), (0, 0.5)),
                             {"type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": False,
                              "childControlHeight": False, "childForceExpandWidth": False,
                              "childForceExpandHeight": False, "childAlignment": "MiddleLeft"}], [
            node("icon", [rect((0.5, 0.5), (52, 52)), image("star_full", raycast=False, aspect=True)]),
            grown_text("txtOrigin", 44, INK, "0"),
            grown_text("txtAdd", 40, GREEN_TEXT, "+0"),
        ]),
    ])
    btns = node("btns", [stretch()], [
        node("btns", [rect((0.5, 0.5), (620, 110), (0, -200))], [
            button("btnClose", (-160, 0), (270, 104), "btn_red", "退出"),
            button("btnResume", (160, 0), (270, 104), "btn_green", "再玩一次"),
        ]),
    ])
    return node("englishgamepasswindow", [stretch(), image(color=DIM)],
                [node("content", [stretch()], [fire, panel, eff, btns])])


# Deep enough to read on the cream board; six, so a board's four differ from the next one's.
CREAM_BOARD = "#FFF7E8"
EDGE = "#F3C98B"
LETTER_COLORS = ["#2E9E3E", "#2B7FD0", "#E5484D", "#8E5BE0", "#F08C00", "#D6336C"]
# The board's places: 7 columns of 4 rows over its area (28), each letter jittered inside its cell.
BOARD = (1000, 440)
SCATTER = {"xSpace": 110, "ySpace": 72, "xOffset": 10, "yOffset": 6}


def elementfindwindow():
    src = node("src", [rect((0.5, 0.5), (100, 90)), dict(text(62), text="A", raycastTarget=True),
                       {"type": "ZinClickComponentOG", "hasClickSe": False},
                       {"type": "AlphabetText", "txt": "Image/elements/src", "btn": "Image/elements/src",
                        "scale": [0.85, 1.15], "rotation": [-25, 25]}], active=False)
    # Flat fills, not the sliced panel: a full board redraws every frame of a star's flight, and the software
    # renderer fills plain rectangles far faster than it stretches a sprite over them.
    rim = [node(name, [rect(anchor, size, (0, 0), anchor, anchor_max), image(color=EDGE, raycast=False)])
           for name, anchor, anchor_max, size in [("rimTop", (0, 1), (1, 1), (0, 8)), ("rimBottom", (0, 0), (1, 0), (0, 8)),
                                                  ("rimLeft", (0, 0), (0, 1), (8, 0)), ("rimRight", (1, 0), (1, 1), (8, 0))]]
    board = node("Image", [rect((0.5, 0), BOARD, (0, 232), (0.5, 0.5)), image(color=CREAM_BOARD)], rim + [
        # Inside the rim, so no letter reaches over it.
        node("elements", [stretch(24), dict({"type": "ScatterComponent"}, **SCATTER)], [src]),
        node("err", [rect((0.5, 0.5), (96, 96)), image("cross", raycast=False, aspect=True)], active=False),
    ])
    return game_window("elementfindwindow", [
        star_bar((0, -58)),
        node("title", [rect((0.5, 1), (760, 56), (0, -124)), dict(text(42), text="")]),
        board,
        node("colors", [rect((0.5, 0.5), (0, 0)), {"type": "ColorList", "colors": LETTER_COLORS}]),
        blocker(),
        top_menu(with_sound=True),
    ])


def arrows():
    return [
        node("btn_left", [rect((0, 0.5), (110, 110), (90, -20)), image("btn_round_blue"),
                          {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (60, 60)), image("icon_back", raycast=False, aspect=True)]),
        ]),
        node("btn_right", [rect((1, 0.5), (110, 110), (-90, -20)), image("btn_round_blue"),
                           {"type": "ZinClickComponentOG"}], [
            node("icon", [dict(rect((0.5, 0.5), (60, 60)), rotation=180), image("icon_back", raycast=False,
                                                                                 aspect=True)]),
        ]),
    ]


def card_tween():
    return {"type": "ZinTweenScale", "from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.3, "easeType": "BackOut"}


def close_button():
    return round_button("btnClose", (1, 1), (-34, -34), "btn_round_red", "icon_close", 84)


def alphabetlearnwindow():
    base = "alphabet_card/tw/bg/"
    card = node("alphabet_card", [rect((0.5, 0.5), (860, 520), (0, -20)),
                                  {"type": "AlphaCard", "tw": "alphabet_card/tw", "big": base + "letters/bigBox/big",
                                   "small": base + "letters/smallBox/small", "icon": base + "word/icon",
                                   "txtWord": base + "word/txt", "btnClose": base + "btnClose",
                                   "btnSound": base + "btnSound", "btnBig": base + "letters/bigBox/big",
                                   "btnSmall": base + "letters/smallBox/small", "btnWord": base + "word/txt",
                                   "btnIcon": base + "word/icon", "path": "alphabet"}], [
        node("tw", [stretch(), card_tween()], [
            node("bg", [stretch(), image("panel", sliced=True)], [
                # The letter sprites take their own size (about 180 units tall) at the row's offsets.
                # The card places each letter at its native size and (0, its offset) inside its own box; the
                # boxes scale both to the card.
                node("letters", [rect((0, 0.5), (460, 420), (260, 20))], [
                    node("bigBox", [dict(rect((0.5, 0.5), (300, 420), (-115, 0)), scale=[0.72, 0.72, 1])], [
                        node("big", [rect((0.5, 0.5), (180, 180)), image(raycast=True),
                                     {"type": "ZinClickComponentOG", "hasClickSe": False}]),
                    ]),
                    node("smallBox", [dict(rect((0.5, 0.5), (300, 420), (115, 0)), scale=[0.72, 0.72, 1])], [
                        node("small", [rect((0.5, 0.5), (160, 160)), image(raycast=True),
                                       {"type": "ZinClickComponentOG", "hasClickSe": False}]),
                    ]),
                ]),
                node("word", [rect((1, 0.5), (360, 420), (-220, 10))], [
                    node("icon", [rect((0.5, 0.5), (260, 260), (0, 50)),
                                  {"type": "AutoIconSizeComponentOG", "selfRtf": base + "word/icon",
                                   "img": base + "word/icon/img", "rtfImg": base + "word/icon/img"},
                                  touch_area(), {"type": "ZinClickComponentOG", "hasClickSe": False}], [
                        node("img", [rect((0.5, 0.5), (260, 260)), image(raycast=False, aspect=True)]),
                    ]),
                    node("txt", [rect((0.5, 0.5), (340, 70), (0, -130)), dict(text(52), text="", raycastTarget=True),
                                 {"type": "ZinClickComponentOG", "hasClickSe": False}]),
                ]),
                round_button("btnSound", (0.5, 0), (0, 70), "btn_round_yellow", "icon_sound", 96),
                close_button(),
            ]),
        ]),
    ])
    return game_window("alphabetlearnwindow", [
        node("drager", [stretch(), touch_area(), {"type": "DragCheckerOG"}]),
        card,
    ] + arrows())


def wordlearnwindow():
    base = "word_card/tw/bg/"
    card = node("word_card", [rect((0.5, 0.5), (760, 520), (0, -20)),
                              {"type": "EnglishWordCard", "tw": "word_card/tw", "icon": base + "icon",
                               "txtWord": base + "txtWord", "txtName": base + "txtName",
                               "btnClose": base + "btnClose", "btnSound": base + "btnSound",
                               "btnWord": base + "txtWord", "btnName": base + "txtName", "btnIcon": base + "icon"}], [
        node("tw", [stretch(), card_tween()], [
            node("bg", [stretch(), image("panel", sliced=True)], [
                node("icon", [rect((0.5, 0.5), (300, 300), (0, 70)),
                              {"type": "AutoIconSizeComponentOG", "selfRtf": base + "icon", "img": base + "icon/img",
                               "rtfImg": base + "icon/img"},
                              touch_area(), {"type": "ZinClickComponentOG", "hasClickSe": False}], [
                    node("img", [rect((0.5, 0.5), (300, 300)), image(raycast=False, aspect=True)]),
                ]),
                node("txtWord", [rect((0.5, 0.5), (600, 80), (0, -120)), dict(text(64), text="", raycastTarget=True),
                                 {"type": "ZinClickComponentOG", "hasClickSe": False}]),
                node("txtName", [rect((0.5, 0.5), (600, 56), (0, -180)),
                                 dict(text(40, "#8A6A50"), text="", raycastTarget=True),
                                 {"type": "ZinClickComponentOG", "hasClickSe": False}]),
                round_button("btnSound", (1, 0), (-70, 70), "btn_round_yellow", "icon_sound", 96),
                close_button(),
            ]),
        ]),
    ])
    return game_window("wordlearnwindow", [
        node("drager", [stretch(), touch_area(), {"type": "DragCheckerOG"}]),
        card,
    ] + arrows())


def group_item(path):
    c = path + "/content/"
    com = {"type": "EnGameUnitGroupListItem", "content": path + "/content", "tw": path + "/content",
           "img1": c + "img1", "img2": c + "img2", "name": c + "name", "goStar": c + "star",
           "txtStar": c + "star/txt"}
    return node(path.rsplit("/", 1)[-1], [rect((0.5, 0.5), (260, 220)), touch_area(), com], [
        node("content", [stretch(), {"type": "ZinTweenScale", "from": [0.4, 0.4, 1], "to": [1, 1, 1],
                                     "duration": 0.25, "easeType": "BackOut"}], [
            node("bg", [stretch(), image("panel_inner", sliced=True)]),
            dict(icon_fitter(c + "img1", (100, 100)), components=[
                rect((0.5, 0.5), (100, 100), (-56, 10)),
                {"type": "AutoIconSizeComponentOG", "selfRtf": c + "img1", "img": c + "img1/img",
                 "rtfImg": c + "img1/img"}]),
            dict(icon_fitter(c + "img2", (100, 100)), components=[
                rect((0.5, 0.5), (100, 100), (56, 10)),
                {"type": "AutoIconSizeComponentOG", "selfRtf": c + "img2", "img": c + "img2/img",
                 "rtfImg": c + "img2/img"}]),
            node("name", [rect((0.5, 0), (240, 44), (0, 30)), dict(text(32), text="")]),
            node("star", [rect((0.5, 1), (120, 40), (0, -26)), image("tip_pill", sliced=True, raycast=False)], [
                node("icon", [rect((0, 0.5), (34, 34), (22, 0)), image("star_full", raycast=False, aspect=True)]),
                node("txt", [rect((1, 0.5), (80, 36), (-44, 0)), dict(text(26, WHITE), text="0")]),
            ], active=False),
        ]),
    ])


def game_item(path):
    c = path + "/content/"
    com = {"type": "EnglishGameListItem", "tween": path + "/content", "img": c + "icon", "txtName": c + "name",
           "star": c + "star/txt", "starGo": c + "star", "btn": path, "path": "icons"}
    return node(path.rsplit("/", 1)[-1], [rect((0.5, 0.5), (230, 250)), touch_area(),
                                          {"type": "ZinClickComponentOG"},
                                          {"type": "OtherGameBtn", "autoSet": False, "btn": path,
                                           "icon": c + "icon", "txtTitle": c + "name"}, com], [
        node("content", [stretch(), {"type": "ZinTweenScale", "from": [0.4, 0.4, 1], "to": [1, 1, 1],
                                     "duration": 0.25, "easeType": "BackOut"}], [
            node("bg", [stretch(), image("btn_blue", sliced=True, raycast=False)]),
            icon_fitter(c + "icon", (130, 130)),
            # Two lines for the longer names.
            node("name", [rect((0.5, 0), (210, 64), (0, 44)), dict(text(24, WHITE), text="", lineSpacing=0.9)]),
            node("star", [rect((0.5, 1), (130, 40), (0, -24)), image("tip_pill", sliced=True, raycast=False)], [
                node("icon", [rect((0, 0.5), (34, 34), (22, 0)), image("star_full", raycast=False, aspect=True)]),
                node("txt", [rect((1, 0.5), (90, 36), (-48, 0)), dict(text(26, WHITE), text="0/0")]),
            ], active=False),
        ]),
    ])


def englishlistitems():
    """The item templates of the English lists side by side: a game, a unit with its sound button and lock, a
    listen group. The choice windows copy the one they list."""
    unit = unit_item("items/unit", (220, 240), with_sound=True, with_lock=True)
    unit["components"][0] = rect((0.5, 0.5), (220, 240), (0, 0))
    return node("englishlistitems", [stretch(), image(color=SKY)], [
        node("items", [rect((0.5, 0.5), (1000, 300)),
                       {"type": "HorizontalLayoutGroup", "spacing": 40, "childControlWidth": False,
                        "childControlHeight": False, "childForceExpandWidth": False,
                        "childForceExpandHeight": False, "childAlignment": "MiddleCenter"}],
             [game_item("items/game"), unit, group_item("items/group")]),
    ])


def scroll_grid(name, size, pos, cell, spacing, columns, item, vertical=True):
    """A ZinListView scroll view "Scroll View": its Viewport masks a grid content of `columns` cells."""
    content = node("content", [rect((0.5, 1), (size[0], 0), (0, 0), (0.5, 1)),
                               {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
                                "constraint": "FixedColumnCount", "constraintCount": columns,
                                "childAlignment": "UpperCenter"}])
    viewport = node("Viewport", [stretch(), image(color=[1, 1, 1, 0]), {"type": "RectMask2D"}], [content, item])
    return node(name, [rect((0.5, 0.5), size, pos),
                       {"type": "ScrollRect", "content": name + "/Viewport/content", "horizontal": not vertical,
                        "vertical": vertical, "movementType": 2},
                       {"type": "ZinListView"}], [viewport])


def counter(name, base, x, sprite, add=False, txt="txt" + "Star"):
    """A pill with an icon and a count (and an add button), under money/."""
    path = base + "/" + name
    children = [
        node("icon", [rect((0, 0.5), (56, 56), (34, 0)), image(sprite, raycast=False, aspect=True)]),
        node(txt, [rect((0.5, 0.5), (110, 52), (6, 0)), dict(text(34, WHITE), text="0")]),
    ]
    if add:
        children.append(node("btnAdd" + txt[3:], [rect((1, 0.5), (56, 56), (-30, 0)), image("icon_plus"),
                                                   {"type": "ZinClickComponentOG"}]))
    return node(name, [rect((0.5, 0.5), (200, 68), (x, 0)), image("tip_pill", sliced=True, raycast=False)], children)


def choice_money(with_diamond=True):
    items = [counter("star", "money", -110 if with_diamond else 0, "star_full")]
    if with_diamond:
        items.append(counter("diamond", "money", 110, "Item/20001", add=True, txt="txtMoney"))
    return node("money", [rect((0.5, 1), (460, 68), (0, -52))], items)


def sprite_node(name, sprite, size_px, pos=(0, 0), order=0):
    """A sprite renderer in UI units: the sheets' 100 pixels a unit scaled up to pixels."""
    return node(name, [dict(rect((0.5, 0.5), (0, 0), pos), scale=[100, 100, 1]),
                       {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}])


def english_game_item(path):
    item = game_item(path)
    item["components"][0] = rect((0.5, 0.5), (190, 210))
    content = item["children"][0]
    content["children"][1]["components"][0] = rect((0.5, 0.5), (110, 110), (0, 10))
    content["children"][1]["children"][0]["components"][0] = rect((0.5, 0.5), (110, 110))
    content["children"][2]["components"][0] = rect((0.5, 0), (178, 56), (0, 34))
    return item


def englishgamegroupwindow():
    monsters_btn = [sprite_node("monster_5Btn", "english/monsters/monster_5", 0, (-34, 10)),
                    sprite_node("monster_4Btn", "english/monsters/monster_4", 0, (30, 16)),
                    sprite_node("monster_2Btn", "english/monsters/monster_2", 0, (0, -10))]
    for n in monsters_btn:
        n["components"][0]["scale"] = [38, 38, 1]
    btn_virus = node("btnVirus", [rect((1, 0), (150, 150), (-100, 96)), touch_area(), {"type": "ZinClickComponentOG"}],
                     monsters_btn + [
                         node("txtVirusStar", [rect((0.5, 0), (120, 44), (0, -8)), dict(text(34, GREEN_TEXT), text="+0"),
                                               {"type": "Outline", "effectColor": WHITE, "effectDistance": [2, -2]}]),
                     ], active=False)
    # Above the panel's caption: the group itself opens at its origin.
    panel_monsters = [sprite_node("monster_5", "english/monsters/monster_5", 0, (-110, 110)),
                      sprite_node("monster_1", "english/monsters/monster_1", 0, (110, 110)),
                      sprite_node("monster_2", "english/monsters/monster_2", 0, (-40, 160)),
                      sprite_node("monster_0", "english/monsters/monster_0", 0, (50, 170))]
    for n in panel_monsters:
        n["components"][0]["scale"] = [66, 66, 1]
    kill = node("killVirus", [stretch(), {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                              image(color=DIM)], [
        node("common", [stretch()], [
            node("light", [rect((0.5, 0.5), (560, 560), (0, 140)), image("UI/effects/spark", [1, 0.9, 0.4, 0.6],
                                                                            raycast=False),
                           {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 360], "duration": 8,
                            "playType": "Loop", "autoPlay": True}]),
            node("panel", [rect((0.5, 0.5), (760, 240), (0, -160)), image("panel", sliced=True)]),
            node("txtVirusTips", [rect((0.5, 0.5), (700, 96), (0, -90)), dict(text(32), text="")]),
            button("btnKill", (0, -200), (260, 90), "btn_green", "Start"),
            round_button("btnCloseVirus", (0.5, 0.5), (370, -50), "btn_round_red", "icon_close", 76),
        ]),
        node("monster", [rect((0.5, 0.5), (300, 200)),
                         {"type": "ZinTweenPos", "spaceType": "World", "duration": 0.7},
                         {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0, 0, 0], "duration": 0.7}], panel_monsters),
    ], active=False)
    money = node("money", [rect((0.5, 1), (700, 68), (0, -52))], [
        counter("hint", "money", -240, "hint", add=True, txt="txtHint"),
        counter("star", "money", 0, "star_full"),
        counter("diamond", "money", 240, "Item/20001", add=True, txt="txtMoney"),
    ])
    return game_window("englishgamegroupwindow", [
        node("title", [rect((0, 1), (300, 60), (200, -52))] + label("英语乐园", 40)),
        money,
        scroll_grid("Scroll View", (1000, 440), (0, -50), (196, 218), (4, 8), 5,
                    english_game_item("Scroll View/Viewport/item")),
        node("btnCollection", [rect((0, 0), (130, 130), (90, 80)), image("btn_round_yellow"),
                               {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (96, 96)), image("english/dinosaurs/T-Rex", raycast=False, aspect=True)]),
        ]),
        btn_virus,
        round_button("btnCloseR", (1, 1), (-60, -52), "btn_round_red", "icon_close", 84),
        kill,
    ], own_canvas=True)


def choice_window(name, item, cell, columns, with_diamond=True, title_key=""):
    return game_window(name, [
        choice_money(with_diamond),
        scroll_grid("Scroll View", (1040, 470), (0, -60), cell, (6, 10), columns, item),
        node("btnCollection", [rect((0, 1), (0, 0)), {"type": "ZinClickComponentOG"}]),
        node("parent", [rect((0.5, 0.5), (0, 0))]),
        round_button("btnCloseR", (1, 1), (-60, -52), "btn_round_red", "icon_close", 84),
    ])


def alphabetselectwindow():
    # No sound button: the stars and the lock fill the small card.
    item = unit_item("Scroll View/Viewport/item", (150, 168), with_sound=False, with_lock=True)
    return choice_window("alphabetselectwindow", item, (160, 178), 6)


def alphabetselectgroupwindow():
    item = group_item("Scroll View/Viewport/item")
    item["children"][0]["children"].append(node("btn", [rect((0.5, 0.5), (0, 0))], [node("layout", [rect()])]))
    item["children"][0]["name"] = "tw"
    item = json_rename(item, "Scroll View/Viewport/item/content", "Scroll View/Viewport/item/tw")
    return choice_window("alphabetselectgroupwindow", item, (270, 230), 3, with_diamond=False)


def json_rename(n, old, new):
    """Rewrites every path reference old... to new... in a node tree."""
    import json as _json
    return _json.loads(_json.dumps(n).replace('"' + old, '"' + new))


# Slot tints: before the check, right, wrong.
SLOT_NORMAL, SLOT_RIGHT, SLOT_WRONG = INK, GREEN_TEXT, "#E5484D"
KEY_ROWS = ["ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ"]


def englishwordguestwindow():
    pic = unit_item("pic", (250, 250), with_sound=True, with_lock=False, with_star=False)
    pic["components"][0] = rect((0.5, 0.5), (250, 250), (-370, 40))
    slot_path = "answers/item"
    slot = node("item", [rect((0.5, 0.5), (56, 72)), touch_area(),
                         {"type": "EnGuestElementListItem", "noSetGo": slot_path + "/noSet", "txt": slot_path + "/txt",
                          "normalC": SLOT_NORMAL, "rightC": SLOT_RIGHT, "errorC": SLOT_WRONG}], [
        node("noSet", [rect((0.5, 0), (44, 8), (0, 6)), image("bar_bg", raycast=False)]),
        node("txt", [stretch(), dict(text(54), text="")]),
    ])
    answers = node("answers", [rect((0.5, 0.5), (700, 90), (140, 120)), {"type": "ZinListView"}], [
        node("content", [rect((0.5, 0.5), (0, 90)),
                         {"type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": False,
                          "childControlHeight": False, "childForceExpandWidth": False,
                          "childForceExpandHeight": False, "childAlignment": "MiddleCenter"},
                         {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]),
        slot,
    ])
    keys = []
    for r, row in enumerate(KEY_ROWS):
        for c, letter in enumerate(row):
            x = -4 * 76 + c * 76 + (38 if r == 2 else 0)
            keys.append(node("key" + letter, [rect((0.5, 0.5), (70, 70), (x, 70 - r * 78)), image("btn_blue", sliced=True),
                                              {"type": "ZinClickComponentOG"},
                                              {"type": "EnKeyComponent", "key": letter}], [
                node("txt", [stretch(), dict(text(40, WHITE), text=letter)]),
            ]))
    keys_par = node("keys", [rect((0.5, 0.5), (700, 240), (140, -120)), {"type": "EnKeyParComponent"}], keys)
    keys2 = node("keys2", [rect((0.5, 0.5), (200, 240), (-370, -190))], [
        button("btnDelete", (-50, 0), (96, 80), "btn_red", "删除", 26),
        node("btnSure", [rect((0.5, 0.5), (96, 80), (58, 0)), image("btn_green", sliced=True),
                         {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (50, 50)), image("check", raycast=False, aspect=True)]),
            node("btnSureUEnabled", [stretch(), image("btn_green", [0.45, 0.45, 0.45, 0.8], sliced=True)]),
        ]),
    ])
    return game_window("englishwordguestwindow", [
        star_bar((0, -58)),
        star_counter((0, -58)),
        pic, answers, keys_par, keys2,
        blocker(),
        top_menu(),
    ])


DRAW_SIZE = 480


def alphabetdrawwindow():
    d = "draw/drawer/"
    ctrl = {"type": "AlphabetDrawCtrl", "drawImg": "draw/drawer", "backIcon": "draw/backIcon", "fontIcon": d + "icon",
            "guideMove": d + "guide", "guide": d + "guide", "diamondSrc": d + "diamonds/diamond",
            "diamondParent": d + "diamonds", "defaultRadius": 30,
            "diamondSps": ["english/markers/gem_0", "english/markers/gem_1", "english/markers/gem_2"]}
    drawer = node("drawer", [stretch(), {"type": "RawImage", "color": [1, 1, 1, 1]},
                             {"type": "ZinDrawImg", "isUIEventMode": True, "isAllCircle": True, "img": "draw/drawer"}, ctrl], [
        node("icon", [dict(rect((0, 1), (100, 100), (56, -62)), scale=[0.28, 0.28, 1]), image(raycast=False)]),
        node("diamonds", [rect((0.5, 0.5), (0, 0))], [
            node("diamond", [rect((0.5, 0.5), (40, 40)), image("english/markers/gem_0", raycast=False)], active=False),
        ]),
        node("guide", [rect((0.5, 0.5), (90, 144)), {"type": "ZinPathMove", "speed": 260, "moveType": "Loop",
                                                     "isLocal": True},
                       {"type": "CanvasGroup", "blocksRaycasts": False}], [
            node("hand", [rect((0.5, 1), (90, 144), (10, -72), (0.4, 0.97)), image("hand", raycast=False)]),
        ]),
    ])
    # Below the star bar, down to the screen's foot.
    board = node("draw", [rect((0.5, 0.5), (DRAW_SIZE, DRAW_SIZE), (0, -64)), image(color=CREAM_BOARD)], [
        node("backIcon", [rect((0.5, 0.5), (100, 100)), image(raycast=False)]),
        drawer,
    ])
    return game_window("alphabetdrawwindow", [
        star_bar((0, -58)),
        board,
        blocker(),
        top_menu(),
    ])


def englishreviewwindow():
    base = "content/scene/bombCanvas/"
    bomb = node("tnt", [rect((0.5, 0.5), (110, 110)), image("UI/effects/bomb", raycast=False, aspect=True),
                        {"type": "ZinTweenPos", "spaceType": "World", "duration": 0.5, "easeType": "EaseIn"},
                        {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, -540], "duration": 0.5},
                        {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [1.5, 1.5, 1], "duration": 0.35},
                        {"type": "ZinTweenColor", "from": [1, 1, 1, 1], "to": [1, 0.3, 0.3, 1], "duration": 0.35},
                        {"type": "BombComponent", "twPos": base + "tnt", "twRot": base + "tnt", "twScale": base + "tnt",
                         "twColor": base + "tnt", "bombEff": base + "bombEff"}])
    eff = node("bombEff", [rect((0.5, 0.5), (260, 260)), image("UI/effects/boom", raycast=False, aspect=True),
                           {"type": "CanvasGroup", "blocksRaycasts": False},
                           {"type": "ZinTweenAlpha", "from": 1, "to": 0, "duration": 0.5},
                           {"type": "BoomEffect", "se": "se/boom", "twAlpha": base + "bombEff"}], [
        node("bombEff2", [rect((0.5, 0.5), (180, 180)), image("UI/effects/spark", raycast=False),
                          {"type": "ZinTweenAlpha", "from": 1, "to": 0, "duration": 0.5}]),
    ], active=False)
    scene = node("scene", [stretch()], [
        node("monsterPos", [rect((0.5, 0.5), (0, 0), (260, 60))]),
        node("targetPos", [rect((0.5, 0.5), (0, 0), (260, 60))]),
        node("bombCanvas", [stretch(), {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}], [
            node("tntPos", [rect((0.5, 0.5), (0, 0), (-300, 60))]),
            bomb, eff,
            round_button("btnSound", (0.5, 0.5), (-440, 60), "btn_round_yellow", "icon_sound", 110),
        ]),
    ])
    item = unit_item("content/answersList/item", (180, 180), with_sound=False, with_lock=False, with_star=False)
    answers = horizontal_list("answersList", (840, 200), (0, -170), item, spacing=24)
    menu = top_menu()
    menu["children"][0]["children"].append(node("star", [rect((0.5, 0.5), (200, 68), (320, 0)),
                                                        image("tip_pill", sliced=True, raycast=False)], [
        node("starGo", [rect((0, 0.5), (56, 56), (34, 0)), image("star_full", raycast=False, aspect=True)]),
        node("txtStar", [rect((0.5, 0.5), (110, 52), (6, 0)), dict(text(34, WHITE), text="0")]),
        node("txtStarAdd", [rect((0.5, 0.5), (140, 50), (0, -60)), dict(text(38, GREEN_TEXT), text="+0"),
                            {"type": "Outline", "effectColor": WHITE, "effectDistance": [2, -2]},
                            {"type": "ZinTweenPos", "from": [0, -60, 0], "to": [0, -110, 0], "duration": 1.0,
                             "easeType": "EaseOut", "autoPlayEnabled": True}], active=False),
    ]))
    # Left of the star counter at the menu's right.
    progress = star_bar((-70, -58), 480)
    bars = node("eff", [stretch(), {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                        {"type": "TransitionAnimation", "unitHeigh": 160}], [
        node("bar", [rect((0.5, 0.5), (1200, 160)), image(color="#8E5BE0", raycast=False)]),
    ])
    top = node("top", [stretch(), {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}])
    root = game_window("englishreviewwindow", [
        node("content", [stretch()], [
            node("ground", [rect((0, 0), (0, 190), (0, 95), anchor_max=(1, 0)), image(color="#BFE8A8", raycast=False)]),
            scene, answers, progress, menu, blocker()]),
        bars, top,
    ], own_canvas=True)
    return fix_review_paths(root)


def fix_review_paths(root):
    """The review's bar and blocker live under content/: their references name that path."""
    import json as _json
    text = _json.dumps(root)
    text = text.replace('"progress/', '"content/progress/').replace('"top": "top"', '"top": "content/top"')
    return _json.loads(text)


def dinosaur_card_ui():
    return node("ui", [stretch(), {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}], [
        node("drager", [rect((0.5, 0.5), (700, 420), (-190, -20)), touch_area(), {"type": "DragCheckerOG"}]),
        # Names between the card and the right arrow; the longest name fits at this size.
        node("txtName", [rect((0.5, 0.5), (320, 60), (235, 150)), dict(text(32), text="", raycastTarget=True),
                         {"type": "ZinClickComponentOG"}], [
            node("soundIcon", [rect((0, 0.5), (44, 44), (-24, 0)), image("icon_sound", INK, raycast=False, aspect=True)]),
        ]),
        node("txtNameLan", [rect((0.5, 0.5), (320, 50), (235, 96)), dict(text(30, "#8A6A50"), text="")]),
        node("txtDesc", [rect((0.5, 0.5), (320, 220), (235, -40)), dict(text(26), text="")]),
        node("star", [rect((0.5, 1), (200, 68), (0, -52)), image("tip_pill", sliced=True, raycast=False)], [
            node("icon", [rect((0, 0.5), (56, 56), (34, 0)), image("star_full", raycast=False, aspect=True)]),
            node("txtStar", [rect((0.5, 0.5), (110, 52), (6, 0)), dict(text(34, WHITE), text="0")]),
        ]),
        node("lock", [rect((0.5, 0.5), (200, 80), (-190, -210))], [
            node("Image", [stretch(), image("tip_pill", sliced=True, raycast=False)], [
                node("lockIcon", [rect((0, 0.5), (44, 54), (34, 0)), image("lock", raycast=False, aspect=True)]),
                node("item", [rect((0.5, 0.5), (120, 60), (24, 0))], [
                    node("star", [rect((0, 0.5), (40, 40), (20, 0)), image("star_full", raycast=False, aspect=True)]),
                    node("itemTxt", [rect((1, 0.5), (80, 56), (-40, 0)), dict(text(34, WHITE), text="x0")]),
                ]),
            ]),
        ], active=False),
        round_button("btnCloseR", (1, 1), (-60, -52), "btn_round_red", "icon_close", 84),
        node("btn_left", [rect((0, 0.5), (100, 100), (70, -20)), image("btn_round_blue"), {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (56, 56)), image("icon_back", raycast=False, aspect=True)])]),
        node("btn_right", [rect((1, 0.5), (100, 100), (-80, -20)), image("btn_round_blue"),
                           {"type": "ZinClickComponentOG"}], [
            node("icon", [dict(rect((0.5, 0.5), (56, 56)), rotation=180), image("icon_back", raycast=False,
                                                                                 aspect=True)])]),
    ])


def englishcollectionwindow():
    mask = node("mask", [rect((0.5, 0.5), (440, 440)),
                         {"type": "ZinTweenPos", "duration": 0.25, "easeType": "EaseIn"},
                         {"type": "ZinTweenScale", "duration": 0.25}], [
        node("card", [stretch(), image("panel_inner", sliced=True, raycast=False)]),
        node("icon", [rect((0.5, 0.5), (360, 360)),
                      {"type": "AutoIconSizeComponentOG", "selfRtf": "collection/mask/icon",
                       "img": "collection/mask/icon/img", "rtfImg": "collection/mask/icon/img"}], [
            # The locked dinosaur: its picture in shadow.
            node("img", [rect((0.5, 0.5), (360, 360)), image(color=[0.18, 0.16, 0.22, 1], raycast=False, aspect=True)]),
        ]),
        node("parent2D", [rect((0.5, 0.5), (0, 0))]),
    ])
    return game_window("englishcollectionwindow", [
        # The card slides about its holder's origin, left of the names.
        node("collection", [rect((0.5, 0.5), (440, 440), (-190, -20))], [mask]),
        dinosaur_card_ui(),
    ], own_canvas=True)


def monster(i):
    """A review monster: a sprite renderer scaled from the sheet's units to about 240 UI units."""
    return node("monster_%d" % i, [rect((0.5, 0.5), (0, 0))], [
        node("sprite", [dict(rect((0.5, 0.5), (0, 0)), scale=[95, 95, 1]),
                        {"type": "SpriteRenderer", "sprite": "english/monsters/monster_%d" % i}]),
    ])


DINOSAURS = ["Brachiosaurus", "Triceratops", "Stegosaurus", "Velociraptor", "Pteranodon", "Ankylosaurus",
             "Parasaurolophus", "Spinosaurus", "Pachycephalosaurus", "T-Rex"]


def dinosaur(name):
    return node(name, [rect((0.5, 0.5), (0, 0))], [
        node("sprite", [dict(rect((0.5, 0.5), (0, 0)), scale=[100, 100, 1]),
                        {"type": "SpriteRenderer", "sprite": "english/dinosaurs/" + name}]),
    ])


LAYOUTS = {"englishlistenwindow": englishlistenwindow, "englishpicguestwindow": englishpicguestwindow,
           "englishgamepasswindow": englishgamepasswindow, "elementfindwindow": elementfindwindow,
           "alphabetlearnwindow": alphabetlearnwindow, "wordlearnwindow": wordlearnwindow,
           "englishlistitems": englishlistitems, "englishgamegroupwindow": englishgamegroupwindow,
           "alphabetselectwindow": alphabetselectwindow, "alphabetselectgroupwindow": alphabetselectgroupwindow,
           "englishwordguestwindow": englishwordguestwindow, "alphabetdrawwindow": alphabetdrawwindow,
           "englishreviewwindow": englishreviewwindow, "englishcollectionwindow": englishcollectionwindow}
LAYOUTS.update({"monster_%d" % i: (lambda i=i: monster(i)) for i in range(9)})
LAYOUTS.update({"dinasour/" + name: (lambda name=name: dinosaur(name)) for name in DINOSAURS})


def main(argv):
    return write_layouts(LAYOUTS, argv, __doc__, "make_english_layouts")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

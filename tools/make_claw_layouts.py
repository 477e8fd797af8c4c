#!/usr/bin/env python3
"""Writes the claw machine's layouts into content/ (or --out DIR): its three windows "catchdollwindow",
"dollcollectionwindow" and "dollheadselectwindow" (portrait screens of 1080 x 1920 UI units), the machine
template "clawmachine/mechine1" and the four egg templates "clawmachine/egg1".."egg4". Texts are localisation
keys, pictures come from the packaged sheets. Running it again gives the same files.
  tools/make_claw_layouts.py [--out DIR]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_layouts import (INK, WHITE, DIM, image, label, node, rect, round_button, stretch, text,  # noqa: E402
                          write_layouts)

M = "clawmachine/machine/"
HEADS = "clawmachine/heads/"
BG = "#FFE4F1"

# ---- the machine (its own units: 1080 x 1560, origin at its centre, y up) ----

DESIGN = (1080, 1560)
GLASS = (-470, 470, -300, 640)   # left, right, bottom, top of the glass
FLOOR_Y = -260                    # the eggs' floor
WALL_X = 462
BODY_TIPS = 232                   # from the claw body's centre down to its arm tips
START_Y = 470
END_Y = FLOOR_Y + BODY_TIPS + 10  # tips just above the floor
TRACK_WIDTH = 700
ZONE_WIDTH = 900
EGG_SIZE = (140, 150)
EGG_OUTLINE = [[0, 75], [50, 55], [70, 5], [62, -40], [0, -75], [-62, -40], [-70, 5], [-50, 55]]


def place(x, y, size, pivot=(0.5, 0.5), anchor=(0.5, 0.5)):
    """A rectangle at a point from the parent's anchor (its centre unless given)."""
    return rect(anchor, size, (x, y), pivot)


def sprite(name, size, pos=(0, 0), sliced=False, pivot=(0.5, 0.5), color=None, extra=None):
    comps = [place(pos[0], pos[1], size, pivot), image(name, color=color, sliced=sliced, raycast=False)]
    return comps + (extra or [])


def border(comps):
    """A sliced picture drawn without its middle."""
    for c in comps:
        if c.get("type") == "Image":
            c["fillCenter"] = False
    return comps


def claw(anchor):
    body = "glass/claw/body/"
    swing = node("swing", [place(0, 0, (220, 150)),
                           {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.8,
                            "easeType": "EaseInOutSine"},
                           {"type": "ZinTweenQueue", "rot": body + "swing", "loop": True,
                            "vectors": [{"time": 0, "val": [0, 0, 0]}, {"time": 0.9, "val": [0, 0, 3]},
                                        {"time": 1.8, "val": [0, 0, -3]}, {"time": 0.9, "val": [0, 0, 0]}]}], [
        node("armL", sprite(M + "claw_arm_l", (90, 210), (-45, -50), pivot=(0.667, 0.933), extra=[
            {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, -32], "duration": 0.35,
             "easeType": "EaseOut"}])),
        node("armR", sprite(M + "claw_arm_r", (90, 210), (45, -50), pivot=(0.333, 0.933), extra=[
            {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 32], "duration": 0.35,
             "easeType": "EaseOut"}])),
        node("body", sprite(M + "claw_body", (220, 150))),
        node("head", [place(0, -5, (104, 104)), image(raycast=False),
                      {"type": "AutoBgSizeComponentOG", "img": body + "swing/head"}]),
    ])
    return node("claw", [place(0, 0, (0, 0), anchor=anchor),
                         {"type": "DollClamp", "startPos": "glass/claw/startPos", "endPos": "glass/claw/endPos",
                          "checkPoint": body + "checkPoint", "clampTf": "glass/claw/body",
                          "zoneTf": "glass/claw/track", "iconHead": body + "swing/head",
                          "rotLeft": body + "swing/armL", "rotRight": body + "swing/armR",
                          "trigerClamp": body + "trigger", "idleTw": body + "swing",
                          "openClampSe": "se/claw_open", "closeClampSe": "se/claw_close",
                          "speedPerSec": 420, "moveSpeedPerSec": 260, "checkDistance": 150}], [
        node("track", [place(0, START_Y, (TRACK_WIDTH, 10))]),
        node("startPos", [place(0, START_Y, (0, 0))]),
        node("endPos", [place(0, END_Y, (0, 0))]),
        node("body", [place(0, START_Y, (220, 150)),
                      {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0}], [
            # Long enough to reach above the glass from the lowest point; the glass clips it.
            node("rope", sprite(M + "rope", (24, 1400), (0, 60), sliced=True, pivot=(0.5, 0))),
            swing,
            node("checkPoint", [place(0, -200, (0, 0))]),
            node("trigger", [place(0, -215, (0, 0)),
                             {"type": "BoxCollider2D", "size": [120, 50], "isTrigger": True},
                             {"type": "DollClampCollider"}]),
        ]),
    ])


def controls():
    # The hit area ends at the machine's bottom edge, which may be the screen's.
    lever = node("lever", [place(-300, -25, (320, 360)), image(color=[1, 1, 1, 0]),
                           {"type": "GameConsoleJoy", "joyObj": "panel/lever/stick", "sensitivity": 24,
                            "joyRotateRange": 15, "OnlyHorizion": True}], [
        node("base", sprite(M + "lever_base", (240, 120), (0, -70))),
        node("stick", sprite(M + "lever_stick", (110, 275), (0, -80), pivot=(0.5, 0.05))),
    ])
    drop = node("btnDrop", [place(300, -15, (230, 230)), image(color=[1, 1, 1, 0]),
                            {"type": "ZinButtonDisplayOG", "normalObj": "panel/btnDrop/normal",
                             "downObj": "panel/btnDrop/down", "cd": 300}], [
        node("normal", sprite(M + "btn_drop", (220, 220))),
        node("down", sprite(M + "btn_drop_down", (220, 220)), active=False),
    ])
    return node("panel", sprite(M + "panel", (1060, 410), (0, -575), sliced=True), [
        node("hole", sprite(M + "hole", (200, 140), (0, 15))),
        lever,
        drop,
        # Dims the controls while they do nothing (a drop under way, the refill lock).
        node("busy", [place(0, 0, (1060, 410)), image(M + "panel", [0.2, 0.1, 0.35, 0.35], sliced=True,
                                                         raycast=False)], active=False),
    ])


def mechine1():
    left, right, bottom, top = GLASS
    gw, gh = right - left, top - bottom
    glass_pivot = (0.5, -bottom / gh)
    walls = [[-WALL_X, top], [-WALL_X, FLOOR_Y], [WALL_X, FLOOR_Y], [WALL_X, top]]
    return node("mechine1", [rect((0.5, 0.5), DESIGN, (0, 0)),
                             {"type": "PhysicsWorld2D", "pixelsPerUnit": 100, "gravity": [0, -30]},
                             {"type": "DollMechineComponent", "mechineId": 1, "clamp": "glass/claw",
                              "joy": "panel/lever", "btn": "panel/btnDrop", "screenCtrlGo": "panel/busy",
                              "factor": "glass/eggs"}], [
        node("glassBg", sprite(M + "glass", (gw, gh), (0, (top + bottom) / 2), sliced=True)),
        node("floor", sprite(M + "floor", (gw, 70), (0, FLOOR_Y), sliced=True, pivot=(0.5, 1))),
        node("walls", [place(0, 0, (0, 0)), {"type": "EdgeCollider2D", "points": walls, "friction": 0.4}]),
        # Everything inside the glass is clipped to it; its pivot puts its children in the machine's space.
        node("glass", [place(0, 0, (gw, gh), glass_pivot), {"type": "RectMask2D"}], [
            node("eggs", [place(0, FLOOR_Y + 120, (0, 0), anchor=glass_pivot),
                          {"type": "DollEggFactor", "zone": "glass/eggs/zone", "produceTime": 2}], [
                node("zone", [place(0, 0, (ZONE_WIDTH, 10))]),
            ]),
            claw(glass_pivot),
            node("rail", [place(0, top - 22, (gw, 44), anchor=glass_pivot),
                          image(M + "rail", sliced=True, raycast=False)]),
        ]),
        node("shine", sprite(M + "shine", (gw - 60, gh - 60), (0, (top + bottom) / 2))),
        # A border only: its empty middle is not drawn.
        node("frame", border(sprite(M + "frame", (1060, 1060), (0, 170), sliced=True))),
        node("sign", sprite(M + "sign", (820, 205), (0, 688))),
        controls(),
    ])


def egg(n):
    return node("egg%d" % n, [rect((0.5, 0.5), EGG_SIZE, (0, 0)),
                              image(M + "egg%d" % n, raycast=False, aspect=True),
                              {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1, "drag": 0.3,
                               "angularDrag": 1.5},
                              {"type": "PolygonCollider2D", "points": EGG_OUTLINE, "friction": 0.5,
                               "bounciness": 0.05},
                              {"type": "DollEggComponent", "id": n, "icon": "", "r2d": "", "collider": ""}])


# ---- the game window ----

TOP = 270  # the top bar's height
BOTTOM = 24  # the machine's least gap to the bottom edge


def money_counter(path):
    """The claw-coin counter (MoneyComponent of DollCoin), the target of a coin's flight."""
    return node("money", [rect((1, 1), (250, 84), (-160, -200)), image("panel_inner", sliced=True),
                          {"type": "MoneyComponent", "moneyType": 2, "icon": path + "/icon", "txt": path + "/txt",
                           "txtAdd": path + "/txtAdd", "twAdd": path + "/txtAdd", "red": "#E53935",
                           "green": "#2E9E3A", "getMoneySe": "se/coin"}], [
        node("icon", [rect((0, 0.5), (70, 70), (44, 2)), image(raycast=False, aspect=True)]),
        node("txt", [rect((0.5, 0.5), (140, 60), (28, 0)), dict(text(42, INK), text="0")]),
        node("txtAdd", [rect((0.5, 0.5), (160, 56), (0, -60)), dict(text(40, "#2E9E3A"), text="+0"),
                        {"type": "Outline", "effectColor": WHITE, "effectDistance": [2, -2]},
                        {"type": "ZinTweenPos", "from": [0, -60, 0], "to": [0, -110, 0], "duration": 0.8,
                         "easeType": "EaseOut"}], active=False),
    ])


def reward_layout():
    r = "rewardLayout/"
    egg_queue = {"type": "ZinTweenQueue", "rot": r + "eggShake",
                 "vectors": [{"time": 0, "val": [0, 0, 0]}, {"time": 0.45, "val": [0, 0, 0]},
                             {"time": 0.12, "val": [0, 0, -14]}, {"time": 0.12, "val": [0, 0, 14]},
                             {"time": 0.12, "val": [0, 0, -14]}, {"time": 0.12, "val": [0, 0, 14]},
                             {"time": 0.08, "val": [0, 0, 0]}]}
    item_queue = {"type": "ZinTweenQueue", "scale": r + "fly/itemPop",
                  "vectors": [{"time": 0, "val": [0, 0, 1]}, {"time": 0.25, "val": [1.25, 1.25, 1]},
                              {"time": 0.15, "val": [1, 1, 1]}, {"time": 0.7, "val": [1, 1, 1]}]}
    return node("rewardLayout", [stretch(), image(color=[0.16, 0.08, 0.3, 0.6]),
                                 {"type": "DollRewardComponent", "collections": "top2/topPar/btnBg",
                                  "txtMoney": "top2/topPar/money", "egg": r + "eggShake/egg", "doll": r + "fly/doll",
                                  "item": r + "fly/itemPop/item", "twScaleEgg": r + "eggShake/egg",
                                  "twScaleDoll": r + "fly/doll", "twScaleItem": r + "fly/itemPop/item",
                                  "twWait": r + "wait", "twPos": r + "fly", "twAniEgg": r + "eggShake",
                                  "twAniItem": r + "fly/itemPop", "twAlphaEgg": r + "eggShake/egg",
                                  "eff": r + "eff", "openEggSe": "se/egg_open", "showEggSe": "se/egg_show",
                                  "catchItemSe": "se/coin"}], [
        node("eff", [rect((0.5, 0.5), (900, 900), (0, 120)), image("UI/effects/spark", [1, 0.86, 0.3, 0.55],
                                                                   raycast=False),
                     {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 6,
                      "playType": "Loop", "autoPlayEnabled": True}]),
        node("eggShake", [rect((0.5, 0.5), (320, 340), (0, 120)),
                          {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.1}, egg_queue], [
            node("egg", [stretch(), image(raycast=False, aspect=True),
                         {"type": "AutoIconSizeComponentOG", "img": r + "eggShake/egg"},
                         {"type": "CanvasGroup"},
                         {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0.2, 0.2, 1], "duration": 0.3,
                          "easeType": "BackIn"},
                         {"type": "ZinTweenAlpha", "from": 1, "to": 0, "duration": 0.3}]),
        ]),
        node("fly", [rect((0.5, 0.5), (10, 10), (0, 120)),
                     {"type": "ZinTweenPos", "spaceType": "World", "duration": 0.7, "easeType": "EaseIn"}], [
            node("doll", [rect((0.5, 0.5), (480, 480)), image(raycast=False, aspect=True),
                          {"type": "AutoIconSizeComponentOG", "img": r + "fly/doll"},
                          {"type": "ZinTweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.3,
                           "easeType": "BackOut"}], active=False),
            node("itemPop", [rect((0.5, 0.5), (300, 300)),
                             {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [1, 1, 1], "duration": 0.1},
                             item_queue], [
                node("item", [stretch(), image(raycast=False, aspect=True),
                              {"type": "AutoIconSizeComponentOG", "img": r + "fly/itemPop/item"},
                              {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0, 0, 1], "duration": 0.7}],
                     active=False),
            ]),
        ]),
        # A timer only: how long a doll stays on show.
        node("wait", [rect((0.5, 0.5), (0, 0)), {"type": "ZinTweenNumber", "from": 0, "to": 1, "duration": 1.4}]),
    ], active=False)


def catchdollwindow():
    dots = [node("dot%d" % i, [rect(a, (s, s), p), image("btn_round_yellow", [1, 1, 1, 0.35], raycast=False)])
            for i, (a, s, p) in enumerate([((0, 1), 160, (60, -330)), ((1, 1), 120, (-40, -420)),
                                           ((0, 0), 140, (40, 140)), ((1, 0), 180, (-60, 90)),
                                           ((0, 0.5), 90, (20, 60)), ((1, 0.5), 110, (-20, -80))])]
    top = node("top", [stretch()], [
        round_button("btnCloseR", (1, 1), (-72, -78), "btn_round_red", "icon_close", 110),
        node("time", [rect((0.5, 1), (380, 100), (-30, -78)), image("panel_inner", sliced=True)], [
            node("icon", [rect((0, 0.5), (76, 76), (50, 0)), image(M + "icon_clock", raycast=False, aspect=True)]),
            node("txtTime", [rect((0.5, 0.5), (260, 70), (36, 0)), dict(text(46, INK), text="00:00:00")]),
            round_button("btnChange", (1, 0.5), (70, 0), "btn_round_yellow", M + "icon_refresh", 100),
        ]),
    ])
    return node("catchdollwindow", [stretch(), image(color=BG), {"type": "ZinPanel"}], [
        node("bg", [stretch()], [node("bg", [stretch(), image(color=BG, raycast=False)], dots)]),
        node("mechineParent", [rect((0, 0), (0, -TOP - 10 - BOTTOM), (0, (BOTTOM - TOP - 10) / 2), anchor_max=(1, 1)),
                               {"type": "DollMechineFit", "designSize": list(DESIGN)}]),
        node("top2", [stretch()], [
            node("topPar", [rect((0, 1), (0, TOP), (0, 0), (0.5, 1), anchor_max=(1, 1))], [
                top,
                round_button("btnBg", (0, 1), (82, -78), "btn_round_purple", "pic/vehicles/teddy_bear", 120),
                round_button("btnHead", (0, 1), (82, -205), "btn_round_blue", HEADS + "cat", 104),
                money_counter("top2/topPar/money"),
            ]),
        ]),
        reward_layout(),
    ])


# ---- the collection ----

CELL = (230, 262)
COLUMNS = 4
GAP = 14


def collection_item():
    p = "list/content/item/"
    # Centred on the cell the list's layout gives it, from the content's top-left corner.
    return node("item", [rect((0, 1), CELL, (0, 0)),
                         {"type": "DollCollectionListItem", "icon": p + "icon", "icon2": p + "icon2",
                          "shadow": p + "shadow"}], [
        node("bg", [stretch(), image("panel_inner", sliced=True)]),
        node("shadow", sprite(M + "shadow", (170, 44), (0, -88))),
        node("icon", [rect((0.5, 0.5), (180, 180), (0, 12)), image(raycast=False, aspect=True),
                      {"type": "AutoIconSizeComponentOG", "img": p + "icon"}]),
        # The locked look: a dim silhouette with a small lock.
        node("icon2", [rect((0.5, 0.5), (180, 180), (0, 12)), image(color=[0.32, 0.24, 0.45, 0.42], raycast=False,
                                                                    aspect=True),
                       {"type": "AutoIconSizeComponentOG", "img": p + "icon2"}], [
            node("lock", [rect((1, 0), (64, 64), (-4, 4)), image("lock", raycast=False, aspect=True)]),
        ]),
    ])


def dollcollectionwindow():
    width = COLUMNS * CELL[0] + (COLUMNS - 1) * GAP
    content = node("content", [rect((0, 1), (width, 0), (0, 0), (0, 1)),
                               {"type": "ZinListViewPlusLayout", "cellSize": list(CELL), "spacing": [GAP, GAP],
                                "rowColCount": COLUMNS}], [collection_item()])
    top_gap, bottom_gap = TOP + 20, 20
    # Pivot top-left: the list puts its content back at its own origin.
    lst = node("list", [rect((0.5, 0), (width, -(top_gap + bottom_gap)), (-width / 2, -top_gap), (0, 1),
                             anchor_max=(0.5, 1)),
                        image(color=[1, 1, 1, 0.01]), {"type": "RectMask2D"},
                        {"type": "ScrollRect", "content": "list/content", "horizontal": False, "vertical": True,
                         "movementType": 1, "inertia": True},
                        {"type": "ZinListViewPlus", "isAutoGetItemSpace": True, "widthHighCount": COLUMNS,
                         "gridLayout": "list/content"}], [content])
    top = node("top", [stretch()], [
        node("title", [rect((0.5, 1), (700, 90), (0, -78))] + label("我的娃娃", 58)),
        round_button("btnCloseR", (1, 1), (-72, -78), "btn_round_red", "icon_close", 110),
        node("hint", [rect((0.5, 1), (940, 110), (0, -190)), image("panel_inner", sliced=True)], [
            node("hintTxt", [stretch(14)] + label("集齐所有娃娃吧！抓到已有的娃娃会变成游戏币", 30)),
        ]),
    ])
    return node("dollcollectionwindow", [stretch(), image(color="#F3E8FF")], [
        node("bg", [stretch(), image(color="#F3E8FF", raycast=False)], [
            node("band", [rect((0, 1), (0, TOP), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                          image(color="#E2CCFF", raycast=False)]),
        ]),
        lst,
        node("top", [rect((0, 1), (0, TOP), (0, 0), (0.5, 1), anchor_max=(1, 1))], [
            node("topPar", [stretch()], [top]),
        ]),
    ])


# ---- the claw heads ----

HEAD_CELL = (240, 290)


def head_item():
    p = "tw/bg/listHead/item/"
    return node("item", [rect((0.5, 0.5), HEAD_CELL),
                         {"type": "DollHeadListItem", "icon": p + "icon", "selected": p + "selected",
                          "lockGo": p + "lockGo", "itemIcon": p + "lockGo/price/itemIcon",
                          "txtCount": p + "lockGo/price/txtCount"}], [
        node("bg", [stretch(), image("panel_inner", sliced=True)]),
        node("icon", [rect((0.5, 0.5), (170, 170), (0, 34)), image(raycast=False, aspect=True)]),
        node("selected", [stretch()], [
            node("ring", sprite(M + "ring", (206, 206), (0, 34))),
            node("check", [rect((1, 1), (70, 70), (-26, -26)), image("check", raycast=False, aspect=True)]),
        ], active=False),
        node("lockGo", [stretch()], [
            node("veil", sprite("btn_round_purple", (176, 176), (0, 34), color=[0.25, 0.15, 0.4, 0.45])),
            node("lock", [rect((0.5, 0.5), (84, 84), (0, 34)), image("lock", raycast=False, aspect=True)]),
            node("price", [rect((0.5, 0), (200, 64), (0, 40))], [
                node("itemIcon", [rect((0.5, 0.5), (60, 60), (-46, 0)), image(raycast=False, aspect=True),
                                  {"type": "AutoIconSizeComponentOG", "img": p + "lockGo/price/itemIcon"}]),
                node("txtCount", [rect((0.5, 0.5), (110, 60), (34, 0)), dict(text(40, INK, "MiddleLeft"),
                                                                          text="x0")]),
            ]),
        ], active=False),
    ])


def dollheadselectwindow():
    content = node("content", [rect((0.5, 0.5), (3 * HEAD_CELL[0] + 2 * 30, 2 * HEAD_CELL[1] + 30)),
                               {"type": "GridLayoutGroup", "cellSize": list(HEAD_CELL), "spacing": [30, 30],
                                "constraint": "FixedColumnCount", "constraintCount": 3,
                                "childAlignment": "UpperCenter"}])
    lst = node("listHead", [rect((0.5, 0.5), (780, 610), (0, -50)), {"type": "ZinListView",
                                                                     "autoAddContentSizeFitter": False}],
               [content, head_item()])
    return node("dollheadselectwindow", [stretch(), image(color=DIM)], [
        node("tw", [rect((0.5, 0.5), (900, 880)),
                    {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                     "easeType": "BackOut"}], [
            node("bg", [stretch(), image("panel", sliced=True)], [
                node("title", [rect((0.5, 1), (700, 90), (0, -70))] + label("选择爪子头像", 50)),
                lst,
                round_button("btnClose", (1, 1), (-40, -40), "btn_round_red", "icon_close", 104),
            ]),
        ]),
    ])


LAYOUTS = {"catchdollwindow": catchdollwindow, "dollcollectionwindow": dollcollectionwindow,
           "dollheadselectwindow": dollheadselectwindow, "clawmachine/mechine1": mechine1}
LAYOUTS.update({"clawmachine/egg%d" % n: (lambda n=n: egg(n)) for n in range(1, 5)})


def main(argv):
    return write_layouts(LAYOUTS, argv, __doc__, "make_claw_layouts")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

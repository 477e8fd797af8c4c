#!/usr/bin/env python3
"""Writes the math games' layouts into content/ (or --out DIR): the host panel "othergamepanel", the result
panel "calothergameoverpanel" and the game layouts "gameWeight", "gameSort", "gameCube", "gameMulNums" and
"gameFind". They are landscape screens of about 1080 x 608 UI units; a game layout fills the host's gamePar
under the host's top bar (about 110 units). Texts are localisation keys. Running it again gives the same files.
  tools/make_math_layouts.py [--out DIR]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_layouts import (CREAM, DIM, INK, WHITE, button, image, label, node, rect, round_button,  # noqa: E402
                          stretch, text, write_layouts)

MATH = "UI/math/"
SKY = "#CDEBFF"
# The things of the weight game, in id order.
# Their own small sheet: the shared picture sheets are 4096 pixels square, a long decode for twelve pictures.
THINGS = ["UI/weightThings/" + name for name in (
    "apple", "banana", "watermelon", "pineapple", "strawberry", "cherries", "carrot", "soccer_ball", "teddy_bear",
    "cake", "book", "gift")]
CUBES = [MATH + "cube_" + c for c in ("blue", "green", "yellow", "red", "purple")]
BALLOON_COLORS = ["#FF6F6F", "#5BB8FF", "#7ED957", "#FFB13D", "#B38CFF", "#FF8FC8"]


def outlined(size, color=WHITE, align="MiddleCenter"):
    return [text(size, color, align), {"type": "Outline", "effectColor": INK, "effectDistance": [2, -2]}]


# ---- host and result panels ----

def othergamepanel():
    bar = "timeScore/cutdown"
    cutdown = node("cutdown", [rect((0.5, 1), (420, 46), (0, -56)),
                               {"type": "CutDownBar", "bar": bar + "/slider", "txt": bar + "/txt"}], [
        node("slider", [stretch(), {"type": "Slider", "fillRect": bar + "/slider/fill", "interactable": False}], [
            node("bg", [stretch(), image("bar_bg", sliced=True, raycast=False)]),
            node("fill", [stretch(), image("bar_fill", "#7ED957", sliced=True, raycast=False)]),
        ]),
        node("txt", [stretch(), text(30, INK)]),
    ])
    score = node("score", [rect((0.5, 1), (300, 90), (0, -56))] + outlined(68))
    se = "top/topPar/btn_se"
    top_par = node("topPar", [rect((0.5, 1), (1080, 110), (0, -55))], [
        node("left", [rect((0, 0.5), (100, 100), (66, 0))], [
            round_button("btnClose", (0.5, 0.5), (0, 0), "btn_round_red", "icon_back", 92),
        ]),
        node("btn_se", [rect((1, 0.5), (92, 92), (-66, 0)), image("btn_round_blue"), {"type": "ZinClickComponentOG"},
                        {"type": "SeBtnOG", "btnSe": se, "noSe": se + "/noSe"}], [
            node("icon", [rect((0.5, 0.5), (52, 52)), image("icon_sound", raycast=False, aspect=True)]),
            node("noSe", [rect((0.5, 0.5), (52, 52)), image("icon_sound_off", raycast=False, aspect=True)],
                 active=False),
        ]),
        # The help button does nothing, so it stays hidden.
        node("btnHelp", [rect((1, 0.5), (92, 92), (-176, 0)), image("btn_round_yellow"),
                         {"type": "ZinClickComponentOG"}], active=False),
        node("best", [rect((0, 0.5), (200, 74), (250, 0)), image("tip_pill", sliced=True, raycast=False)], [
            node("icon", [rect((0, 0.5), (56, 56), (40, 2)), image(MATH + "trophy", raycast=False, aspect=True)]),
            node("bestTxt", [rect((0.5, 0.5), (110, 60), (22, 0)), dict(text(38, WHITE), text="0")]),
        ]),
    ])
    return node("othergamepanel", [stretch(), image(color=SKY), {"type": "ZinPanel"}], [
        node("gamePar", [stretch()]),
        node("timeScore", [stretch()], [cutdown, score]),
        node("top", [stretch()], [top_par]),
    ])


def result_row(name, key, y, value_name):
    return node(name, [rect((0.5, 1), (440, 62), (0, y))], [
        node("bg", [stretch(), image("panel_inner", sliced=True, raycast=False)]),
        node("label", [rect((0, 0.5), (200, 56), (124, 0))] + label(key, 34, INK, "MiddleLeft")),
        node(value_name, [rect((1, 0.5), (200, 56), (-120, 0)), dict(text(40, INK, "MiddleRight"), text="0")]),
    ])


def calothergameoverpanel():
    pieces = [node("p%d" % i, [rect((0.5, 0.5), size), image(sprite, color, raycast=False)], active=False)
              for i, (sprite, size, color) in enumerate([
                  ("UI/effects/confetti", (26, 38), "#FF6F6F"), ("UI/effects/confetti", (26, 38), "#5BB8FF"),
                  ("UI/common/star_full", (40, 40), None), ("UI/effects/confetti", (26, 38), "#7ED957")])]
    eff = node("eff", [rect((0.5, 0.5), (10, 10), (0, 150)),
                       {"type": "LanchParticalOG", "effs": ["eff/p%d" % i for i in range(4)], "effCount": 36,
                        "speeds": [9, 15], "rotations": [-55, 55], "radius": [10, 40], "lifeTime": 2.2, "g": 16,
                        "lanchTime": 0.01}], pieces)
    ver = node("ver", [rect((0.5, 0.5), (520, 300), (0, 22))], [
        node("title", [rect((0.5, 1), (500, 40), (0, -4)), text(30, INK)]),
        node("titleHard", [rect((0.5, 1), (500, 56), (0, -26)), text(40, INK)]),
        result_row("score", "得分", -84, "score"),
        result_row("best", "最佳", -150, "best"),
        result_row("time", "用时", -216, "txtTime"),
    ])
    top = node("top", [rect((0.5, 0.5), (620, 470), (0, -24)), image("panel", sliced=True)], [
        node("Image", [rect((0.5, 1), (480, 100), (0, 0)), image("btn_yellow", sliced=True, raycast=False)], [
            node("title", [stretch(10)] + outlined(50)),
        ]),
        ver,
        button("btnReplay", (-140, -166), (250, 96), "btn_green", "再玩一次", 34),
        button("btnHome", (140, -166), (250, 96), "btn_blue", "回到大厅", 34),
    ])
    return node("calothergameoverpanel", [stretch(), image(color=DIM)], [top, eff])


# ---- the game layouts ----

def game_layout(name, view):
    """A game layout's root: CalGameWrap names the view on its child "game"."""
    return node(name, [stretch(), {"type": "CalGameWrap", "gameUI1": "game"}], [view])


def ask_cell(list_path, kind, size, extra, body):
    """The answer cell template of a view's answer list: the list item holds the button, a child, so the
    button's own click is the one a tap reaches."""
    cell = list_path + "/ask"
    p = cell + "/btn"
    com = {"type": kind, "right": p + "/right", "wrong": p + "/wrong", "btn": p, "cdGo": p + "/cd",
           "cdBar": p + "/cd/fill", "cd": p + "/cd"}
    com.update(extra(p))
    return node("ask", [rect((0.5, 0.5), size), {"type": "AskBtnItem", "btn": p}], [
        node("btn", [stretch(), image("btn_blue", sliced=True), {"type": "ZinClickComponentOG"}, com], body + [
            node("cd", [rect((0, 0), (-40, 14), (0, 16), anchor_max=(1, 0)), {"type": "CutDown"}], [
                node("bg", [stretch(), image(color=[0, 0, 0, 0.25], raycast=False)]),
                node("fill", [stretch(), dict(image(color=CREAM, raycast=False), imageType="Filled",
                                              fillMethod="Horizontal", fillOrigin=0)]),
            ], active=False),
            node("right", [rect((1, 1), (64, 64), (-10, -10)), image("check", raycast=False, aspect=True)],
                 active=False),
            node("wrong", [rect((1, 1), (64, 64), (-10, -10)), image("cross", raycast=False, aspect=True)],
                 active=False),
        ]),
    ])


def text_cell(list_path, size, font=56):
    return ask_cell(list_path, "AskBtnInt", size, lambda p: {"answer": p + "/txt"},
                    [node("txt", [stretch(8)] + outlined(font))])


def icon_cell(list_path, size):
    body = [
        node("face", [rect((0.5, 0.5), (size[0] - 34, size[1] - 34), (0, 4)),
                      image("page_dot", CREAM, raycast=False)]),
        node("icon", [rect((0.5, 0.5), (size[0] - 50, size[1] - 50), (0, 4)), image(raycast=False, aspect=True)]),
        node("errTime", [rect((0, 0), (90, 50), (48, 28))] + outlined(36)),
    ]
    return ask_cell(list_path, "AskBtnIcon", size,
                    lambda p: {"icon": p + "/icon", "errTime": p + "/errTime"}, body)


def answer_list(path, pos, area, cell, columns, spacing, template):
    name = path.rsplit("/", 1)[-1]
    return node(name, [rect((0.5, 0.5), area, pos),
                       {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
                        "constraint": "FixedColumnCount", "constraintCount": columns,
                        "childAlignment": "MiddleCenter"},
                       {"type": "ListView", "grid": path, "itemSources": path + "/ask"}], [template])


def question_text(key, pos, size=(900, 60), font=38):
    return node("title", [rect((0.5, 0.5), size, pos)] + label(key, font, INK))


def text_game(name, kind, key, font):
    """The mixed-operation and pattern layouts: the question text, a hint above it, four text answers."""
    lst = answer_list("game/answers", (0, -168), (1000, 150), (220, 128), 4, (30, 0),
                      text_cell("game/answers", (220, 128)))
    view = node("game", [stretch(), {"type": kind, "listAskBtn": "game/answers", "isPianoSe": True,
                                     "quesion": "game/board/quesion"}], [
        question_text(key, (0, 158)),
        node("board", [rect((0.5, 0.5), (940, 220), (0, 14)), image("panel", sliced=True, raycast=False)], [
            node("quesion", [stretch(16)] + [dict(text(font, INK), text="")]),
        ]),
        lst,
    ])
    return game_layout(name, view)


def gameMulNums():
    return text_game("gameMulNums", "MulCalGameUI", "算一算，等于几？", 120)


def gameFind():
    return text_game("gameFind", "FindGameUI", "找规律，填一填", 76)


def gameCube():
    lst = answer_list("game/answers", (262, -62), (450, 420), (200, 130), 2, (22, 18),
                      text_cell("game/answers", (200, 130), 52))
    src = node("cube", [rect((0.5, 0.5), (100, 106)), image(CUBES[0], raycast=False)])
    view = node("game", [stretch(), {
        "type": "CalCubeGameUI", "listAskBtn": "game/answers", "isPianoSe": True, "srces": CUBES,
        "src": "game/templates/cube", "cubeParent": "game/pile", "ansWH4": [200, 130], "ansWH6": [200, 118],
        "ansWH8": [190, 90], "gg": "game/answers", "FanXuCube": False, "xOffset": 50, "yoffset": 25,
        "zoffset": 56, "scaleCountMax": [1.0, 1.0, 1.0, 0.92, 0.82, 0.74, 0.7]}], [
        node("templates", [rect((0.5, 0.5), (0, 0))], [src]),
        node("floor", [rect((0.5, 0.5), (560, 420), (-250, -40)), image("panel_inner", sliced=True, raycast=False)]),
        node("pile", [rect((0.5, 0.5), (0, 0), (-250, -20))]),
        question_text("一共有几个方块？", (262, 172), (520, 56), 30),
        lst,
    ])
    return game_layout("gameCube", view)


# ---- weight ----

def pan_variant(path, count):
    """The things of one pan for count things: side by side, the third on top."""
    spots = {1: [(0, 0, 74)], 2: [(-34, -6, 62), (34, -6, 62)], 3: [(-34, -12, 58), (34, -12, 58), (0, 42, 58)]}
    fields = ["icon", "icon2", "icon3"]
    com = {"type": "BalanceThing"}
    children = []
    for k, (x, y, s) in enumerate(spots[count]):
        com[fields[k]] = path + "/things%d/" % count + fields[k]
        children.append(node(fields[k], [rect((0.5, 0.5), (s, s), (x, y)), image(raycast=False, aspect=True)]))
    return node("things%d" % count, [rect((0.5, 0.5), (150, 120)), com], children, active=False)


def balance_template(path):
    beam = path + "/beam"
    pans = {}
    for side, x in (("left", -188), ("right", 188)):
        pan = beam + "/" + side + "/pan"
        pans[side] = node(side, [rect((0.5, 0.5), (0, 0), (x, 0))], [
            node("pan", [rect((0.5, 0.5), (180, 150), (0, 0), pivot=(0.5, 1)),
                         {"type": "LockRotation", "rotation": [0, 0, 0]}], [
                node("img", [rect((0.5, 0.5), (180, 150)), image(MATH + "balance_pan", raycast=False)]),
            ] + [pan_variant(pan, n) for n in (1, 2, 3)]),
        ])
    com = {"type": "BalanceWrap", "balance": beam,
           "thing1s": [beam + "/left/pan/things%d" % n for n in (1, 2, 3)],
           "thing2s": [beam + "/right/pan/things%d" % n for n in (1, 2, 3)]}
    return node("balance", [rect((0.5, 0.5), (560, 300)), com], [
        node("stand", [rect((0.5, 0.5), (150, 206), (0, -24)), image(MATH + "balance_stand", raycast=False)]),
        node("beam", [rect((0.5, 0.5), (400, 32), (0, 58)),
                      {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 12], "duration": 0.8,
                       "easeType": "EaseOut"},
                      {"type": "BalanceComponent", "ganTw": beam, "zRot": 12, "leftAnchor": beam + "/left",
                       "rightAnchor": beam + "/right"}], [
            node("img", [stretch(), image(MATH + "balance_beam", raycast=False)]),
            pans["left"], pans["right"],
        ]),
    ], active=False)


def gameWeight():
    lst = answer_list("game/answers", (0, -222), (720, 136), (136, 136), 4, (36, 0),
                      icon_cell("game/answers", (136, 136)))
    view = node("game", [stretch(), {
        "type": "WeightGameUI", "listAskBtn": "game/answers", "isPianoSe": False,
        "balancePar": "game/balances", "balanceSrc": "game/templates/balance",
        "posOne": [0, 40, 0], "posTwo": [[-255, 40, 0], [255, 40, 0]],
        "posThree": [[-345, 40, 0], [0, 40, 0], [345, 40, 0]], "scales": [1.0, 0.84, 0.6], "icons": THINGS}], [
        node("templates", [rect((0.5, 0.5), (0, 0))], [balance_template("game/templates/balance")]),
        node("balances", [rect((0.5, 0.5), (0, 0))]),
        question_text("哪个最重？", (0, -128), (700, 56), 38),
        lst,
    ])
    return game_layout("gameWeight", view)


# ---- sorting ----

# Start positions inside the play area, per set (for 3 to 6 balloons), each a list of groups.
SORT_POSES = {
    3: [[(-300, 20), (0, -150), (300, 20)], [(-260, -150), (0, 40), (260, -150)]],
    4: [[(-340, 30), (-115, -150), (115, 30), (340, -150)], [(-300, -150), (-300, 40), (300, 40), (300, -150)]],
    5: [[(-380, 40), (-190, -150), (0, 40), (190, -150), (380, 40)],
        [(-380, -150), (-190, 40), (0, -150), (190, 40), (380, -150)]],
    6: [[(-370, 40), (-125, 40), (125, 40), (370, 40), (-250, -150), (250, -150)],
        [(-370, -150), (-125, -150), (125, -150), (370, -150), (-250, 40), (250, 40)]],
}


def fraction_label(path):
    return node("num", [rect((0.5, 0.5), (150, 150)),
                        {"type": "FenShuComponent", "txtZhengShu": path + "/goNum/txt", "goNum": path + "/goNum",
                         "line69": path + "/goNum/line69", "txtZhengShuF": path + "/goFenShu/whole",
                         "txtFenZi": path + "/goFenShu/fenzi", "txtFenMu": path + "/goFenShu/fenmu",
                         "goFenShu": path + "/goFenShu"}], [
        node("goNum", [stretch()], [
            node("txt", [rect((0.5, 0.5), (150, 80), (0, 4))] + outlined(60)),
            node("line69", [rect((0.5, 0.5), (40, 6), (0, -34)), image(color=WHITE, raycast=False)], active=False),
        ]),
        node("goFenShu", [stretch()], [
            node("whole", [rect((0.5, 0.5), (60, 70), (-44, 0))] + outlined(52)),
            node("fenzi", [rect((0.5, 0.5), (70, 54), (8, 30))] + outlined(44)),
            node("bar", [rect((0.5, 0.5), (50, 6), (8, 0)), image(color=WHITE, raycast=False)]),
            node("fenmu", [rect((0.5, 0.5), (70, 54), (8, -30))] + outlined(44)),
        ], active=False),
    ])


def balloon_template(path):
    ball = path + "/ball"
    com = {"type": "Balloon", "ballIcon": ball + "/tf/pic/img", "numFenShu": ball + "/num", "tf": ball + "/tf",
           "twShow": ball, "twCollition": ball + "/tf", "rotSpeedMax": 0.5, "speedZone": [1.2, 2.4],
           "radiusZone": [64, 78], "ballTf": ball + "/tf/pic", "btn": ball, "ball": ball, "bombEff": path + "/bomb",
           "se": "se/pop"}
    return node("ball", [rect((0.5, 0.5), (0, 0)), com], [
        node("ball", [rect((0.5, 0.5), (150, 150)), {"type": "ZinClickComponentOG", "hasDownScale": False},
                      {"type": "ZinTweenScale", "from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.3,
                       "easeType": "BackOut"}], [
            node("tf", [rect((0.5, 0.5), (0, 0)),
                        {"type": "ZinTweenScale", "from": [1.14, 0.88, 1], "to": [1, 1, 1], "duration": 0.18,
                         "easeType": "EaseOut"}], [
                # 512 across at scale 1, so the picture's radius is the balloon's.
                node("pic", [rect((0.5, 0.5), (512, 512))], [
                    node("img", [stretch(), image(MATH + "balloon", aspect=True)]),
                ]),
            ]),
            fraction_label(ball + "/num"),
        ]),
        node("bomb", [rect((0.5, 0.5), (190, 190)),
                      {"type": "ZinTweenScale", "from": [0.4, 0.4, 1], "to": [1.3, 1.3, 1], "duration": 0.35,
                       "easeType": "EaseOut"},
                      {"type": "ZinTweenAlpha", "from": 1, "to": 0, "duration": 0.35},
                      {"type": "BalloonBomb", "tc": path + "/bomb", "ts": path + "/bomb", "img": path + "/bomb/img"}], [
            node("img", [stretch(), image(MATH + "balloon_burst", raycast=False)]),
        ], active=False),
    ])


def gameSort():
    area = "game/area"
    sets = {}
    for n, groups in SORT_POSES.items():
        sets[n] = [node("poses%d_%d" % (n, g), [rect((0.5, 0.5), (0, 0))], [
            node("p%d" % i, [rect((0.5, 0.5), (0, 0), (x, y))]) for i, (x, y) in enumerate(group)])
            for g, group in enumerate(groups)]
    err = "game/errGo"
    view = node("game", [stretch(), {
        "type": "SortGameUI", "colors": BALLOON_COLORS, "lt": area + "/lt", "rb": area + "/rb",
        "ballPar": area + "/balls", "ballSrc": "game/templates/ball", "errCd": err + "/cd", "errGo": err,
        "posesTf3": [area + "/poses/poses3_%d" % g for g in range(len(SORT_POSES[3]))],
        "posesTf4": [area + "/poses/poses4_%d" % g for g in range(len(SORT_POSES[4]))],
        "posesTf5": [area + "/poses/poses5_%d" % g for g in range(len(SORT_POSES[5]))],
        "posesTf6": [area + "/poses/poses6_%d" % g for g in range(len(SORT_POSES[6]))]}], [
        node("templates", [rect((0.5, 0.5), (0, 0))], [balloon_template("game/templates/ball")]),
        node("area", [rect((0.5, 0.5), (0, 0), (0, -30))], [
            node("lt", [rect((0.5, 0.5), (0, 0), (-510, 200))]),
            node("rb", [rect((0.5, 0.5), (0, 0), (510, -232))]),
            node("poses", [rect((0.5, 0.5), (0, 0))], sets[3] + sets[4] + sets[5] + sets[6]),
            node("balls", [rect((0.5, 0.5), (0, 0))]),
        ]),
        question_text("从小到大点气球", (0, -274), (900, 44), 32),
        node("errGo", [rect((0.5, 1), (420, 80), (0, -150)), image("tip_pill", "#FF6F6F", sliced=True, raycast=False)], [
            node("icon", [rect((0, 0.5), (56, 56), (44, 0)), image("cross", raycast=False, aspect=True)]),
            node("txt", [rect((0.5, 0.5), (260, 60), (0, 0))] + label("顺序不对", 34, WHITE)),
            node("cd", [rect((1, 0.5), (70, 60), (-44, 0)), {"type": "CutDownBar", "txt": err + "/cd/txt"}], [
                node("txt", [stretch(), text(36, WHITE)]),
            ]),
        ], active=False),
    ])
    return game_layout("gameSort", view)


LAYOUTS = {"othergamepanel": othergamepanel, "calothergameoverpanel": calothergameoverpanel,
           "gameWeight": gameWeight, "gameSort": gameSort, "gameCube": gameCube, "gameMulNums": gameMulNums,
           "gameFind": gameFind}


def main(argv):
    return write_layouts(LAYOUTS, argv, __doc__, "make_math_layouts")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

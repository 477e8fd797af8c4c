#!/usr/bin/env python3
"""Writes the picture puzzles' window layouts into content/ (or --out DIR): "sudokuwindow" and
"schultcubewindow". Landscape screens of about 1080 x 608 UI units; texts are localisation keys or set by the
game; pictures from the packaged sheets. Running it again gives the same files.
  tools/make_puzzle_layouts.py [--out DIR]"""

import json
import os
import sys

from make_layouts import CREAM, INK, WHITE, image, label, node, rect, stretch, text, icon_fitter, round_button

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKY = "#D9F0FF"
CLEAR = [1, 1, 1, 0]
# Stars stay lit while this share of the time is left.
STAR_RATES = [0.0, 0.3, 0.7]


def game_window(name, children, color=SKY):
    """A game window's root: the whole screen in its own colour; the driver slides it."""
    return node(name, [stretch(), image(color=color), {"type": "ZinPanel"}], children)


def clickable(name, components, children=None, active=True):
    return node(name, components + [{"type": "ZinClickComponentOG"}], children, active)


def top_buttons(prefix, guide=True, extra=None):
    """Close at the top left; sound (and the guide) at the top right. prefix is the path of the bar."""
    children = [
        round_button("btnCloseR", (0, 1), (64, -52), "btn_round_red", "icon_back", 88),
        node("btn_se", [rect((1, 1), (88, 88), (-64, -52)), image("btn_round_blue"),
                        {"type": "SeBtnOG", "noSe": prefix + "/btn_se/no", "btnSe": prefix + "/btn_se"},
                        {"type": "ZinClickComponentOG"}], [
            node("icon", [rect((0.5, 0.5), (48, 48)), image("icon_sound", raycast=False, aspect=True)]),
            node("no", [rect((0.5, 0.5), (48, 48)), image("icon_sound_off", raycast=False, aspect=True)],
                 active=False),
        ]),
    ]
    if guide:
        children.append(clickable("btnGuide", [rect((1, 1), (88, 88), (-168, -52)), image("btn_round_yellow")], [
            node("txt", [rect((0.5, 0.5), (60, 60)), dict(text(52, WHITE), text="?")]),
        ]))
    return children + (extra or [])


def countdown(path, width=300):
    """The countdown bar with its row of stars; both on one object, as the games bind them."""
    stars = []
    for i, rate in enumerate(STAR_RATES):
        star = path + "/stars/star%d" % i
        stars.append(node("star%d" % i, [rect((0.5, 0.5), (40, 40), (-48 + 48 * i, 0)),
                                         image("star_empty", raycast=False),
                                         {"type": "GameStarOG", "light": star + "/light", "openValueRate": rate}], [
            node("light", [stretch(), image("star_full", raycast=False)], active=False),
        ]))
    return node(path.rsplit("/", 1)[-1], [
        rect((0.5, 0.5), (width + 160, 60), (0, 0)),
        {"type": "CutDownBar", "bar": path + "/bar", "txt": path + "/bar/time"},
        {"type": "GameStarListOG", "stars": [path + "/stars/star%d" % i for i in range(3)]}], [
        node("bar", [rect((0, 0.5), (width, 34), (width / 2, 0)),
                     {"type": "Slider", "fillRect": path + "/bar/fill", "interactable": False}], [
            node("bg", [stretch(), image("bar_bg", sliced=True, raycast=False)]),
            node("fill", [stretch(), image("bar_fill", "#7ED957", sliced=True, raycast=False)]),
            node("time", [rect((0.5, 0.5), (120, 40)), dict(text(28, INK), text="")]),
        ]),
        node("stars", [rect((1, 0.5), (150, 50), (-75, 0))], stars),
    ])


def grid_list(path, item, size, cell, columns, spacing=6, pos=(0, 0), anchor=(0.5, 0.5), extra=None,
              frame=None):
    """A ListView over a grid of items; item is the template node (hidden by the list)."""
    grid = node("grid", [stretch(), {"type": "GridLayoutGroup", "cellSize": list(cell),
                                     "spacing": [spacing, spacing], "constraint": "FixedColumnCount",
                                     "constraintCount": columns, "childAlignment": "MiddleCenter"}], [item])
    comps = [rect(anchor, size, pos)]
    if frame:
        comps.append(image(frame, sliced=True, raycast=False))
    comps += (extra or []) + [{"type": "ListView", "grid": path + "/grid", "itemParent": path + "/grid"}]
    return node(path.rsplit("/", 1)[-1], comps, [grid])


# ---- sudoku ----

BOARD = 456
PAD_CELL = 96


def sudoku_cell(path, side):
    pic = path + "/contentGo/icon"
    inner = side * 0.8
    return node("cell", [rect((0, 1), (side, side)), image("panel_inner", sliced=True),
                         {"type": "Button", "transition": "None"},
                         {"type": "SudokuElementItem", "contentGo": path + "/contentGo", "icon": pic,
                          "txt": path + "/contentGo/txt", "txt_token": path + "/contentGo/txt_token",
                          "beActive": path + "/beActive", "light": path + "/light",
                          "lightSameNumber": path + "/lightSameNumber", "error": path + "/error",
                          "error2": path + "/error2", "flash": path},
                         {"type": "SudokuEleFlashComponent", "light": path + "/flash", "flashTime": 0.25}], [
        node("beActive", [stretch(4), image(color=[0.36, 0.72, 1, 0.18], raycast=False)], active=False),
        node("lightSameNumber", [stretch(4), image(color=[0.49, 0.85, 0.34, 0.35], raycast=False)], active=False),
        node("light", [stretch(2), image(color=[1, 0.85, 0.3, 0.55], raycast=False)], active=False),
        node("error", [stretch(4), image(color=[1, 0.44, 0.44, 0.35], raycast=False)], active=False),
        node("contentGo", [stretch()], [
            node("icon", [rect((0.5, 0.5), (inner, inner)), {"type": "AutoIconSizeComponentOG", "selfRtf": pic,
                                                             "img": pic + "/img", "rtfImg": pic + "/img"}], [
                node("img", [rect((0.5, 0.5), (inner, inner)), image(raycast=False, aspect=True)]),
            ]),
            node("txt", [stretch(), text(int(side * 0.5))], active=False),
            node("txt_token", [stretch(), text(int(side * 0.3))], active=False),
        ], active=False),
        node("error2", [rect((1, 0), (side * 0.3, side * 0.3), (-side * 0.17, side * 0.17)),
                        image("cross", raycast=False, aspect=True)], active=False),
        node("flash", [stretch(), image(color=[1, 1, 0.6, 0.7], raycast=False)], active=False),
    ])


def box_lines(name, n, box_w, box_h):
    """The size overlay: thick lines between the boxes (none inside a board that is one box)."""
    cell = BOARD / n
    lines = []
    if box_w < n:
        for i in range(box_w, n, box_w):
            lines.append(node("v%d" % i, [rect((0.5, 0.5), (6, BOARD), (-BOARD / 2 + i * cell, 0)),
                                          image(color="#F3C98B", raycast=False)]))
    if box_h < n:
        for i in range(box_h, n, box_h):
            lines.append(node("h%d" % i, [rect((0.5, 0.5), (BOARD, 6), (0, BOARD / 2 - i * cell)),
                                          image(color="#F3C98B", raycast=False)]))
    return node(name, [rect((0.5, 0.5), (BOARD, BOARD), (-120, -40))], lines, active=False)


SIZES = [(3, "three", 3, 3), (4, "four", 2, 2), (5, "five", 5, 5), (6, "six", 3, 2)]


def sudokuwindow():
    boards, overlays, pads = [], [], []
    for n, name, bw, bh in SIZES:
        side = (BOARD - 12) / n
        path = "game/%s/listSudoku" % name
        cell = sudoku_cell(path + "/grid/cell", side)
        boards.append(node(name, [rect((0.5, 0.5), (BOARD + 24, BOARD + 24), (-120, -40)),
                                  image("panel", sliced=True)], [
            grid_list(path, cell, (BOARD, BOARD), (side - 2, side - 2), n, 2),
        ], active=False))
        overlays.append(box_lines("line%d" % n, n, bw, bh))
        for copy in ("", " (1)"):
            lp = "bottom/numbersPanel/listNumbers%d%s" % (n, copy)
            tile_path = lp + "/grid/tile"
            pic = tile_path + "/icon"
            tile = node("tile", [rect((0, 1), (PAD_CELL, PAD_CELL)), image("btn_round_yellow"),
                                 {"type": "GameInputButton", "transition": "None", "hasClickSe": False},
                                 {"type": "GameInputItem", "txt": tile_path + "/txt", "icon": pic},
                                 {"type": "KvTransformPosition"}], [
                node("icon", [rect((0.5, 0.5), (72, 72)), {"type": "AutoIconSizeComponentOG", "selfRtf": pic,
                                                           "img": pic + "/img", "rtfImg": pic + "/img"}], [
                    node("img", [rect((0.5, 0.5), (72, 72)), image(raycast=False, aspect=True)]),
                ]),
                node("txt", [stretch(), text(44)], active=False),
            ])
            extra = [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}] if copy else []
            pads.append(grid_list(lp, tile, (2 * PAD_CELL + 16, 3 * PAD_CELL + 32),
                                  (PAD_CELL, PAD_CELL), 2, 16, extra=extra))
            if not copy:
                pads[-1]["active"] = False
    heart = node("heart", [rect((1, 0.5), (110, 60), (-55, 0))], [
        node("icon", [rect((0, 0.5), (48, 48), (26, 0)), image("pic/objects/heart", raycast=False, aspect=True)]),
        node("txtHeart", [rect((1, 0.5), (56, 50), (-30, 0)), dict(text(36), text="")]),
        node("txtHeartSub", [rect((1, 0.5), (56, 50), (-30, 0)), dict(text(36, "#FF6F6F"), text="-1"),
                             {"type": "ZinTweenPos", "from": [0, 0, 0], "to": [0, 60, 0], "duration": 0.6}],
             active=False),
    ], active=False)
    top_par = node("topPar", [rect((0.5, 1), (620, 90), (0, -52))], [
        node("top", [rect((0.5, 0.5), (620, 70), (0, 0))], [
            node("title", [rect((0, 0.5), (120, 60), (60, 0)), dict(text(40), text="")]),
            heart,
        ]),
        countdown("game/topPar/slider", 240),
    ])
    top_par["children"][1]["components"][0] = rect((0.5, 0.5), (400, 60), (30, 0))
    game = node("game", [stretch()], [top_par] + boards + overlays + [node("tempTF", [rect((0.5, 0.5), (0, 0))])])
    bottom = node("bottom", [stretch()], [
        node("numbersPanel", [rect((0.5, 0.5), (240, 380), (300, -40)), image("panel", sliced=True)], pads),
    ])
    top = node("top", [stretch()], top_buttons("top"))
    top_go = node("topGo", [stretch(), image(color=[0, 0, 0, 0.3])], active=False)
    return game_window("sudokuwindow", [game, bottom, top, top_go])


# ---- Schulte grid ----

# Per table row: board side, cell, spacing, font size, seconds.
SCHULTE_ROWS = [(480, 144, 24, 96, 30), (478, 106, 18, 72, 60), (476, 84, 14, 56, 100), (480, 70, 12, 44, 150)]


def schultcubewindow():
    num_path = "game/nums/grid/num"
    num = node("num", [rect((0, 1), (144, 144)), image("btn_blue", sliced=True), {"type": "Button",
                                                                                  "transition": "None"},
                       {"type": "ListItem"}], [
        node("txt", [stretch(), dict(text(96, WHITE), text="")]),
    ])
    cube = node("cube", [rect((0, 1), (144, 144)), image("panel_inner", sliced=True, raycast=False),
                         {"type": "ListItem"}])
    side = SCHULTE_ROWS[0][0]
    cubes = grid_list("game/cubes", cube, (side + 40, side + 40), (144, 144), 3, 24, pos=(0, -34),
                      frame="panel")
    nums = grid_list("game/nums", num, (side, side), (144, 144), 3, 24, pos=(0, -34))
    game = node("game", [stretch(), {"type": "UISeriableComponent",
                                     "datas": [{"argInts": list(r)} for r in SCHULTE_ROWS]}], [
        node("topPar", [rect((0.5, 1), (620, 90), (0, -52))], [
            node("top", [rect((0.5, 0.5), (620, 70), (0, 0))], [
                node("title", [rect((0, 0.5), (120, 60), (60, 0)), dict(text(40), text="")]),
                node("heart", [rect((1, 0.5), (110, 60), (-55, 0))], [
                    node("txtHeart", [rect((1, 0.5), (56, 50), (-30, 0)), dict(text(36), text="")]),
                    node("txtHeartSub", [rect((1, 0.5), (56, 50), (-30, 0)), dict(text(36), text="")],
                         active=False),
                ], active=False),
            ]),
            countdown("game/topPar/slider", 240),
        ]),
        cubes, nums,
        node("err", [rect((1, 0.5), (160, 160), (-150, -40)), image("btn_round_red", raycast=False),
                     dict(text(80, WHITE), text="")], active=False),
    ])
    game["children"][0]["children"][1]["components"][0] = rect((0.5, 0.5), (400, 60), (30, 0))
    hide = node("btnHideUsed", [rect((0, 0.5), (150, 150), (140, -40)), image("btn_round_green"),
                                {"type": "CommonToggleBtn", "saveKey": "SchultCube_HideUsed",
                                 "no": "top/btnHideUsed/no", "btn": "top/btnHideUsed"},
                                {"type": "ZinClickComponentOG"}], [
        node("icon", [rect((0.5, 0.5), (80, 80)), image("check", raycast=False, aspect=True)]),
        node("no", [rect((0.5, 0.5), (80, 80)), image("cross", raycast=False, aspect=True)], active=False),
        node("txt", [rect((0.5, 0), (260, 50), (0, -30))] + label("隐藏已点", 30)),
    ])
    top = node("top", [stretch()], top_buttons("top", extra=[hide]))
    return game_window("schultcubewindow", [game, top, node("topGo", [stretch()], active=False)])


LAYOUTS = {"sudokuwindow": sudokuwindow, "schultcubewindow": schultcubewindow}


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
    print("make_puzzle_layouts: wrote %d layouts to %s" % (len(LAYOUTS), out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

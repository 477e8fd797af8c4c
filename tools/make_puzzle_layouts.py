#!/usr/bin/env python3
"""Writes the picture puzzles' window layouts into content/ (or --out DIR): "sudokuwindow",
"schultcubewindow", "kidfindgameeasywindow", "kidmemorygamewindow", "kidmatchwindow", "linknumberwindow" and
"draglinewindow". Landscape screens of about 1080 x 608 UI units; texts are localisation keys or set by the
game; pictures from the packaged sheets. Running it again gives the same files.
  tools/make_puzzle_layouts.py [--out DIR]"""

import sys

from make_layouts import INK, WHITE, icon_fitter, image, label, node, rect, round_button, stretch, text, write_layouts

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
    # Cells and their marks are opaque fills: on the software renderer a fill is cheap and a scaled, blended
    # sprite is not, and a 6 x 6 board draws 36 of them every frame it flashes.
    return node("cell", [rect((0, 1), (side, side)), image(color="#FFF7E8"),
                         {"type": "Button", "transition": "None"},
                         {"type": "SudokuElementItem", "contentGo": path + "/contentGo", "icon": pic,
                          "txt": path + "/contentGo/txt", "txt_token": path + "/contentGo/txt_token",
                          "beActive": path + "/beActive", "light": path + "/light",
                          "lightSameNumber": path + "/lightSameNumber", "error": path + "/error",
                          "error2": path + "/error2", "flash": path},
                         {"type": "SudokuEleFlashComponent", "light": path + "/flash", "flashTime": 0.25}], [
        # The marks lie under the picture.
        node("beActive", [stretch(4), image(color="#E3F1FF", raycast=False)], active=False),
        node("lightSameNumber", [stretch(4), image(color="#D8F5C8", raycast=False)], active=False),
        node("light", [stretch(4), image(color="#FFE08A", raycast=False)], active=False),
        node("error", [stretch(4), image(color="#FFC9C9", raycast=False)], active=False),
        node("flash", [stretch(4), image(color="#FFF3A0", raycast=False)], active=False),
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
        # The board's frame: two opaque fills (see the cells).
        boards.append(node(name, [rect((0.5, 0.5), (BOARD + 24, BOARD + 24), (-120, -40)), image(color="#F3C98B")], [
            node("inner", [stretch(6), image(color="#FFF3DC", raycast=False)]),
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
        node("numbersPanel", [rect((0.5, 0.5), (240, 380), (300, -40)), image(color="#F3C98B")],
             [node("inner", [stretch(6), image(color="#FFF7E8", raycast=False)])] + pads),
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


# ---- the card games: find the pairs, memory, picture match, drag-to-match ----

def bar_top(prefix="top", slider_parent="topLeftP (1)", se=True):
    """The top bar of the card games: close, the countdown with its stars, and the sound switch."""
    path = prefix + "/" + slider_parent + "/slider"
    buttons = top_buttons(prefix, guide=False)
    if not se:
        buttons = buttons[:1]
    return node(prefix.rsplit("/", 1)[-1], [stretch()], buttons + [
        node(slider_parent, [rect((0.5, 1), (480, 80), (0, -52))], [countdown(path, 260)]),
    ])


def backdrop():
    """The picture switcher behind the board (not driven by the game). It draws nothing of its own: the
    window's root is the background, and a second screen-sized layer costs a frame dearly in software."""
    return node("bg (1)", [stretch()], [
        node("bg", [rect((0.5, 0.5), (0, 0)), image(color=CLEAR, raycast=False), {"type": "ImageChangerOG"}]),
    ])


def blocker():
    """Covers the board while the game waits; it takes every touch."""
    return node("Image", [stretch(), image(color=CLEAR)], active=False)


PAIR_LISTS = [("list2_3", 2, 3, 176), ("list3_4", 3, 4, 132), ("list4_5", 4, 5, 104), ("list5_6", 5, 6, 86)]


def pic_card(path, side, face_down):
    """A picture card; face down it flips open (Tween), face up it lights a highlight (ShowLight)."""
    body = path + "/body"
    face = body + "/forward/icon"
    # Face up, the back would never show; the faces take the taps (an invisible layer would still be drawn).
    back = [node("back", [stretch(), image("btn_purple")], [
        node("star", [rect((0.5, 0.5), (side * 0.4, side * 0.4)), image("star_full", [1, 1, 1, 0.6], raycast=False,
                                                                         aspect=True)]),
    ])] if face_down else []
    return node("card", [rect((0, 1), (side, side)), {"type": "Button", "transition": "None"},
                         {"type": "PicListItem", "selectType": "Tween" if face_down else "ShowLight",
                          "tw": body, "tw2": path, "BeselectedTexture": face, "forward": body + "/forward",
                          "highLight": body + "/highLight", "eAni": path},
                         {"type": "ZinTweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.3,
                          "easeType": "BackOut"},
                         {"type": "ListItemErrorAni", "tw": body}], [
        node("body", [stretch(), {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0, 1, 1], "duration": 0.2},
                      {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 12], "duration": 0.12}], back + [
            node("highLight", [stretch(-4), image(color=[1, 0.85, 0.3, 0.9], raycast=False)], active=False),
            node("forward", [stretch(), image("panel_inner")], [
                icon_fitter(face, (side * 0.78, side * 0.78)),
            ], active=not face_down),
        ]),
    ])


def pairs_window(name, lists, face_down):
    boards = []
    for list_name, rows, cols, side in lists:
        path = "games/" + list_name
        lst = grid_list(path, pic_card(path + "/grid/card", side, face_down), (cols * (side + 10), rows * (side + 10)),
                        (side, side), cols, 10, pos=(0, -44))
        lst["active"] = False
        boards.append(lst)
    games = [stretch()] + ([{"type": "TwGroups", "cd": 0}] if face_down else [])
    return game_window(name, [backdrop(), node("games", games, boards), bar_top(se=False), blocker()])


def kidfindgameeasywindow():
    return pairs_window("kidfindgameeasywindow", PAIR_LISTS, False)


def kidmemorygamewindow():
    return pairs_window("kidmemorygamewindow", PAIR_LISTS[:3], True)


MATCH_LISTS = [("2_2", 170), ("2_3", 136), ("3_4", 100)]
MATCH_AREA = (900, 470)


def match_lists(suffix, side):
    W, H = MATCH_AREA
    drag_path = "games/drag" + suffix
    drop_path = "games/drop" + suffix
    card = drag_path + "/content/card"
    drag_item = node("card", [rect((0, 1), (side, side)), image(color=CLEAR),
                              {"type": "MatchListItem", "dragger": card, "tw": card, "leftGo": card + "/left",
                               "rightGo": card + "/right", "BeselectedTextureL": card + "/left/icon",
                               "BeselectedTextureR": card + "/right/icon"},
                              {"type": "ZinDragComponent"},
                              {"type": "ZinTweenPos", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.25}], [
        node(side_name, [stretch(6)], [icon_fitter(card + "/" + side_name + "/icon", (side * 0.8, side * 0.8))])
        for side_name in ("left", "right")])
    slot = drop_path + "/content/slot"
    drop_item = node("slot", [rect((0, 1), (side, side)), image("panel_inner", raycast=False),
                              {"type": "MatchDropListItem", "dropper": slot}, {"type": "ZinDropComponent"}])

    def lst(path, item):
        return node(path.rsplit("/", 1)[-1], [rect((0.5, 0.5), (W, H), (0, -44)),
                                              {"type": "ZinListView", "item": path + "/content/" + item["name"],
                                               "content": path + "/content", "autoAddContentSizeFitter": False}], [
            node("content", [rect((0, 1), (0, 0), (0, 0), (0, 1))], [item]),
        ], active=False)
    return lst(drop_path, drop_item), lst(drag_path, drag_item)


def kidmatchwindow():
    lists = []
    for suffix, side in MATCH_LISTS:
        lists += list(match_lists(suffix, side))
    return game_window("kidmatchwindow", [backdrop(), node("games", [stretch()], lists), bar_top(), blocker()])


# ---- connect-the-dots ----

DOT_LAYER = (620, 430)


def linknumberwindow():
    game_path = "content/game"
    dot_path = game_path + "/dots/dot"
    dot = node("dot", [rect((0.5, 0.5), (64, 64)), image("btn_round_blue"),
                       {"type": "LinkPoint", "txt": dot_path + "/txt", "sp": dot_path}], [
        node("txt", [rect((0.5, 0.5), (64, 64)), dict(text(30, WHITE), text="")]),
    ])
    line = node("line", [rect((0.5, 0.5), (10, 15), (0, 0), (0, 0.5)), image(color=INK, raycast=False)])
    game = node("game", [rect((0.5, 0.5), DOT_LAYER, (0, -40)),
                         {"type": "LinkPointGame", "source": dot_path, "pointParent": game_path + "/dots",
                          "lineSource": game_path + "/lines/line", "lineParent": game_path + "/lines",
                          "Img": game_path + "/img", "curTarget": game_path + "/target",
                          "curNum": game_path + "/next/txt"}], [
        node("img", [rect((0.5, 0.5), DOT_LAYER), image(raycast=False)]),
        node("lines", [rect((0.5, 0.5), DOT_LAYER)], [line]),
        node("target", [rect((0.5, 0.5), (86, 86)), image("btn_round_yellow", [1, 1, 1, 0.8], raycast=False)]),
        node("dots", [rect((0.5, 0.5), DOT_LAYER)], [dot]),
        node("next", [rect((1, 1), (110, 110), (60, -20)), image("btn_round_green", raycast=False)], [
            node("txt", [stretch(), dict(text(56, WHITE), text="")]),
        ]),
    ])
    arrows = [round_button("btn_left", (0, 0.5), (80, -40), "btn_round_green", "icon_back", 100),
              round_button("btn_right", (1, 0.5), (-80, -40), "btn_round_green", "icon_back", 100)]
    # The right arrow is the back arrow turned round.
    arrows[1]["children"][0]["components"][0]["scale"] = [-1, 1, 1]
    content = node("content", [stretch()], [
        backdrop(),
        node("board", [rect((0.5, 0.5), (DOT_LAYER[0] + 60, DOT_LAYER[1] + 40), (0, -40)),
                       image("panel", sliced=True, raycast=False)]),
        game] + arrows + [bar_top("content/top")])
    return game_window("linknumberwindow", [content])


# ---- drag-to-match ----

DRAG_SIDE = 104
DRAG_ROWS = [150, 38, -74, -186]


def half_list(name, kind, item_fields, side=DRAG_SIDE, alpha=1.0, line=False):
    path = name
    item_path = path + "/content/item"
    comps = [rect((0, 1), (side, side)), image(color=CLEAR), dict({"type": kind}, **item_fields(item_path))]
    children = [node("icon", [rect((0.5, 0.5), (side * 0.86, side * 0.86)),
                              image(color=[1, 1, 1, alpha], raycast=False, aspect=True)])]
    if kind == "HalfDragDragItem":
        comps.append({"type": "ZinDragComponent"})
        children.insert(0, node("card", [stretch(), image("panel_inner", raycast=False)]))
    elif kind == "HalfDragDropItem":
        comps.append({"type": "ZinDropComponent"})
        children.insert(0, node("plate", [stretch(), image("page_dot", [1, 1, 1, 0.5], raycast=False)]))
    if line:
        lp = item_path + "/link"
        children.insert(0, node("link", [rect((0.5, 0.5), (0, 0)),
                                         {"type": "LinkLineComponent", "p1": lp + "/p1", "p2": lp + "/p2",
                                          "img": lp + "/img"}], [
            node("img", [rect((0.5, 0.5), (0, 20), (0, 0), (0, 0.5)), image(color="#FFD84D", raycast=False)]),
            node("p1", [rect((0.5, 0.5), (0, 0))]),
            node("p2", [rect((0.5, 0.5), (0, 0))]),
        ]))
    item = node("item", comps, children)
    return node(name, [stretch(), {"type": "ZinListView", "item": item_path, "content": path + "/content",
                                   "autoAddContentSizeFitter": False}], [
        node("content", [stretch()], [item]),
    ])


def draglinewindow():
    left = ["game/left/p%d" % i for i in range(4)]
    right = ["game/right/p%d" % i for i in range(4)]
    game = node("game", [stretch(), {"type": "HalfDragGame", "dragPlaceholders": left, "dropPlaceholders": right,
                                     "listDragger": "svDrag", "listDropper": "svDrop",
                                     "listDraggerImg": "svDragImg", "listDropperImg": "svDropImg",
                                     "listDragger2": "svDrag2", "listDropper2": "svDrop2",
                                     "listDraggerImg2": "svDragImg2", "listDropperImg2": "svDropImg2"},
                         {"type": "GuideShowTimeOG"}], [
        node("left", [rect((0.5, 0.5), (0, 0), (-250, 0))], [
            node("p%d" % i, [rect((0.5, 0.5), (0, 0), (0, y))]) for i, y in enumerate(DRAG_ROWS)]),
        node("right", [rect((0.5, 0.5), (0, 0), (250, 0))], [
            node("p%d" % i, [rect((0.5, 0.5), (0, 0), (0, y))]) for i, y in enumerate(DRAG_ROWS)]),
    ])

    def img_item(is_drag, is_lr):
        return lambda p: {"icon": p + "/icon", "game": "game", "isDrag": is_drag, "isLR": is_lr}

    def drag_item(is_left):
        return lambda p: {"icon": p + "/icon", "game": "game", "dragger": p, "isLeft": is_left}

    def drop_item(is_right):
        return lambda p: {"icon": p + "/icon", "game": "game", "dropper": p, "isRight": is_right}

    lists = [
        half_list("svDragImg", "ImgItem", img_item(True, True), alpha=0, line=True),
        half_list("svDragImg2", "ImgItem", img_item(True, False), alpha=0, line=True),
        half_list("svDropImg", "ImgItem", img_item(False, True), alpha=0),
        half_list("svDropImg2", "ImgItem", img_item(False, False), alpha=0),
        half_list("svDrop", "HalfDragDropItem", drop_item(True), alpha=0.35),
        half_list("svDrop2", "HalfDragDropItem", drop_item(False), alpha=0.35),
        half_list("svDrag", "HalfDragDragItem", drag_item(True)),
        half_list("svDrag2", "HalfDragDragItem", drag_item(False)),
    ]
    column = [node("panel%d" % i, [rect((0.5, 0.5), (180, 470), (x, -18)), image("panel", sliced=True,
                                                                               raycast=False)])
              for i, x in enumerate((-250, 250))]
    return game_window("draglinewindow", [backdrop()] + column + [game] + lists + [bar_top()])


LAYOUTS = {"sudokuwindow": sudokuwindow, "schultcubewindow": schultcubewindow,
           "kidfindgameeasywindow": kidfindgameeasywindow, "kidmemorygamewindow": kidmemorygamewindow,
           "kidmatchwindow": kidmatchwindow, "linknumberwindow": linknumberwindow,
           "draglinewindow": draglinewindow}


if __name__ == "__main__":
    sys.exit(write_layouts(LAYOUTS, sys.argv[1:], __doc__, "make_puzzle_layouts"))

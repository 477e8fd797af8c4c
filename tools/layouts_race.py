"""The race and grid board games' window layouts, written by tools/make_layouts.py: ludo "ludochesswindow",
snakes and ladders "snakechesswindow" and tic-tac-toe "sharpchesswindow". Landscape screens of about 1080 x 608
UI units: the board in the middle, the seat badges left and right of it, the top buttons. The skin groups of
each game are set on its "skins" object, one entry a seat. The shared helpers come from make_layouts (h)."""

BG = "#E8F7DF"
RED = "#FF6F6F"
GREEN = "#7ED957"
YELLOW = "#FFD84D"
BLUE = "#5BB8FF"
PURPLE = "#B38CFF"
WHITE = "#FFFFFF"
INK = "#6B4226"
CLEAR = [1, 1, 1, 0]
RACE = "pic/race/"
CHESS = "pic/chess/"
# The discs and name fields around the players' heads: a sheet of their own, so the seat window decodes no pieces.
SEAT = "pic/seat/"
RANKS = ["第一名", "第二名", "第三名", "第四名"]
# Badge places around the board, in seat order (ludo's bases: top left, top right, bottom right, bottom left).
# The top ones stand clear of the top buttons, turn marker included; all stay on screen when turned a quarter.
BADGES = [("top", "p1", (-430, 80)), ("top", "p2", (430, 80)), ("bottom", "p3", (430, -180)),
          ("bottom", "p4", (-430, -180))]
DICE = [(-345, 170), (345, 170), (345, -190), (-345, -190)]
BOARD_SCALE = 0.9


def _skin(sp, color, outline, wh=(60, 60), scale=1, offset=(0, 0), width=3):
    return {"sp": RACE + sp, "color": color, "colorOutline": outline, "outLine": width, "wh": list(wh),
            "scale": scale, "offset": list(offset)}


def _top_bar(h, title_key, with_skin=True):
    path = "topMenu/top"
    kids = [
        h.node("title", [h.rect((0.5, 0.5), (500, 70))] + h.label(title_key, 40)),
        h.node("btn_se", [h.rect((0, 0.5), (80, 80), (56, 0)), h.image("icon_sound"), {"type": "ZinClickComponentOG"},
                          {"type": "SeBtnOG", "btnSe": path + "/btn_se", "noSe": path + "/btn_se/off"}], [
            h.node("off", [h.stretch(), h.image("icon_sound_off", raycast=False)], active=False),
        ]),
        h.node("btnGuide", [h.rect((0, 0.5), (80, 80), (150, 0)), h.image("btn_round_yellow"),
                            {"type": "ZinClickComponentOG"}], [
            h.node("icon", [h.rect((0.5, 0.5), (46, 46)), h.image("hint", raycast=False, aspect=True)]),
        ]),
        h.node("btnSkin", [h.rect((1, 0.5), (80, 80), (-150, 0)), h.image("btn_round_purple"),
                           {"type": "ZinClickComponentOG"}], [
            h.node("icon", [h.rect((0.5, 0.5), (46, 46)), h.image(RACE + "mark_star", raycast=False, aspect=True)]),
        ]),
        h.node("btnCloseR", [h.rect((1, 0.5), (80, 80), (-56, 0)), h.image("icon_close"),
                             {"type": "ZinClickComponentOG"}]),
    ]
    return h.node("topMenu", [h.stretch()], [h.node("top", [h.rect((0.5, 1), (1080, 96), (0, -48))], kids)])


def _badge(h, path, pos, ranks=True):
    """A seat badge: head, name, turn marker; on the race boards also a rank label and a miss-a-turn marker."""
    name = path.rsplit("/", 1)[-1]
    kids = [
        h.node("bg", [h.stretch(), h.image("panel_inner", sliced=True)]),
        h.node("disc", [h.rect((0.5, 0.5), (110, 110), (0, 26)), h.image(SEAT + "chess_disc", raycast=False)]),
        h.node("icon", [h.rect((0.5, 0.5), (88, 88), (0, 26)),
                        {"type": "AutoIconSizeComponentOG", "selfRtf": path + "/icon", "img": path + "/icon/img",
                         "rtfImg": path + "/icon/img"}], [
            h.node("img", [h.rect((0.5, 0.5), (88, 88)), h.image(raycast=False, aspect=True)]),
        ]),
        h.node("txtName", [h.rect((0.5, 0.5), (160, 40), (0, -52)), dict(h.text(26), text="",
                                                                        horizontalOverflow="Wrap")]),
        h.node("selected", [h.rect((0.5, 0.5), (56, 44), (0, 108)), h.image(CHESS + "chess_turn", raycast=False,
                                                                            aspect=True)], active=False),
    ]
    if ranks:
        kids += [
            h.node("rank", [h.rect((0.5, 0.5), (120, 40), (0, -84)), h.image("tip_pill", sliced=True, raycast=False),
                            {"type": "ChessPlayerRankUIComponent", "rankTitle": RANKS, "txt": path + "/rank/txt"}], [
                h.node("txt", [h.stretch(4), dict(h.text(26, WHITE), text="")]),
            ], active=False),
            h.node("stopEff", [h.rect((0.5, 0.5), (52, 52), (66, 56)), h.image(RACE + "stop_mark", raycast=False)],
                   active=False),
        ]
    return h.node(name, [h.rect((0.5, 0.5), (160, 200), pos),
                         {"type": "PlayerIcon", "selected": path + "/selected", "txtName": path + "/txtName",
                          "bg": path + "/bg", "icon": path + "/icon"}], kids)


def _players(h):
    groups = {}
    for group, name, pos in BADGES:
        groups.setdefault(group, []).append(_badge(h, "player/%s/%s" % (group, name), pos))
    return h.node("player", [h.stretch()], [h.node(g, [h.stretch()], kids) for g, kids in groups.items()])


def _dice(h):
    base = "center/chess/diceLayout"
    dice = []
    for i, pos in enumerate(DICE):
        path = "%s/dice%d" % (base, i + 1)
        dice.append(h.node("dice%d" % (i + 1), [
            h.rect((0.5, 0.5), (80, 80), pos), h.image(RACE + "dice_6"),
            {"type": "DiceComponent", "index": i, "icon": path,
             "progress": [RACE + "dice_roll%d" % n for n in range(1, 7)],
             "result": [RACE + "dice_%d" % n for n in range(1, 7)]},
            {"type": "ZinClickComponentOG"}], [
            h.node("again", [h.rect((0.5, 0.5), (64, 64), (0, 70)), h.image(RACE + "again_mark", raycast=False),
                             {"type": "ZinTweenPos", "from": [0, 60, 0], "to": [0, 110, 0], "duration": 1.0,
                              "easeType": "EaseOut"}], active=False),
        ]))
    return h.node("diceLayout", [h.stretch()], dice, active=False)


def _stop_effect(h):
    return h.node("stopEff", [h.stretch(), h.image(color=CLEAR, raycast=False)], [
        h.node("stopEff", [h.rect((0.5, 0.5), (260, 260)), h.image(RACE + "stop_mark", raycast=False),
                           {"type": "ZinTweenAlpha", "from": 1, "to": 0, "duration": 1.5}]),
    ], active=False)


def _race_window(h, name, title_key, pieces, colors, skins):
    content = h.node("content", [h.stretch()], pieces)
    chess = h.node("chess", [dict(h.rect((0.5, 0.5), (580, 580), (0, -24)), scale=[BOARD_SCALE, BOARD_SCALE, 1])], [
        h.node("mask", [h.stretch()], [h.node("Content", [h.stretch()], [content])]),
        _dice(h),
        h.node("startPos", [h.rect((0, 0), (0, 0))]),
        h.node("endPos", [h.rect((1, 1), (0, 0))]),
    ])
    return h.node(name, [h.stretch(), h.image(color=BG)], [
        h.node("center", [h.stretch()], [chess]),
        _players(h),
        _top_bar(h, title_key),
        _stop_effect(h),
        h.node("colors", [h.rect((0.5, 0.5), (0, 0)), {"type": "ColorList", "colors": colors}]),
        h.node("skins", [h.rect((0.5, 0.5), (0, 0)), {"type": "ChessSkins", "skins": skins}]),
    ])


def _ludo_skins():
    seats = [RED, GREEN, YELLOW, BLUE]
    return [
        {"key": "ludo_skin_0", "list": [_skin("ludo_pawn", c, INK, (48, 52), width=0) for c in seats]},
        {"key": "ludo_skin_1", "list": [_skin("snake_token", c, WHITE, (46, 46)) for c in seats]},
        {"key": "ludo_skin_2", "list": [_skin("mark_star", c, INK, (50, 50)) for c in seats]},
    ]


def _snake_skins():
    seats = [BLUE, RED, GREEN, YELLOW]
    return [
        {"key": "snake_skin_0", "list": [_skin("snake_token", c, INK, (40, 40), width=0) for c in seats]},
        {"key": "snake_skin_1", "list": [_skin("ludo_pawn", c, INK, (38, 42)) for c in seats]},
        {"key": "snake_skin_2", "list": [_skin("mark_heart", c, INK, (40, 40)) for c in seats]},
    ]


def _sharp_skins():
    return [
        {"key": "sharp_skin_0", "list": [_skin("mark_x", BLUE, INK, (120, 120), width=0),
                                         _skin("mark_o", RED, INK, (120, 120), width=0)]},
        {"key": "sharp_skin_1", "list": [_skin("mark_star", YELLOW, INK, (120, 120)),
                                         _skin("mark_heart", PURPLE, INK, (120, 120))]},
        {"key": "sharp_skin_2", "list": [_skin("ludo_pawn", GREEN, INK, (110, 120)),
                                         _skin("snake_token", RED, INK, (110, 110))]},
    ]


def _ludo_pawn(h):
    path = "center/chess/mask/Content/content/chessesPar/chess"
    return h.node("chess", [h.rect((0.5, 0.5), (56, 60)), h.image(color=CLEAR),
                            {"type": "LudoChessComponent", "icon": path + "/icon", "iconWhite": path + "/iconWhite",
                             "moveSpeed": 0.3, "moveSpace": 0.05}], [
        h.node("iconWhite", [h.rect((0.5, 0.5), (48, 52)), h.image(RACE + "ludo_pawn_shine", raycast=False)]),
        h.node("icon", [h.rect((0.5, 0.5), (48, 52)), h.image(RACE + "ludo_pawn", raycast=False),
                        {"type": "CircleOutline"}]),
    ], active=False)


def ludochesswindow(h):
    par = h.node("chessesPar", [h.stretch()], [_ludo_pawn(h)])
    return _race_window(h, "ludochesswindow", "飞行棋", [par], [RED, GREEN, YELLOW, BLUE], _ludo_skins())


def _token(h, i):
    path = "center/chess/mask/Content/content/chesses/token%d" % i
    return h.node("token%d" % i, [h.rect((0.5, 0.5), (44, 44)),
                                  {"type": "ChessComponent", "icon": path + "/icon", "moveSpeed": 0.3,
                                   "moveSpace": 0.05}], [
        h.node("icon", [h.rect((0.5, 0.5), (40, 40)), h.image(RACE + "snake_token", raycast=False),
                        {"type": "CircleOutline"}]),
    ])


def snakechesswindow(h):
    chesses = h.node("chesses", [h.stretch(), {"type": "ChessPosLayout", "chessW": 26, "chessH": 26}],
                     [_token(h, i) for i in range(4)])
    return _race_window(h, "snakechesswindow", "蛇梯棋", [chesses], [BLUE, RED, GREEN, YELLOW], _snake_skins())


# ---- tic-tac-toe ----

CELL = 150
GAP = 12


def _cell(h, x, y):
    name = "cell%d" % (x * 3 + y)
    path = "center/chess/road/chessesCol/" + name
    # x runs along the row, y up the column; (0, 0) is the lower-left cell.
    pos = ((x - 1) * (CELL + GAP), (y - 1) * (CELL + GAP))
    return h.node(name, [h.rect((0.5, 0.5), (CELL, CELL), pos), h.image(RACE + "grid_cell"),
                         {"type": "ZinClickComponentOG"},
                         {"type": "ChessAndPosRelationComponent", "x": x, "y": y, "posBtn": path,
                          "chessGo": path + "/chess"}], [
        h.node("chess", [h.rect((0.5, 0.5), (CELL, CELL))], [
            h.node("icon", [h.rect((0.5, 0.5), (120, 120)), h.image(raycast=False), {"type": "CircleOutline"}]),
        ], active=False),
    ])


def _side_mark(h, path):
    name = path.rsplit("/", 1)[-1]
    # Drawn at 0.7 of the board's marks, below the badge.
    return h.node(name, [dict(h.rect((0.5, 0.5), (70, 70), (0, -150)), scale=[0.7, 0.7, 1]),
                         {"type": "SharpChessComponent", "icon": path + "/icon"}], [
        h.node("icon", [h.rect((0.5, 0.5), (64, 64)), h.image(raycast=False), {"type": "CircleOutline"}]),
    ])


def sharpchesswindow(h):
    side = 3 * CELL + 2 * GAP
    cells = [_cell(h, x, y) for y in (2, 1, 0) for x in range(3)]
    badges = []
    for name, x in (("p1", -380), ("p2", 380)):
        path = "center/player/" + name
        badge = _badge(h, path, (x, 10), ranks=False)
        badge["children"].append(_side_mark(h, path + "/" + name + "Chess"))
        badges.append(badge)
    chess = h.node("chess", [h.rect((0.5, 0.5), (side, side), (0, -30))], [
        h.node("frame", [h.stretch(-16), h.image("panel", sliced=True, raycast=False)]),
        h.node("road", [h.stretch()], [h.node("chessesCol", [h.stretch()], cells)]),
        h.node("hidePlayerCtrl", [h.stretch(-16), h.image(color=CLEAR)], active=False),
        h.node("startPos", [h.rect((0, 0), (0, 0))]),
        h.node("endPos", [h.rect((1, 1), (0, 0))]),
    ])
    center = h.node("center", [h.stretch()], [h.node("player", [h.stretch()], badges), chess])
    return h.node("sharpchesswindow", [h.stretch(), h.image(color=BG)], [
        center,
        _top_bar(h, "井字棋"),
        h.node("skins", [h.rect((0.5, 0.5), (0, 0)), {"type": "ChessSkins", "skins": _sharp_skins()}]),
    ])


def layouts(h):
    return {name: (lambda make: (lambda: make(h)))(make) for name, make in [
        ("ludochesswindow", ludochesswindow),
        ("snakechesswindow", snakechesswindow),
        ("sharpchesswindow", sharpchesswindow),
    ]}

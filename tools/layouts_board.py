"""The board games' window layouts, written by tools/make_layouts.py: the seat set-up and avatar picker, the
animal-chess board and its result window, the winner window, the map window and the two skin windows; and the
animal-chess rules page (page 5 of the rules pager). Landscape screens of about 1080 x 608 UI units; list
templates are named so their shown rows read "chess7", "cell12", "player1". The shared helpers (rect, node,
label, ...) come from make_layouts, handed in as h."""

BG = "#E8F7DF"
BLUE = "#5BB8FF"
RED = "#FF6F6F"
GREEN = "#7ED957"
YELLOW = "#FFD84D"
PURPLE = "#B38CFF"
LIGHT_BLUE = "#DDF0FF"
LIGHT_RED = "#FFE1E1"
GREY = "#9A8F86"
CLEAR = [1, 1, 1, 0]
CHESS = "pic/chess/"
# The discs and name fields around the players' heads: a sheet of their own, so the seat window decodes no pieces.
SEAT = "pic/seat/"
CELL = 98
GAP = 6


def _icon_fitter(h, path, size, sprite=None, children_before=(), pos=(0, 0)):
    """A box whose picture keeps its shape inside it; path is the box's path from the window root."""
    return h.node(path.rsplit("/", 1)[-1], [h.rect((0.5, 0.5), size, pos),
                                            {"type": "AutoIconSizeComponentOG", "selfRtf": path,
                                             "img": path + "/img", "rtfImg": path + "/img"}],
                  list(children_before) + [
                      h.node("img", [h.rect((0.5, 0.5), size), h.image(sprite, raycast=False, aspect=True)])])


def _top_bar(h, title_key, children):
    """The strip along the top edge of a full-screen window."""
    kids = [h.node("title", [h.rect((0.5, 0.5), (600, 70))] + h.label(title_key, 44))] if title_key else []
    return h.node("topMenu", [h.stretch()], [
        h.node("top", [h.rect((0.5, 1), (1080, 96), (0, -48))], kids + children),
    ])


def _plain_button(h, name, anchor, pos, sprite, size=84):
    return h.node(name, [h.rect(anchor, (size, size), pos), h.image(sprite), {"type": "ZinClickComponentOG"}])


def _money(h):
    """The hint and diamond counters of the map and skin windows, each with its add button."""
    def counter(name, x, icon, txt_name, txt, add_name):
        return h.node(name, [h.rect((0.5, 0.5), (230, 74), (x, 0)), h.image("tip_pill", sliced=True, raycast=False)], [
            h.node("icon", [h.rect((0, 0.5), (64, 64), (34, 2)), h.image(icon, raycast=False, aspect=True)]),
            h.node(txt_name, [h.rect((0.5, 0.5), (110, 56), (6, 0)), dict(h.text(30, h.WHITE), text=txt)] +
                   ([{"type": "ZinLanguageComponent", "key": "提示"}] if not txt else [])),
            h.node(add_name, [h.rect((1, 0.5), (60, 60), (-30, 0)), h.image("icon_plus"),
                              {"type": "ZinClickComponentOG"}]),
        ])
    return h.node("money", [h.rect((0.5, 0.5), (500, 74), (-170, 232))], [
        # The hint counter keeps this text.
        counter("hint", -140, "Item/20002", "txtHint", "", "btnAddHint"),
        counter("diamond", 110, "Item/20001", "txtMoney", "0", "btnAddMoney"),
    ])


def _pick_window(h, name, title_key, carousel):
    return h.node(name, [h.stretch(), h.image(color=h.DIM)], [
        h.node("bg", [h.rect((0.5, 0.5), (920, 560), (0, -6)), h.image("panel", sliced=True)], [
            h.node("title", [h.rect((0.5, 1), (330, 60), (275, -44))] + h.label(title_key, 36)),
        ]),
        carousel,
        _money(h),
        h.node("btnCloseR", [h.rect((0.5, 0.5), (92, 92), (448, 248)), h.image("icon_close"),
                             {"type": "ZinClickComponentOG"}]),
    ])


def _lock_badge(h, base):
    """The lock mark under a carousel entry: a video icon, or a diamond and the price."""
    return h.node("lockGo", [h.rect((0.5, 0.5), (220, 84), (0, -95)), h.image("tip_pill", sliced=True, raycast=False)], [
        h.node("lock", [h.rect((0, 0.5), (50, 66), (40, 0)), h.image("lock", raycast=False, aspect=True)]),
        h.node("iconAd", [h.rect((0.5, 0.5), (70, 70), (30, 0)), h.image("icon_video", raycast=False, aspect=True)],
               active=False),
        h.node("itemGo", [h.rect((0.5, 0.5), (130, 70), (30, 0))], [
            h.node("diamond", [h.rect((0, 0.5), (40, 46), (18, 0)), h.image("Item/20001", raycast=False, aspect=True)]),
            h.node("itemTxt", [h.rect((1, 0.5), (84, 60), (-40, 0)), dict(h.text(34, h.WHITE), text="x0")]),
        ], active=False),
    ], active=False)


def _carousel_controls(h):
    return [
        h.node("dragChecker", [h.rect((0.5, 0.5), (560, 300), (0, 0)), h.image(color=CLEAR),
                               {"type": "DragCheckerOG"}]),
        _plain_button(h, "btn_left", (0.5, 0.5), (-340, 0), "icon_back", 96),
        # The press scales the button itself, so the mirrored picture is its child.
        h.node("btn_right", [h.rect((0.5, 0.5), (96, 96), (340, 0)), h.image(color=CLEAR),
                             {"type": "ZinClickComponentOG"}], [
            h.node("icon", [dict(h.stretch(), scale=[-1, 1, 1]), h.image("icon_back", raycast=False)]),
        ]),
        h.node("unlock", [h.rect((0.5, 0.5), (64, 64), (200, 150)), h.image("check", raycast=False, aspect=True)],
               active=False),
        h.button("btnConfirm", (0, -205), (270, 90), "btn_green", "确定"),
    ]


# ---- seat set-up and avatar picker ----

def chessplayerselectwindow(h):
    base = "players/listPlayer/player"
    toggle = base + "/toggle"
    row = h.node("player", [h.rect((0.5, 0.5), (220, 340)), h.image("panel_inner", sliced=True),
                            {"type": "ChessPlayerSetListItem", "icon": base + "/icon", "iconBg": base + "/iconBg",
                             "input": base + "/input", "toggle": toggle, "robotName": base + "/robotName",
                             "btnHead": base + "/iconBg", "btnHead2": base + "/btnHead2", "maxString": 10}], [
        h.node("iconBg", [h.rect((0.5, 0.5), (156, 156), (0, 70)), h.image(SEAT + "chess_disc"),
                          {"type": "ZinClickComponentOG"}]),
        _icon_fitter(h, base + "/icon", (118, 118), pos=(0, 70)),
        h.node("btnHead2", [h.rect((0.5, 0.5), (58, 58), (66, 12)), h.image("btn_round_yellow"),
                            {"type": "ZinClickComponentOG"}], [
            h.node("icon", [h.rect((0.5, 0.5), (34, 34)), h.image("icon_settings", raycast=False, aspect=True)]),
        ]),
        h.node("input", [h.rect((0.5, 0.5), (196, 60), (0, -46)), h.image(SEAT + "chess_field", sliced=True),
                         {"type": "InputField", "textComponent": base + "/input/text",
                          "placeholder": base + "/input/placeholder", "characterLimit": 10}], [
            h.node("text", [h.stretch(10), dict(h.text(30), horizontalOverflow="Overflow")]),
            h.node("placeholder", [h.stretch(10)] + h.label("输入名字", 26, GREY)),
        ]),
        h.node("robotName", [h.rect((0.5, 0.5), (196, 60), (0, -46))] + h.label("AI Robot", 30), active=False),
        h.node("toggle", [h.rect((0.5, 0.5), (196, 56), (0, -118)), h.image(color=CLEAR),
                          {"type": "Toggle", "isOn": True, "graphic": toggle + "/box/check"}], [
            h.node("box", [h.rect((0, 0.5), (52, 52), (30, 0)), h.image(SEAT + "chess_disc", raycast=False)], [
                h.node("check", [h.rect((0.5, 0.5), (40, 40)), h.image("check", raycast=False, aspect=True)]),
            ]),
            h.node("label", [h.rect((0.5, 0.5), (130, 50), (30, 0))] + h.label("参加", 28)),
        ]),
    ], active=False)
    players = h.node("players", [h.rect((0.5, 0.5), (1000, 360), (0, 12))], [
        h.node("listPlayer", [h.stretch(), {"type": "ListView", "grid": "players/listPlayer/content",
                                            "itemSources": base}], [
            h.node("content", [h.stretch(), {"type": "HorizontalLayoutGroup", "spacing": 24,
                                             "childControlWidth": False, "childControlHeight": False,
                                             "childForceExpandWidth": False, "childForceExpandHeight": False,
                                             "childAlignment": "MiddleCenter"}]),
            row,
        ]),
    ])
    top = _top_bar(h, "选择玩家", [
        h.node("btn_se", [h.rect((0, 0.5), (84, 84), (56, 0)), h.image("icon_sound"), {"type": "ZinClickComponentOG"},
                          {"type": "SeBtnOG", "btnSe": "topMenu/top/btn_se", "noSe": "topMenu/top/btn_se/off"}], [
            h.node("off", [h.stretch(), h.image("icon_sound_off", raycast=False)], active=False),
        ]),
        _plain_button(h, "btnCloseR", (1, 0.5), (-56, 0), "icon_close"),
    ])
    start = h.node("btnStart", [h.rect((0.5, 0.5), (320, 100), (0, -238)), h.image("btn_green", sliced=True),
                                {"type": "ZinClickComponentOG"}], [
        h.node("mask", [h.stretch(12)], [h.node("txtBtn", [h.stretch(), dict(h.text(42, h.WHITE), text="")])]),
    ])
    colors = h.node("colors", [h.rect((0.5, 0.5), (0, 0)),
                               {"type": "ColorList", "colors": [LIGHT_BLUE, LIGHT_RED, "#E2F6D6", "#FFF3C4"]}])
    return h.node("chessplayerselectwindow", [h.stretch(), h.image(color=BG)], [top, players, start, colors])


def _head_row(h, path):
    return h.node(path.rsplit("/", 1)[-1], [h.rect((0.5, 0.5), (96, 96)), h.image(SEAT + "chess_disc"),
                                            {"type": "IconSelectListItem", "icon": path + "/icon",
                                             "selected": path + "/selected"}], [
        _icon_fitter(h, path + "/icon", (76, 76)),
        h.node("selected", [h.rect((0.5, 0.5), (106, 106)), h.image(CHESS + "chess_select", raycast=False)], active=False),
    ], active=False)


def _head_list(h, path, size, columns):
    return h.node(path.rsplit("/", 1)[-1], [h.rect((0.5, 0.5), size, (0, -24)),
                                            {"type": "ZinListView", "layoutGroup": path + "/content"}], [
        h.node("content", [h.stretch(), {"type": "GridLayoutGroup", "cellSize": [96, 96], "spacing": [14, 14],
                                         "constraint": "FixedColumnCount", "constraintCount": columns,
                                         "childAlignment": "UpperCenter"}]),
        _head_row(h, path + "/head"),
    ])


def chessplayerheadselectwindow(h):
    bg = h.node("bg", [h.rect((0.5, 0.5), (640, 520), (-150, 0)), h.image("panel", sliced=True)], [
        h.node("title", [h.rect((0.5, 1), (500, 60), (0, -44))] + h.label("选择头像", 40)),
        _head_list(h, "tw/bg/listPlayer", (580, 360), 5),
        h.node("btnClose", [h.rect((1, 1), (84, 84), (-40, -40)), h.image("btn_round_red"),
                            {"type": "ZinClickComponentOG"}], [
            h.node("icon", [h.rect((0.5, 0.5), (46, 46)), h.image("icon_close", raycast=False, aspect=True)]),
        ]),
    ])
    bg2 = h.node("bg2", [h.rect((0.5, 0.5), (280, 520), (330, 0)), h.image("panel", sliced=True)], [
        h.node("title", [h.rect((0.5, 1), (240, 60), (0, -44))] + h.label("AI Robot", 34)),
        _head_list(h, "tw/bg2/listRobot", (230, 240), 2),
        h.node("hardGo", [h.rect((0.5, 0), (240, 50), (0, 60))] + h.label("电脑难度", 28), active=False),
    ])
    tw = h.node("tw", [h.rect((0.5, 0.5), (960, 540)),
                       {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                        "easeType": "BackOut"}], [bg, bg2])
    return h.window("chessplayerheadselectwindow", [tw])


# ---- animal chess ----

def _seat_badge(h, name, x):
    path = "center/player/" + name
    return h.node(name, [h.rect((0.5, 0.5), (200, 250), (x, 10)),
                         {"type": "PlayerIcon", "selected": path + "/selected", "txtName": path + "/txtName",
                          "bg": path + "/bg", "icon": path + "/icon", "white": "#FFFFFF", "blue": BLUE,
                          "red": RED, "color3": GREEN, "color4": YELLOW}], [
        h.node("bg", [h.stretch(), h.image("panel_inner", sliced=True)]),
        h.node("disc", [h.rect((0.5, 0.5), (150, 150), (0, 30)), h.image(SEAT + "chess_disc", raycast=False)]),
        _icon_fitter(h, path + "/icon", (118, 118), pos=(0, 30)),
        h.node("txtName", [h.rect((0.5, 0.5), (184, 52), (0, -82)), dict(h.text(30), text="")]),
        h.node("selected", [h.rect((0.5, 0.5), (70, 56), (0, 160)), h.image(CHESS + "chess_turn", raycast=False,
                                                                            aspect=True)], active=False),
    ])


def _piece(h):
    path = "center/chess/list/chess"
    face = path + "/forward"
    return h.node("chess", [h.rect((0.5, 0.5), (CELL, CELL)), h.image(color=CLEAR),
                            {"type": "ChessItem", "back": path + "/back", "forward": face,
                             "selected": path + "/selected", "forwardBg1": face + "/bg1",
                             "forwardBg2": face + "/bg2", "colors": [BLUE, RED], "colors2": [LIGHT_BLUE, LIGHT_RED],
                             "aniIcon": face + "/icon", "txtName": face + "/txtName", "txtStar": face + "/star/txtStar",
                             "cps": path, "twPos": path},
                            {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0, 1, 1], "duration": 0.2},
                            {"type": "ZinTweenPos", "spaceType": "World", "duration": 0.25, "easeType": "EaseOut"}], [
        h.node("back", [h.stretch(), h.image(CHESS + "chess_back", raycast=False)]),
        h.node("forward", [h.stretch()], [
            h.node("bg1", [h.stretch(), h.image(CHESS + "chess_face", raycast=False)]),
            h.node("bg2", [h.rect((0.5, 0.5), (82, 78), (0, 4)), h.image(CHESS + "chess_face_inner", raycast=False)]),
            h.node("icon", [h.rect((0.5, 0.5), (56, 56), (0, 8)), h.image(raycast=False, aspect=True)]),
            h.node("txtName", [h.rect((0.5, 0.5), (92, 24), (0, -32)), dict(h.text(18), text="")]),
            h.node("star", [h.rect((0.5, 0.5), (30, 30), (32, 32)), h.image("star_full", raycast=False)], [
                h.node("txtStar", [h.stretch(), dict(h.text(16), text="")]),
            ]),
        ], active=False),
        h.node("selected", [h.rect((0.5, 0.5), (CELL + 10, CELL + 10)), h.image(CHESS + "chess_select",
                                                                               raycast=False)], active=False),
    ], active=False)


def _board_grid(name, template, h):
    return h.node(name, [h.stretch(), {"type": "GridLayoutGroup", "cellSize": [CELL, CELL], "spacing": [GAP, GAP],
                                       "constraint": "FixedColumnCount", "constraintCount": 4,
                                       "childAlignment": "MiddleCenter"},
                         {"type": "ListView", "grid": "center/chess/" + name,
                          "itemSources": "center/chess/%s/%s" % (name, template["name"])}], [template])


def animalchesswindow(h):
    side = 4 * CELL + 3 * GAP
    cell = h.node("cell", [h.rect((0.5, 0.5), (CELL, CELL)), h.image(CHESS + "chess_cell"),
                           {"type": "ChessNoneItem"}], active=False)
    chess = h.node("chess", [h.rect((0.5, 0.5), (side, side), (0, -4))], [
        h.node("frame", [h.stretch(-14), h.image("panel", sliced=True, raycast=False)]),
        _board_grid("listNull", cell, h),
        _board_grid("list", _piece(h), h),
        # Above the pieces; takes their taps while shown.
        h.node("hidePlayerCtrl", [h.stretch(-14), h.image(color=CLEAR)], active=False),
        h.node("startPos", [h.rect((0, 0), (0, 0))]),
        h.node("endPos", [h.rect((1, 1), (0, 0))]),
    ])
    animal = h.node("animal", [h.rect((0.5, 0.5), (76, 64)),
                               {"type": "AnimalItem", "icon": "center/guide/animal/icon",
                                "bigger": "center/guide/animal/bigger"}], [
        h.node("icon", [h.rect((0.5, 0.5), (54, 54), (-9, 0)), h.image(raycast=False, aspect=True)]),
        h.node("bigger", [h.rect((1, 0.5), (20, 28), (-8, 0)), h.image(CHESS + "BIGGER", raycast=False, aspect=True)]),
    ], active=False)
    guide = h.node("guide", [h.rect((0.5, 0), (700, 64), (0, 40)), h.image(SEAT + "chess_field", sliced=True,
                                                                          raycast=False),
                             {"type": "HorizontalLayoutGroup", "spacing": 0, "childControlWidth": False,
                              "childControlHeight": False, "childForceExpandWidth": False,
                              "childForceExpandHeight": False, "childAlignment": "MiddleCenter"},
                             {"type": "ListView", "grid": "center/guide", "itemSources": "center/guide/animal"}],
                    [animal])
    top = _top_bar(h, "斗兽棋", [
        _plain_button(h, "btnBack", (0, 0.5), (56, 0), "icon_back"),
        h.node("btnGuide", [h.rect((1, 0.5), (84, 84), (-160, 0)), h.image("btn_round_yellow"),
                            {"type": "ZinClickComponentOG"}], [
            h.node("icon", [h.rect((0.5, 0.5), (50, 50)), h.image("hint", raycast=False, aspect=True)]),
        ]),
        _plain_button(h, "btnSetting", (1, 0.5), (-56, 0), "icon_settings"),
    ])
    center = h.node("center", [h.stretch()], [
        h.node("player", [h.stretch()], [_seat_badge(h, "p1", -390), _seat_badge(h, "p2", 390)]),
        chess,
        guide,
    ])
    return h.node("animalchesswindow", [h.stretch(), h.image(color=BG)], [center, top])


def animalchessoverwindow(h):
    title = h.node("title", [h.rect((0.5, 1), (700, 120), (0, -74))], [
        h.node("vectory", [h.rect((0.5, 0.5), (700, 70), (0, 16))] + h.label("胜利", 56), active=False),
        h.node("fail", [h.rect((0.5, 0.5), (700, 70), (0, 16))] + h.label("失败", 56), active=False),
        h.node("peace", [h.rect((0.5, 0.5), (700, 70), (0, 16))] + h.label("平局", 56), active=False),
        h.node("vectoryPeople", [h.rect((0.5, 0.5), (700, 70), (0, 16)), dict(h.text(50), text="")], active=False),
        h.node("txtReasonWin", [h.rect((0.5, 0.5), (700, 44), (0, -38)), dict(h.text(30, "#2E8B57"), text="")],
               active=False),
        h.node("txtReasonFail", [h.rect((0.5, 0.5), (700, 44), (0, -38)), dict(h.text(30, "#C0392B"), text="")],
               active=False),
    ])
    center = h.node("center", [h.rect((0.5, 0.5), (760, 550), (0, -14)),
                               {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                                "easeType": "BackOut"}], [
        h.node("bg", [h.stretch(), h.image("panel", sliced=True)]),
        title,
        h.node("frame", [h.rect((0.5, 0.5), (290, 290), (0, -12)), h.image("panel_inner", sliced=True,
                                                                          raycast=False)]),
        h.node("img", [h.rect((0.5, 0.5), (264, 264), (0, -12)), {"type": "RawImage", "raycastTarget": False}]),
        h.node("btns", [h.rect((0.5, 0), (700, 110), (0, 66))], [
            h.button("btnLeave", (-165, 0), (280, 96), "btn_red", "离开", 36),
            h.button("btnAgain", (165, 0), (280, 96), "btn_green", "再来一局", 36),
        ]),
    ])
    top = h.node("topMenu", [h.stretch()], [
        h.node("top", [h.rect((0.5, 1), (1080, 96), (0, -48))], [
            # Sharing a result is not offered.
            h.node("btnShare", [h.rect((1, 0.5), (84, 84), (-56, 0)), h.image("btn_round_blue"),
                                {"type": "ZinClickComponentOG"}], active=False),
        ]),
    ])
    return h.window("animalchessoverwindow", [center, top])


# ---- winner window ----

def chesscommonwinwindow(h):
    stars = []
    for i, (x, y, size) in enumerate([(-130, -6, 96), (0, 8, 120), (130, -6, 96)]):
        path = "content/eff/gameStarShow/star%d" % i
        stars.append(h.node("star%d" % i, [h.rect((0.5, 0.5), (size, size), (x, y)),
                                           h.image("star_empty", raycast=False),
                                           {"type": "GameStarOG", "light": path + "/light", "openValueRate": 0.0},
                                           {"type": "ZinTweenScale", "from": [1.7, 1.7, 1], "to": [1, 1, 1],
                                            "duration": 0.3, "easeType": "BackOut"}], [
            h.node("light", [h.stretch(), h.image("star_full", raycast=False)], active=False),
        ]))
    head = "content/eff/Image/head"
    eff = h.node("eff", [h.stretch()], [
        h.node("fire", [h.stretch()], [
            h.node("fire", [h.rect((0.5, 0.5), (1000, 520)), {"type": "FireFlowerEffOG", "space": 0.5}], [
                h.firework("fw0", ["#FFD84D", "#FF6F6F"]), h.firework("fw1", ["#5BB8FF", "#B38CFF"]),
                h.firework("fw2", ["#7ED957", "#FFD84D"]),
            ]),
        ]),
        h.node("gameStarShow", [h.rect((0.5, 0.5), (420, 130), (0, 124)),
                                {"type": "GameStarsShowOG", "playSe": "se/star",
                                 "stars": ["content/eff/gameStarShow/star%d" % i for i in range(3)]}], stars),
        h.node("Image", [h.rect((0.5, 0.5), (360, 250), (0, -30))], [
            _icon_fitter(h, head, (140, 140), pos=(0, 38), children_before=[
                h.node("headBg", [h.rect((0.5, 0.5), (168, 168)), h.image(SEAT + "chess_disc", raycast=False)])]),
            h.node("txtName", [h.rect((0.5, 0.5), (460, 56), (0, -108)), dict(h.text(40), text="")]),
        ]),
    ])
    content = h.node("content", [h.stretch()], [
        h.node("panel", [h.rect((0.5, 0.5), (700, 560), (0, -14)), h.image("panel", sliced=True)], [
            h.node("title", [h.rect((0.5, 1), (560, 64), (0, -46))] + h.label("太棒了！", 46)),
        ]),
        eff,
    ])
    top = h.node("topMenu", [h.stretch()], [
        h.node("top", [h.rect((0.5, 1), (1080, 96), (0, -48))], [
            h.node("btnCloseR", [h.rect((0.5, 0.5), (84, 84), (330, -40)), h.image("icon_close"),
                                 {"type": "ZinClickComponentOG"}]),
        ]),
    ])
    start = h.button("btnStart", (0, -226), (300, 90), "btn_green", "再来一局", 36)
    return h.window("chesscommonwinwindow", [content, top, start])


# ---- map and skin windows ----

def chessmapselectwindow(h):
    base = "mapSelectCom"
    com = h.node(base, [h.rect((0.5, 0.5), (800, 440), (0, 0)),
                        {"type": "MapSelectComponent", "btn_left": base + "/btn_left", "btn_right": base + "/btn_right",
                         "btnConfirm": base + "/btnConfirm", "dragChecker": base + "/dragChecker",
                         "mapTf": base + "/map", "bgIcon": base + "/map/pic", "twPos": base + "/map",
                         "twScale": base + "/map", "unlock": base + "/unlock", "lockGo": base + "/map/lockGo",
                         "iconAd": base + "/map/lockGo/iconAd", "itemGo": base + "/map/lockGo/itemGo",
                         "itemTxt": base + "/map/lockGo/itemGo/itemTxt"}], [
        h.node("map", [h.rect((0.5, 0.5), (520, 320), (0, 0)), {"type": "ZinTweenPos", "duration": 0.2},
                       {"type": "ZinTweenScale", "duration": 0.2}], [
            h.node("frame", [h.stretch(-10), h.image("panel_inner", sliced=True, raycast=False)]),
            # The picture covers the box; the mask cuts what stands out.
            h.node("pic", [h.stretch(), {"type": "RectMask2D"},
                           {"type": "AutoBgSizeComponentOG", "selfRtf": base + "/map/pic", "img": base + "/map/pic/img",
                            "rtfImg": base + "/map/pic/img"}], [
                h.node("img", [h.rect((0.5, 0.5), (520, 320)), h.image(raycast=False)]),
            ]),
            _lock_badge(h, base + "/map"),
        ]),
    ] + _carousel_controls(h))
    return _pick_window(h, "chessmapselectwindow", "Select Map", com)


def _skin_window(h, name, slots):
    base = "skinSelectCom"
    xs = [(-(slots - 1) / 2 + i) * 140 for i in range(slots)]
    slot_nodes = [h.node("slot%d" % i, [h.rect((0.5, 0.5), (110, 110), (x, 30)), h.image(raycast=False),
                                        {"type": "CircleOutline"}]) for i, x in enumerate(xs)]
    com = h.node(base, [h.rect((0.5, 0.5), (800, 440), (0, 0)),
                        {"type": "ChessSkinSelectComponent", "btn_left": base + "/btn_left",
                         "btn_right": base + "/btn_right", "btnConfirm": base + "/btnConfirm",
                         "dragChecker": base + "/dragChecker", "skinsTf": base + "/strip",
                         "skins": [base + "/strip/slot%d" % i for i in range(slots)], "twPos": base + "/strip",
                         "twScale": base + "/strip", "unlock": base + "/unlock", "lockGo": base + "/strip/lockGo",
                         "iconAd": base + "/strip/lockGo/iconAd", "itemGo": base + "/strip/lockGo/itemGo",
                         "itemTxt": base + "/strip/lockGo/itemGo/itemTxt"}], [
        h.node("strip", [h.rect((0.5, 0.5), (600, 300), (0, 0)), {"type": "ZinTweenPos", "duration": 0.2},
                         {"type": "ZinTweenScale", "duration": 0.2}], [
            h.node("frame", [h.stretch(-10), h.image("panel_inner", sliced=True, raycast=False)]),
        ] + slot_nodes + [_lock_badge(h, base + "/strip")]),
    ] + _carousel_controls(h))
    return _pick_window(h, name, "选择皮肤", com)


def chessskinselectwindow(h):
    return _skin_window(h, "chessskinselectwindow", 4)


def sharpchessskinwindow(h):
    return _skin_window(h, "sharpchessskinwindow", 2)


# ---- the rules page ----

RULE_PAGE = 5


def _find(root, path):
    node = root
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def add_rules_page(h, pager):
    """Page 5 of the rules pager: the animal chess rules as a scrolled text beside the game's icon."""
    page = _find(pager, "tw/content/list/Viewport/Content/page%d" % RULE_PAGE)
    for child in page["children"]:
        if child["name"] == "icon":
            child["components"][0] = h.rect((0.5, 0.5), (150, 150), (-320, -20))
    base = "tw/content/list/Viewport/Content/page%d/Scroll View" % RULE_PAGE
    page["children"].append(
        h.node("Scroll View", [h.rect((0.5, 0.5), (600, 250), (90, -20)), h.image(color=CLEAR),
                               {"type": "ScrollRect", "content": base + "/Viewport/Content",
                                "viewport": base + "/Viewport", "horizontal": False, "vertical": True}], [
            h.node("Viewport", [h.stretch(pivot=(0, 1)), {"type": "RectMask2D"}], [
                h.node("Content", [h.rect((0, 1), (600, 0), (0, 0), (0, 1), anchor_max=(1, 1)),
                                   {"type": "VerticalLayoutGroup", "childControlHeight": True,
                                    "childControlWidth": True, "childForceExpandHeight": False},
                                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [
                    h.node("txtGuide", [h.rect((0, 1), (600, 250), (0, 0), (0, 1)),
                                        dict(h.text(26, align="UpperLeft"), lineSpacing=1.1)]),
                ]),
            ]),
        ]))
    return pager


def layouts(h):
    """The layouts by name; each maker gets the helpers."""
    return {name: (lambda make: (lambda: make(h)))(make) for name, make in [
        ("chessplayerselectwindow", chessplayerselectwindow),
        ("chessplayerheadselectwindow", chessplayerheadselectwindow),
        ("animalchesswindow", animalchesswindow),
        ("animalchessoverwindow", animalchessoverwindow),
        ("chesscommonwinwindow", chesscommonwinwindow),
        ("chessmapselectwindow", chessmapselectwindow),
        ("chessskinselectwindow", chessskinselectwindow),
        ("sharpchessskinwindow", sharpchessskinwindow),
    ]}

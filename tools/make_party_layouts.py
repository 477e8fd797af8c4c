#!/usr/bin/env python3
"""Writes the party guessing game's layouts into content/ (or --out DIR): the team set-up
"setplayerpartygamepanel", the turn-length and order panel "infopartygamepanel", the play window
"youdoiguestwindow" and the ranking "rankpartygamepanel". Landscape screens of about 1080 x 608 UI units; list
templates are named so their shown rows read "player2", "time12", "rank0". Texts are localisation keys or set
by the game. Running it again gives the same files.
  tools/make_party_layouts.py [--out DIR]"""

import sys

from make_layouts import INK, WHITE, image, label, node, rect, round_button, stretch, text, write_layouts

BG = "#FFF1D6"
CARD = "#FFFFFF"
GREY = "#9A8F86"
DIM = [0, 0, 0, 0.55]
CLEAR = [1, 1, 1, 0]
# The advert banner covers about this much of the bottom of a landscape screen; buttons stay above it.
BANNER = 92
BUTTON_ROW = -304 + BANNER + 62
# The play window's card area, which the ready and score panels cover: above the banner, below the strip.
PLAY_AREA = (880, 270)
PLAY_AT = (0, -304 + BANNER + 8 + 135)


def click(name, components, children=None, active=True):
    return node(name, components + [{"type": "ZinClickComponentOG"}], children, active)


def panel_root(name, children):
    """A full-screen panel in its own colour; it slides in from the left."""
    return node(name, [stretch(), image(color=BG), {"type": "ZinPanel"}], children)


def sound_button(path, anchor, pos):
    return click("btn_se", [rect(anchor, (84, 84), pos), image("btn_round_blue"),
                            {"type": "SeBtnOG", "btnSe": path, "noSe": path + "/no"}], [
        node("icon", [rect((0.5, 0.5), (46, 46)), image("icon_sound", raycast=False, aspect=True)]),
        node("no", [rect((0.5, 0.5), (46, 46)), image("icon_sound_off", raycast=False, aspect=True)], active=False),
    ])


def guide_button(anchor, pos):
    return click("btnGuide (1)", [rect(anchor, (84, 84), pos), image("btn_round_yellow")], [
        node("txt", [rect((0.5, 0.5), (60, 60)), dict(text(48, WHITE), text="?")]),
    ])


def head(path, size, pos=(0, 0), anchor=(0.5, 0.5)):
    """An avatar box whose picture keeps its shape; path is the box's path from the window root."""
    return node(path.rsplit("/", 1)[-1], [rect(anchor, size, pos),
                                          {"type": "AutoIconSizeComponentOG", "selfRtf": path, "img": path + "/img",
                                           "rtfImg": path + "/img"}], [
        node("img", [rect((0.5, 0.5), size), image(raycast=False, aspect=True)]),
    ])


def team_item(path, kind="PlayerInfoItemOG", size=(130, 130), score=True, mark=True, rank=False, active=False):
    """One team: avatar, name, the score "x3" and the current-team mark; the ranking row adds its number."""
    fields = {"type": kind, "icon": path + "/icon", "nam": path + "/nam"}
    children = []
    if mark:
        fields["curToken"] = path + "/cur"
        children.append(node("cur", [stretch(-6), image("pic/chess/chess_select", raycast=False)],
                             active=False))
    children += [
        node("bg", [stretch(), image("panel_inner", sliced=True, raycast=False)]),
        node("disc", [rect((0.5, 0.5), (84, 84), (0, 16)), image("pic/seat/chess_disc", raycast=False)]),
        head(path + "/icon", (70, 70), (0, 16)),
        node("nam", [rect((0.5, 0), (size[0] - 8, 32), (0, 22)), dict(text(20, INK), horizontalOverflow="Overflow")]),
    ]
    if score:
        fields["txt"] = path + "/txt"
        children.append(node("txt", [rect((1, 1), (64, 34), (-30, -18)), image("tip_pill", sliced=True,
                                                                              raycast=False), {"type": "ZinTextOG"}], [
            node("t", [stretch(), dict(text(22, WHITE), text="x0")]),
        ]))
    if rank:
        fields["rank"] = path + "/rank"
        children.append(node("rankBg", [rect((0, 1), (46, 46), (24, -24)), image("btn_round_yellow", raycast=False)]))
        children.append(node("rank", [rect((0, 1), (46, 46), (24, -24)), dict(text(26, WHITE), text="")]))
    return node(path.rsplit("/", 1)[-1], [rect((0.5, 0.5), size), fields], children, active)


def scroll_list(path, size, pos, template, cell, columns, horizontal=False, spacing=10, extra=None, anchor=(0.5, 0.5)):
    """A scrolled ListView over a grid; the template sits in the grid and is hidden by the list."""
    content = node("Content", [rect((0, 1), (0, 0), (0, 0), (0, 1), anchor_max=(0, 1)),
                               {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [spacing, spacing],
                                "constraint": "FixedRowCount" if horizontal else "FixedColumnCount",
                                "constraintCount": columns, "childAlignment": "UpperLeft"},
                               {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize",
                                "verticalFit": "PreferredSize"}], [template])
    return node(path.rsplit("/", 1)[-1], [rect(anchor, size, pos), image(color=CLEAR),
                                          {"type": "ScrollRect", "content": path + "/Viewport/Content",
                                           "viewport": path + "/Viewport", "horizontal": horizontal,
                                           "vertical": not horizontal}] + (extra or []) + [
        {"type": "ListView", "sv": path, "grid": path + "/Viewport/Content",
         "itemSources": path + "/Viewport/Content/" + template["name"], "itemParent": path + "/Viewport/Content"}], [
        node("Viewport", [stretch(pivot=(0, 1)), {"type": "RectMask2D"}], [content]),
    ])


def green_button(name, pos, size, key, anchor=(0.5, 0.5), font=40, sprite="btn_green"):
    return click(name, [rect(anchor, size, pos), image(sprite, sliced=True)], [
        node("txt", [stretch(10)] + label(key, font, WHITE)),
    ])


# ---- team set-up ----

def setplayerpartygamepanel():
    row_path = "center/list/Viewport/Content/player"
    row = node("player", [rect((0.5, 0.5), (430, 108)), image("panel_inner", sliced=True),
                          {"type": "SetPlayerNoSexItem", "input": row_path + "/input", "icon": row_path + "/btnHead/icon",
                           "btnDele": row_path + "/btnDele", "btnHead": row_path + "/btnHead"}], [
        click("btnHead", [rect((0, 0.5), (92, 92), (56, 0)), image("pic/seat/chess_disc")], [
            head(row_path + "/btnHead/icon", (76, 76)),
            node("pen", [rect((1, 0), (34, 34), (-8, 8)), image("btn_round_yellow", raycast=False)], [
                node("icon", [rect((0.5, 0.5), (22, 22)), image("icon_settings", raycast=False, aspect=True)]),
            ]),
        ]),
        node("input", [rect((0.5, 0.5), (230, 62), (-4, 0)), image("pic/seat/chess_field", sliced=True),
                       {"type": "InputField", "textComponent": row_path + "/input/text",
                        "placeholder": row_path + "/input/placeholder", "characterLimit": 12}], [
            node("text", [stretch(10), dict(text(28), horizontalOverflow="Overflow")]),
            node("placeholder", [stretch(10), dict(text(26, GREY), text="")]),
        ]),
        click("btnDele", [rect((1, 0.5), (64, 64), (-46, 0)), image("btn_round_red")], [
            node("icon", [rect((0.5, 0.5), (34, 34)), image("icon_close", raycast=False, aspect=True)]),
        ]),
    ], active=False)
    top = node("top", [rect((0.5, 1), (1080, 96), (0, -52))], [
        click("btnCloseR", [rect((0, 0.5), (84, 84), (60, 0)), image("btn_round_red")], [
            node("icon", [rect((0.5, 0.5), (46, 46)), image("icon_back", raycast=False, aspect=True)]),
        ]),
        sound_button("top/btn_se", (1, 0.5), (-60, 0)),
        guide_button((1, 0.5), (-160, 0)),
    ])
    center = node("center", [stretch()], [
        node("title", [rect((0.5, 1), (700, 110), (0, -60))], [
            node("t1", [rect((0.5, 0.5), (600, 64), (0, 18))] + label("你比我猜", 50)),
            node("t2", [rect((0.5, 0.5), (600, 40), (0, -34))] + label("设置队伍", 30, GREY)),
        ]),
        scroll_list("center/list", (900, 240), (0, 20), row, (430, 108), 2, extra=[]),
        click("btnAdd", [rect((0.5, 0.5), (96, 96), (-260, BUTTON_ROW)), image("btn_round_green")], [
            node("icon", [rect((0.5, 0.5), (52, 52)), image("icon_plus", raycast=False, aspect=True)]),
        ]),
        green_button("btnStart", (40, BUTTON_ROW), (320, 100), "Start"),
    ])
    return panel_root("setplayerpartygamepanel", [top, center])


# ---- turn length and order ----

def infopartygamepanel():
    team = team_item("content/center/list/Image (3)/list/Viewport/Content/player", size=(120, 120), score=False,
                     mark=False)
    teams = node("center", [rect((0.5, 0.5), (900, 130), (0, 142))], [
        node("list", [stretch()], [
            node("Image (3)", [stretch(), image("panel_inner", sliced=True, raycast=False)], [
                scroll_list("content/center/list/Image (3)/list", (870, 124), (0, 0), team, (120, 120), 1,
                            horizontal=True),
            ]),
        ]),
    ])
    time = node("time", [rect((0.5, 0.5), (900, 90), (0, 28))], [
        node("label", [rect((0.5, 0.5), (330, 60), (-200, 0))] + label("每回合时间", 36)),
        click("btnTime", [rect((0.5, 0.5), (260, 90), (140, 0)), image("btn_blue", sliced=True)], [
            node("Image (1)", [stretch(8)], [
                node("txtTime", [stretch(), dict(text(44, WHITE), text="03:00")]),
            ]),
        ]),
    ])

    def choice(name, x, key, chosen):
        sprite = "btn_green" if chosen else "btn_blue"
        children = [node("txt", [stretch(10)] + label(key, 32, WHITE))]
        if chosen:
            children.append(node("check", [rect((1, 0.5), (40, 40), (-30, 0)), image("check", raycast=False,
                                                                                     aspect=True)]))
            return node(name, [rect((0.5, 0.5), (300, 90), (x, 0)), image(sprite, sliced=True, raycast=False)],
                        children)
        return click(name, [rect((0.5, 0.5), (300, 90), (x, 0)), image(sprite, sliced=True)], children)

    btns = node("btns", [rect((0.5, 0.5), (900, 90), (0, -62))], [
        choice("btnSort", -170, "按顺序", True), choice("btnSort2", -170, "按顺序", False),
        choice("btnRandom", 170, "随机顺序", True), choice("btnRandom2", 170, "随机顺序", False),
    ])
    time_item_path = "timeLayout/center/list/Image (3)/listTime/Viewport/Content/time"
    time_item = node("time", [rect((0.5, 0.5), (170, 76)), image("btn_blue", sliced=True),
                              {"type": "PartyTimeListItem", "txt": time_item_path + "/txt",
                               "beSelected": time_item_path + "/sel"}], [
        node("sel", [stretch(-5), image("pic/chess/chess_select", raycast=False)], active=False),
        node("txt", [stretch(), dict(text(34, WHITE), text="")]),
    ], active=False)
    picker = node("timeLayout", [stretch(), image(color=DIM)], [
        node("center", [rect((0.5, 0.5), (820, 460), (0, 24)), image("panel", sliced=True),
                        {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.2,
                         "easeType": "BackOut"}], [
            node("title", [rect((0.5, 1), (500, 60), (0, -46))] + label("每回合时间", 36)),
            node("list", [rect((0.5, 0.5), (740, 340), (0, -30))], [
                node("Image (3)", [stretch(), image("panel_inner", sliced=True, raycast=False)], [
                    scroll_list("timeLayout/center/list/Image (3)/listTime", (720, 320), (0, 0), time_item,
                                (170, 76), 4),
                ]),
            ]),
            round_button("btnCloseTime", (1, 1), (-30, -30), "btn_round_red", "icon_close", 80),
        ]),
    ], active=False)
    top = node("top", [rect((0.5, 1), (1080, 96), (0, -52))], [
        click("btnBack", [rect((0, 0.5), (84, 84), (60, 0)), image("btn_round_red")], [
            node("icon", [rect((0.5, 0.5), (46, 46)), image("icon_back", raycast=False, aspect=True)]),
        ]),
        node("title", [rect((0.5, 0.5), (600, 70))] + label("游戏设置", 44)),
        sound_button("top/btn_se", (1, 0.5), (-60, 0)),
    ])
    content = node("content", [stretch()], [teams, time, btns])
    bottom = node("bottom", [rect((0.5, 0), (1080, 120), (0, BANNER + 58))], [
        green_button("btnStart", (0, 0), (320, 88), "Start"),
    ])
    return panel_root("infopartygamepanel", [top, content, bottom, picker])


# ---- the play window ----

def youdoiguestwindow():
    left = node("left", [rect((0, 0.5), (440, 96), (230, 0))], [
        click("btnCloseR", [rect((0.5, 0.5), (84, 84), (-170, 0)), image("btn_round_red")], [
            node("icon", [rect((0.5, 0.5), (46, 46)), image("icon_back", raycast=False, aspect=True)]),
        ]),
        sound_button("topMenu/top/left/btn_se", (0.5, 0.5), (-76, 0)),
        click("btnRank", [rect((0.5, 0.5), (84, 84), (18, 0)), image("btn_round_purple")], [
            node("icon", [rect((0.5, 0.5), (48, 48)), image("star_full", raycast=False, aspect=True)]),
        ]),
        guide_button((0.5, 0.5), (112, 0)),
    ])
    top = node("topMenu", [stretch()], [
        node("top", [rect((0.5, 1), (1080, 96), (0, -52))], [
            left,
            click("btnLock", [rect((1, 0.5), (84, 84), (-60, 0)), image("btn_round_green")], [
                node("icon", [rect((0.5, 0.5), (44, 50)), image("lock", raycast=False, aspect=True)]),
            ]),
        ]),
    ])
    strip_item = team_item("listPlayer/Viewport/Content/player", size=(140, 130))
    strip = scroll_list("listPlayer", (900, 154), (0, -166), strip_item, (140, 130), 1, horizontal=True,
                        extra=[{"type": "ZinGridCenterOnChildOG", "dir": "Horizontal", "posType": "Middle",
                                "checkIndexType": "DragOffset", "dragOffset": 50, "moveTime": 0.25}],
                        anchor=(0.5, 1))
    card = node("contentQuesion", [rect((0.5, 0.5), (440, 230), (0, 0))], [
        node("icon", [rect((0.5, 0.5), (170, 170), (0, 22)), image(raycast=False, aspect=True)]),
        node("txtQuesion", [rect((0.5, 0.5), (440, 170), (0, 10)), dict(text(84, INK), text="")]),
        node("txtQuesion2", [rect((0.5, 0.5), (440, 56), (0, -88)), dict(text(44, INK), text="")]),
    ], active=False)
    game_bg = node("gameBg", [stretch(), image("panel", sliced=True)], [
        node("txtTime", [rect((0, 1), (200, 60), (110, -40)), dict(text(44, INK), text="")]),
        node("txtCount", [rect((1, 1), (260, 60), (-140, -40)), dict(text(38, INK), text="")]),
        card,
        click("btnNext", [rect((0, 0), (200, 90), (120, 60)), image("btn_yellow", sliced=True)], [
            node("txt", [stretch(10)] + label("跳过", 36, WHITE)),
        ]),
        click("btnRight", [rect((1, 0), (200, 90), (-120, 60)), image("btn_green", sliced=True)], [
            node("txt", [stretch(10)] + label("猜对了", 36, WHITE)),
        ]),
    ])
    center = node("center", [rect((0.5, 0.5), PLAY_AREA, PLAY_AT)], [
        node("mask", [stretch(), {"type": "RectMask2D"}], [game_bg]),
    ])
    ready = node("readyLayout", [rect((0.5, 0.5), PLAY_AREA, PLAY_AT), image("panel", sliced=True)], [
        node("title", [rect((0.5, 1), (600, 50), (0, -40))] + label("准备", 36)),
        team_item("readyLayout/readyPlayer", score=False, mark=False, active=True),
        node("Image", [rect((0.5, 0.5), (130, 130), (150, -15)), image("btn_round_yellow", raycast=False)], [
            node("txtCutDownReady", [stretch(), dict(text(80, WHITE), text="")]),
        ]),
    ], active=False)
    ready["children"][1]["components"][0] = rect((0.5, 0.5), (130, 130), (-150, -15))
    score = node("scoreLayout", [rect((0.5, 0.5), PLAY_AREA, PLAY_AT), image("panel", sliced=True)], [
        node("title", [rect((0.5, 1), (600, 50), (0, -40))] + label("时间到", 36)),
        team_item("scoreLayout/getScorePlayer", score=False, mark=False, active=True),
        node("txtScore2", [rect((0.5, 0.5), (500, 60), (110, 20)), dict(text(46, INK), text="")]),
        green_button("btnNextPlayer", (110, -75), (300, 84), "下一队", font=34),
    ], active=False)
    score["children"][1]["components"][0] = rect((0.5, 0.5), (130, 130), (-220, -15))
    return node("youdoiguestwindow", [stretch(), image(color="#D9F0FF"), {"type": "ZinPanel"}],
                [top, strip, center, ready, score])


# ---- ranking ----

def rankpartygamepanel():
    def place(name, x, height, number):
        """A podium place: its step (taller for a better place), the avatar on it, name and score above."""
        path = "center/" + name
        bottom = (0.5, 0)
        return node(name, [rect((0.5, 0.5), (180, 330), (x, -85)),
                           {"type": "PlayerRankInfoComponentOG", "icon": path + "/icon", "nam": path + "/nam",
                            "txt": path + "/txt"}], [
            node("step", [rect(bottom, (160, height), (0, 0), bottom), image("panel_inner", sliced=True,
                                                                              raycast=False)], [
                node("num", [rect((0.5, 0.5), (80, 60)), dict(text(46, INK), text=str(number))]),
            ]),
            node("disc", [rect(bottom, (96, 96), (0, height + 56)), image("pic/seat/chess_disc", raycast=False)]),
            head(path + "/icon", (80, 80), (0, height + 56), bottom),
            node("nam", [rect(bottom, (180, 34), (0, height + 124)), dict(text(24, INK), text="")]),
            node("txt", [rect(bottom, (80, 32), (62, height + 24)), image("tip_pill", sliced=True, raycast=False),
                         {"type": "ZinTextOG"}], [
                node("t", [stretch(), dict(text(22, WHITE), text="")]),
            ]),
        ])
    row = team_item("center/list/list/Viewport/Content/rank", kind="PlayerInfoRankItemOG", size=(120, 120),
                    mark=False, rank=True)
    center = node("center", [stretch()], [
        node("podium", [rect((0.5, 0.5), (620, 420), (-190, -40)), image("panel", sliced=True, raycast=False)]),
        place("second", -380, 90, 2),
        place("first", -190, 130, 1),
        place("third", 0, 60, 3),
        node("list", [rect((0.5, 0.5), (300, 420), (300, -40)), image("panel", sliced=True, raycast=False)], [
            scroll_list("center/list/list", (270, 390), (0, 0), row, (120, 120), 2, spacing=8),
        ]),
    ])
    top = node("top", [rect((0.5, 1), (1080, 96), (0, -52))], [
        click("btnBack", [rect((0, 0.5), (84, 84), (60, 0)), image("btn_round_red")], [
            node("icon", [rect((0.5, 0.5), (46, 46)), image("icon_back", raycast=False, aspect=True)]),
        ]),
        node("title", [rect((0.5, 0.5), (600, 70))] + label("排行榜", 44)),
    ])
    return node("rankpartygamepanel", [stretch(), image(color=BG), {"type": "ZinPanel"}], [top, center])


LAYOUTS = {"setplayerpartygamepanel": setplayerpartygamepanel, "infopartygamepanel": infopartygamepanel,
           "youdoiguestwindow": youdoiguestwindow, "rankpartygamepanel": rankpartygamepanel}


if __name__ == "__main__":
    sys.exit(write_layouts(LAYOUTS, sys.argv[1:], __doc__, "make_party_layouts"))

"""The layouts of the home screen and what it opens, for tools/make_layouts.py: the home screen "mainpanel",
the puzzle window "gamepanel" and the win window "passwindow" (landscape, about 1080 x 608 UI units), the
picture book "tavobookwindow" and its page viewer "tavobookshowwindow" (portrait, 1080 x 1920). The puzzle
grid is 990 units square, so the puzzle is scaled to 0.55 beside the left buttons."""

import make_layouts as L
from make_layouts import INK, WHITE, image, label, node, rect, stretch, text

HOME = "UI/home/"
BG = "UI/homebg/"
# Apart from the home background, which the first frame decodes.
BOOK_BG = "UI/bookbg/"
SKY = [0.56, 0.83, 1, 1]
GRID = 990
# Scaled to fit between the top and the bottom banner of a landscape screen.
GAMES_SCALE = 0.47
# Per difficulty: the card's picture, its cells per side, the pill's sprite and the difficulty's key. The
# pictures are 3/1, 4/2 and 5/1 drawn at 512 px ("UI/homecards/" in sheets.json): a card is 214 units, about
# 380 px at 1920 x 1080, and the first screen need not decode three 1024 px puzzle pictures.
CARDS = [("btnEasy", "UI/homecards/easy", 3, "btn_green", "Easy", "3×3"),
         ("btnNormal", "UI/homecards/normal", 4, "btn_yellow", "Normal", "4×4"),
         ("btnHard", "UI/homecards/hard", 5, "btn_red", "Hard", "5×5")]


def click(**fields):
    c = {"type": "ZinClickComponentOG"}
    c.update(fields)
    return c


def round_button(name, pos, sprite, key=None, size=100, active=True, extra=None, children=None, anchor=(0.5, 0.5)):
    """A round picture button, with its caption under it."""
    kids = list(children or [])
    if key:
        kids.append(node("txt", [rect((0.5, 0.5), (190, 36), (0, -size / 2 - 18))] + label(key, 24, INK)))
    return node(name, [rect(anchor, (size, size), pos), image(sprite)] + [click()] + (extra or []), kids,
                active=active)


def left_column(buttons):
    """The column of round buttons down the left edge: "top/topLeftP/left"."""
    return node("top", [stretch()], [
        node("topLeftP", [rect((0, 0), (190, 0), (95, 0), anchor_max=(0, 1))], [
            node("left", [rect((0.5, 0.5), (170, 560)),
                          {"type": "ZinTweenPos", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.3}], buttons),
        ]),
    ])


def sound_button(pos):
    # The switch works by itself; the crossed speaker shows while sound is off.
    return round_button("btn_se", pos, "btn_round_green", None, extra=[
        {"type": "SeBtnOG", "noSe": "top/topLeftP/left/btn_se/noSe", "btnSe": "top/topLeftP/left/btn_se"}],
        children=[node("icon", [rect((0.5, 0.5), (58, 58), (0, 3)), image("icon_sound", raycast=False, aspect=True)]),
                  node("noSe", [rect((0.5, 0.5), (100, 100)), image("icon_sound_off", raycast=False)], active=False)])


def grid_lines(count, size):
    lines = []
    for k in range(1, count):
        at = -size / 2 + size * k / count
        lines.append(node("v%d" % k, [rect((0.5, 0.5), (4, size), (at, 0)), image(color=[1, 1, 1, 0.9], raycast=False)]))
        lines.append(node("h%d" % k, [rect((0.5, 0.5), (size, 4), (0, at)), image(color=[1, 1, 1, 0.9], raycast=False)]))
    return lines


def card(name, x, picture, count, pill, key, cells):
    pic = 214
    return node(name, [rect((0.5, 0.5), (262, 404), (x, 0))], [
        node(name, [stretch(), image("panel", sliced=True), click(downScale=0.94)], [
            node("pic", [rect((0.5, 1), (pic, pic), (0, -130)), image(picture, raycast=False)], grid_lines(count, pic)),
            node("cells", [rect((0.5, 0.5), (240, 64), (0, -85))] + label(cells, 52, INK)),
            node("pill", [rect((0.5, 0.5), (210, 74), (0, -150)), image(pill, sliced=True, raycast=False)], [
                node("txt", [stretch(6)] + label(key, 34, WHITE)),
            ]),
        ]),
    ])


def mainpanel():
    return node("mainpanel", [stretch(), image(color=SKY)], [
        node("bg", [stretch(), image(BG + "bg_home", raycast=False)]),
        node("title", [rect((0.5, 1), (520, 92), (95, -56)), image("panel_inner", sliced=True, raycast=False)], [
            node("txt", [stretch(8)] + label("拼图乐园", 50, INK)),
        ]),
        left_column([
            round_button("btnMoreGame", (0, 222), HOME + "icon_games", "更多游戏"),
            round_button("btnTuJian", (0, 80), HOME + "icon_book", "图画书"),
            round_button("btnStar", (0, -62), HOME + "icon_rate", "评分"),
            sound_button((0, -204)),
        ]),
        node("games", [rect((0.5, 0.5), (860, 420), (95, -34))],
             [card(name, -285 + 285 * i, pic, n, pill, key, cells) for i, (name, pic, n, pill, key, cells) in
              enumerate(CARDS)]),
    ])


def tile():
    """The tile template: its own image clips the whole picture ("Image", pivot top-left) to the tile."""
    cell = 330
    return node("tile", [rect((0.5, 0.5), (cell, cell)), image(color=WHITE), {"type": "Mask", "showMaskGraphic": False},
                         {"type": "PuzzleItem"},
                         {"type": "ZinTweenPos", "duration": 0.25, "easeType": "EaseOut", "spaceType": "World"}], [
        node("Image", [rect((0.5, 0.5), (GRID, GRID), (0, 0), pivot=(0, 1)), image(raycast=False)]),
        node("line", [rect((0.5, 0.5), (cell, cell)), image(HOME + "tile_line", sliced=True, raycast=False)]),
        node("selected", [rect((0.5, 0.5), (cell, cell)), image(HOME + "tile_selected", sliced=True, raycast=False)],
             active=False),
    ], active=False)


def gamepanel():
    # In the puzzle's own units (scaled by GAMES_SCALE): the grid's centre is 90 screen units left of the
    # middle and 44 up, clear of the bottom banner, the whole picture beside it on the right.
    preview = 560
    games = node("games", [rect((0.5, 0.5), (GRID, GRID), (-90, 44)) | {"scale": [GAMES_SCALE, GAMES_SCALE, 1]},
                           {"type": "PuzzleGame", "list": "games/list", "originImg": "games/origin/originImg",
                            "bg": "games/bg", "top": "games/top", "clickFinger": "games/finger"}], [
        node("bg", [rect((0.5, 0.5), (GRID, GRID)), image(color=[1, 1, 1, 0.6], raycast=False)], [
            node("frame", [stretch(-34), image("panel", sliced=True, raycast=False)]),
            node("btnCloseOrigin", [rect((1, 1), (96, 96), (0, 0)), image("btn_round_red"), click()], active=False),
        ]),
        node("origin", [rect((0.5, 0.5), (preview + 60, preview + 60), (930, 120)), image("panel", sliced=True,
                                                                                         raycast=False)], [
            node("originImg", [rect((0.5, 0.5), (preview, preview)), image(raycast=False, aspect=True)]),
        ]),
        node("list", [rect((0.5, 0.5), (GRID, GRID)),
                      {"type": "ZinListView", "item": "games/list/content/tile", "content": "games/list/content",
                       "autoAddContentSizeFitter": False}], [
            node("content", [rect((0.5, 0.5), (0, 0))], [tile()]),
        ]),
        node("finger", [rect((0.5, 0.5), (230, 230), pivot=(0.43, 0.95)), image("hand", raycast=False),
                        {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0.82, 0.82, 1], "duration": 0.45,
                         "playType": "Pingpong", "autoPlayEnabled": True}], active=False),
        # Takes every tap while two tiles glide.
        node("top", [rect((0.5, 0.5), (4000, 4000)), image(color=[1, 1, 1, 0])], active=False),
    ])
    return node("gamepanel", [stretch(), image(color=SKY)], [
        node("bg", [stretch(), image(BG + "bg_home", raycast=False)]),
        left_column([
            round_button("btnExit", (0, 222), "btn_round_blue", None, children=[
                node("icon", [rect((0.5, 0.5), (58, 58), (0, 3)), image("icon_back", raycast=False, aspect=True)])]),
            sound_button((0, 80)),
            round_button("btnStar", (0, -62), HOME + "icon_rate", None, active=False),
            round_button("btnTuJian", (0, -204), HOME + "icon_book", None, active=False),
        ]),
        games,
        node("target", [rect((0.5, 0.5), (10, 10))]),
        # Where the house banner goes in place of a failed advert banner.
        node("bottom", [rect((0.5, 0), (1080, 0), (0, 0), pivot=(0.5, 0))], [
            node("houseBanner", [rect((0.5, 0), (0, 0), (0, 0), pivot=(0.5, 0))]),
        ]),
    ])


def star(i, x, y, size, rate):
    path = "stars (1)/starList/star%d" % i
    return node("star%d" % i, [rect((0.5, 0.5), (size, size), (x, y)), image("star_empty", raycast=False),
                               {"type": "GameStarOG", "light": path + "/light", "openValueRate": rate},
                               {"type": "ZinTweenScale", "from": [1.8, 1.8, 1], "to": [1, 1, 1], "duration": 0.3,
                                "easeType": "BackOut"}], [
        node("light", [stretch(), image("star_full", raycast=False)], active=False),
    ])


def burst():
    return node("bomb", [rect((0.5, 0.5), (10, 10)), {
        "type": "ParticleSystem", "duration": 0.6, "loop": False, "playOnAwake": True,
        "startLifetime": [0.45, 0.8], "startSpeed": [180, 360], "startSize": [18, 30], "startRotation": [0, 360],
        "angularVelocity": [-270, 270], "startColor": "#FFD84D", "startColor2": "#FF6F6F", "gravity": [0, -420],
        "rateOverTime": 0, "bursts": [[0, 18]], "shape": "Circle", "shapeRadius": 16, "sprite": "UI/effects/confetti",
        "colorOverLifetime": [[0, [1, 1, 1, 1]], [0.7, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]},
        # Over its own window and under any window above it.
        {"type": "UIDepthCtrl", "sortUnits": [{"render": "airBall/bomb"}]}],
        active=False)


def pill_button(name, x, sprite, icon, key):
    return node(name, [rect((0.5, 0.5), (250, 100), (x, 0)), image(sprite, sliced=True), click()], [
        node("icon", [rect((0, 0.5), (60, 60), (52, 4)), image(icon, raycast=False, aspect=True)]),
        node("txt", [rect((0.5, 0.5), (160, 70), (30, 4))] + label(key, 34, WHITE)),
    ])


def passwindow():
    stars = [star(0, -130, -10, 104, 0.0), star(1, 0, 10, 128, 0.3), star(2, 130, -10, 104, 0.7)]
    balloon = node("ball", [rect((0.5, 0.5), (108, 180)), image("airBall/1"), click(hasDownScale=False, cd=0),
                            {"type": "AirBall", "img": "airBall/balls/ball", "btn": "airBall/balls/ball",
                             "speedMin": [-30, 150, 0], "speedMax": [30, 240, 0], "maxHight": 600}], active=False)
    return node("passwindow", [stretch(), image(color=[0.12, 0.22, 0.38, 0.62])], [
        node("airBall", [stretch()], [
            node("balls", [rect((0.5, 0), (0, 0)),
                           {"type": "AirBallProductor", "airBallSrc": "airBall/balls/ball", "effBomb": "airBall/bomb",
                            "effPar": "airBall", "startY": -110, "oneBallPerSec": 1.0}], [balloon]),
            burst(),
            node("start", [rect((0.5, 0), (10, 10), (0, -110))]),
            node("end", [rect((0.5, 0), (10, 10), (0, 600))]),
        ]),
        node("panel", [rect((0.5, 0.5), (600, 480), (0, 30)), image("panel", sliced=True, raycast=False)], [
            node("title", [rect((0.5, 1), (560, 80), (0, -44))] + label("太棒了！", 54, INK)),
        ]),
        node("thing", [rect((0.5, 0.5), (236, 236), (0, 74)), image(raycast=False, aspect=True)]),
        node("thing2", [rect((0.5, 0.5), (236, 236), (0, 74)), image(raycast=False, aspect=True),
                        {"type": "ZinTweenPos", "duration": 0.9, "easeType": "EaseInOut", "spaceType": "World"},
                        {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [0.3, 0.3, 1], "duration": 0.9,
                         "easeType": "EaseIn"},
                        {"type": "MoveToTargetEff", "ts": "thing2", "tp": "thing2", "start": "thing",
                         "target": "btnTuJian"}], active=False),
        node("txt", [rect((0.5, 0.5), (560, 44), (0, -58)), text(30)]),
        node("stars (1)", [rect((0.5, 0.5), (420, 130), (0, -118))], [
            node("starList", [rect((0.5, 0.5), (420, 130)),
                              {"type": "GameStarsShowOG", "playSe": "se/star",
                               "stars": ["stars (1)/starList/star%d" % i for i in range(3)]}], stars),
        ]),
        node("btns", [rect((0.5, 0.5), (600, 110), (0, -236))], [
            pill_button("btnHome", -150, "btn_green", HOME + "icon_home", "主页"),
            pill_button("btnNext", 150, "btn_blue", HOME + "icon_next", "下一张"),
        ]),
        # Over the buttons while the stars show.
        node("top", [rect((0.5, 0.5), (600, 110), (0, -236)), image(color=[1, 1, 1, 0])]),
        round_button("btnTuJian", (-100, -90), HOME + "icon_book", "图画书", size=124, anchor=(1, 1)),
    ])


def page():
    """One page of the book: the picture (hidden until owned), its title, and a star over owned pages."""
    return node("page", [rect((0.5, 0.5), (320, 380)), image("panel_inner", sliced=True),
                         {"type": "TavoBookPicListItem", "BeselectedTexture": "listView/Viewport/Content/page/pic",
                          "forward": "listView/Viewport/Content/page/forward",
                          "txt": "listView/Viewport/Content/page/txt"}], [
        node("lock", [rect((0.5, 0.5), (130, 130), (0, 40)), image("lock", [1, 1, 1, 0.45], raycast=False,
                                                                    aspect=True)]),
        node("pic", [rect((0.5, 0.5), (262, 262), (0, 40)), image(raycast=False, aspect=True)], active=False),
        node("forward", [rect((1, 1), (76, 76), (-30, -30)), image("star_full", raycast=False)], active=False),
        node("txt", [rect((0.5, 0), (300, 64), (0, 46)), text(36)]),
    ], active=False)


def tavobookwindow():
    content = node("Content", [rect((0.5, 1), (1020, 0), pivot=(0.5, 1)),
                               {"type": "GridLayoutGroup", "cellSize": [320, 380], "spacing": [24, 28],
                                "constraint": "FixedColumnCount", "constraintCount": 3,
                                "childAlignment": "UpperCenter"},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [page()])
    return node("tavobookwindow", [stretch(), image(color=L.CREAM)], [
        node("bg", [stretch(), image(BOOK_BG + "bg_book", raycast=False)]),
        node("top", [rect((0, 1), (0, 200), (0, -110), anchor_max=(1, 1))], [
            node("title", [rect((0.5, 0.5), (700, 120), (20, 0)), image("panel_inner", sliced=True, raycast=False)], [
                node("txt", [stretch(10)] + label("我的图画书", 60, INK)),
            ]),
            node("btnHome", [rect((0, 0.5), (140, 140), (110, 0)), image(HOME + "icon_home"), click()]),
        ]),
        # The books' tab bar, which the book never fills.
        node("Tab", [rect((0.5, 1), (1000, 0), (0, -220)), {"type": "ZinTab"}]),
        node("listView", [rect((0, 0), (-40, -270), (0, -115), anchor_max=(1, 1)), image(color=[1, 1, 1, 0]),
                          {"type": "ScrollRect", "content": "listView/Viewport/Content", "viewport": "listView/Viewport",
                           "horizontal": False, "vertical": True},
                          {"type": "ListView", "sv": "listView", "grid": "listView/Viewport/Content",
                           "itemSources": "listView/Viewport/Content/page",
                           "itemParent": "listView/Viewport/Content"}], [
            node("Viewport", [stretch(pivot=(0.5, 1)), {"type": "RectMask2D"}], [content]),
        ]),
    ])


def tavobookshowwindow():
    return node("tavobookshowwindow", [stretch(), image(color=[0.12, 0.22, 0.38, 0.7])], [
        node("img", [rect((0.5, 0.5), (262, 262)), image(raycast=False, aspect=True),
                     {"type": "ZinTweenPos", "from": [0, 0, 0], "to": [0, 60, 0], "duration": 0.35,
                      "easeType": "EaseOut"},
                     {"type": "ZinTweenSize", "from": [262, 262], "to": [900, 900], "duration": 0.35,
                      "easeType": "EaseOut"}]),
        node("btnClose", [rect((0.5, 0.5), (130, 130), (420, 520)), image("btn_round_red"), click()], [
            node("icon", [rect((0.5, 0.5), (72, 72), (0, 3)), image("icon_close", raycast=False, aspect=True)]),
        ]),
    ])


HOME_LAYOUTS = {"mainpanel": mainpanel, "gamepanel": gamepanel, "passwindow": passwindow,
                "tavobookwindow": tavobookwindow, "tavobookshowwindow": tavobookshowwindow}

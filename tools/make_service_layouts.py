#!/usr/bin/env python3
"""Writes the services' window layouts into content/ (or --out DIR): the shop "shopwindow", the parental
gate "UI/Window/parentcenterenterwindow", the hub window's service entries, the house banner and the more-games
list "morewindow" and the gift box "giftwindow". Landscape screens of about 1080 x 608 UI units whose panels also fit
the portrait 1080 x 1920; texts are localisation keys, pictures from the packaged sheets. Running it again
gives the same files.
  tools/make_service_layouts.py [--out DIR]"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_layouts import (DIM, INK, WHITE, button, image, label, node, rect, round_button, stretch,  # noqa: E402
                          text, window)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = "shopUI/shopList/Viewport/Content/"
# A downloaded picture: off until one came, so the placeholder under it shows meanwhile.
RAW_PICTURE = {"type": "RawImage", "enabled": False, "color": [1, 1, 1, 1], "raycastTarget": False}


def click():
    return {"type": "ZinClickComponentOG"}


def block(name, height, components=None, children=None, active=True):
    """A child of the shop's scrolled column: full width, a fixed height."""
    return node(name, [rect((0, 1), (0, height), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                       {"type": "LayoutElement", "preferredHeight": height}] + (components or []), children, active)


def counter():
    p = "top/topPar/top/moneys/money/"
    return node("money", [rect((0.5, 0.5), (230, 74)), image("tip_pill", sliced=True, raycast=False),
                          {"type": "LayoutElement", "preferredWidth": 230, "preferredHeight": 74},
                          {"type": "MoneyComponent", "icon": p + "icon", "txt": p + "txt", "txtAdd": p + "txtAdd",
                           "twAdd": p + "txtAdd", "red": "#E5484D", "green": "#2E9E3E"}], [
        node("icon", [rect((0, 0.5), (64, 64), (34, 2)), image(raycast=False, aspect=True)]),
        node("txt", [rect((0.5, 0.5), (130, 56), (16, 0)), text(38, WHITE)]),
        node("txtAdd", [rect((0.5, 0.5), (140, 50), (0, -50)), text(36, "#2E9E3E"),
                        {"type": "ZinTweenPos", "from": [0, -50, 0], "to": [0, -90, 0], "duration": 0.8,
                         "easeType": "EaseOut"}], active=False),
    ])


def goods_item(prefix):
    p = prefix + "item/"
    return node("item", [rect((0, 0.5), (250, 220)), image("panel_inner", sliced=True),
                         {"type": "ShopGoodsItem", "img": p + "imgBox/img", "moneyIcon": p + "price/moneyIcon",
                          "txtTitle": p + "txtTitle", "txtMoney": p + "price/txtMoney"}], [
        node("txtTitle", [rect((0.5, 1), (240, 50), (0, -30)), text(24, INK)]),
        # The picture takes its sprite's own size; the box scales it into the card.
        node("imgBox", [dict(rect((0.5, 0.5), (128, 128), (0, 10)), scale=[0.7, 0.7, 1])], [
            node("img", [rect((0.5, 0.5), (128, 128)), image(raycast=False)]),
        ]),
        node("price", [rect((0.5, 0), (200, 56), (0, 34)), image("btn_green", sliced=True, raycast=False)], [
            node("moneyIcon", [rect((0, 0.5), (44, 44), (34, 2)), image(raycast=False, aspect=True)]),
            node("txtMoney", [rect((0.5, 0.5), (120, 50), (18, 0)), text(32, WHITE)]),
        ]),
    ])


def goods_list():
    prefix = CONTENT + "goodsList/"
    return block("goodsList", 230, [
        {"type": "HorizontalLayoutGroup", "spacing": 24, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "MiddleCenter"},
        {"type": "ListView"}], [goods_item(prefix)])


def recharge_item():
    p = CONTENT + "Diamonds/item/"
    return node("item", [rect((0, 0.5), (200, 230)), image("panel_inner", sliced=True),
                         {"type": "ShopRechargeItem", "img": p + "imgBox/img", "txt": p + "price/txt",
                          "txtDes": p + "txtDes"}], [
        # Two lines: pack names run longer than a card in most languages.
        node("txtDes", [rect((0.5, 1), (190, 54), (0, -32)), text(22, INK)]),
        node("imgBox", [dict(rect((0.5, 0.5), (128, 128), (0, 2)), scale=[0.68, 0.68, 1])], [
            node("img", [rect((0.5, 0.5), (128, 128)), image(raycast=False)]),
        ]),
        node("price", [rect((0.5, 0), (170, 56), (0, 34)), image("btn_blue", sliced=True, raycast=False)], [
            node("txt", [stretch(6), text(30, WHITE)]),
        ]),
    ])


def title_row(name, key, active=True):
    return block(name, 64, [], [
        node("txt", [rect((0.5, 0.5), (600, 56))] + label(key, 36, INK) if key else
             [rect((0.5, 0.5), (600, 56)), text(36, INK)]),
        node("lineL", [rect((0.5, 0.5), (180, 4), (-420, 0)), image(color="#F3C98B", raycast=False)]),
        node("lineR", [rect((0.5, 0.5), (180, 4), (420, 0)), image(color="#F3C98B", raycast=False)]),
    ], active)


def video_entry():
    p = CONTENT + "AD/adCom/"
    return block("AD", 150, [], [
        node("adCom", [rect((0.5, 0.5), (900, 136)), image("panel_inner", "#FFE9A8", sliced=True),
                       {"type": "ShopVideoGoodsComponent", "goodsImg": p + "imgBox/goodsImg", "txtTitle": p + "txtTitle",
                        "txtDes": p + "txtDes", "txtRemain": p + "txtRemain", "txtCount": p + "txtCount",
                        "btn": p + "btn"}], [
            node("imgBox", [dict(rect((0, 0.5), (128, 128), (80, 0)), scale=[0.7, 0.7, 1])], [
                node("goodsImg", [rect((0.5, 0.5), (128, 128)), image(raycast=False, aspect=True)]),
            ]),
            node("txtCount", [rect((0, 0.5), (110, 50), (190, -34)), text(32, INK, "MiddleLeft")]),
            node("txtTitle", [rect((0, 0.5), (380, 50), (390, 30)), text(34, INK, "MiddleLeft")]),
            node("txtDes", [rect((0, 0.5), (380, 40), (390, -16)), text(24, INK, "MiddleLeft")]),
            node("txtRemain", [rect((0, 0.5), (380, 36), (390, -48)), text(24, "#9A6A3A", "MiddleLeft")]),
            node("btn", [rect((1, 0.5), (220, 90), (-130, 0)), image("btn_yellow", sliced=True), click()], [
                node("icon", [rect((0, 0.5), (50, 50), (40, 2)), image("icon_video", raycast=False, aspect=True)]),
                node("txt", [rect((0.5, 0.5), (140, 70), (32, 0))] + label("免费", 24, WHITE)),
            ]),
        ]),
    ])


def shopwindow():
    top = node("top", [rect((0, 1), (0, 120), (0, 0), (0.5, 1), anchor_max=(1, 1))], [
        node("topPar", [stretch()], [
            node("top", [stretch()], [
                round_button("btnCloseR", (1, 0.5), (-70, 0), "btn_round_red", "icon_close", 96),
                node("badge", [rect((0, 0.5), (84, 84), (70, 0)), image("icon_shop", raycast=False, aspect=True)]),
                node("title", [rect((0, 0.5), (200, 80), (226, 0))] + label("商店", 36, INK, "MiddleLeft")),
                node("moneys", [rect((0.5, 0.5), (500, 80), (0, 0)),
                                {"type": "HorizontalLayoutGroup", "spacing": 20, "childControlWidth": False,
                                 "childControlHeight": False, "childForceExpandWidth": False,
                                 "childForceExpandHeight": False, "childAlignment": "MiddleCenter"}], [counter()]),
            ]),
        ]),
    ])
    content = node("Content", [rect((0, 1), (0, 0), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 12, "childControlHeight": True,
                                "childControlWidth": True, "childForceExpandHeight": False,
                                "childForceExpandWidth": True, "childAlignment": "UpperCenter",
                                "padding": [0, 0, 16, 24]},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [
        video_entry(),
        title_row("goodsTitle", None),
        goods_list(),
        block("goodsBefore", 1),
        title_row("DiamondTitle", "钻石"),
        block("Diamonds", 240, [
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "MiddleCenter"},
            {"type": "ListView"}], [recharge_item()]),
    ])
    shop_list = node("shopList", [stretch(), {"type": "ScrollRect", "content": CONTENT[:-1],
                                              "viewport": "shopUI/shopList/Viewport", "horizontal": False,
                                              "vertical": True, "movementType": "Elastic", "inertia": True}], [
        node("Viewport", [stretch(), {"type": "RectMask2D"}, image(color=[1, 1, 1, 0.01])], [content]),
    ])
    shop_ui = node("shopUI", [rect((0.5, 0), (1000, -150), (0, -50), anchor_max=(0.5, 1)),
                              image("panel", sliced=True)], [
        node("shopList", shop_list["components"], shop_list["children"]),
        # In the top bar, between the counters and the close button.
        node("btnReset", [rect((1, 1), (170, 60), (-170, 62)), image("btn_blue", sliced=True), click()], [
            node("txt", [stretch(6)] + label("恢复购买", 19, WHITE)),
        ]),
    ])
    shop_ui["children"][0]["components"][0] = rect((0, 0), (-20, -20), (0, 0), anchor_max=(1, 1))
    return node("shopwindow", [stretch(), image(color=[0, 0, 0, 0]), {"type": "ZinPanel"}], [
        node("bg", [stretch()], [node("bg", [stretch(), image(color="#DFF3FF")])]),
        shop_ui,
        top,
    ])


def parentcenterenterwindow():
    keys = []
    for i in range(9):
        d = i + 1
        keys.append(button("btn_%d" % d, ((i % 3 - 1) * 130, (1 - i // 3) * 100), (116, 88), "btn_blue", "", 44))
        keys[-1]["children"][0] = node("txt", [stretch(6), dict(text(48, WHITE), text=str(d))])
    grid = node("Grid", [rect((0.5, 0.5), (400, 300), (-120, -60))], keys)

    def key(name, pos, sprite, label_text=None, icon=None):
        b = node(name, [rect((0.5, 0.5), (116, 88), pos), image(sprite, sliced=True), click()], [
            node("txt", [stretch(6), dict(text(44, WHITE), text=label_text)]) if label_text is not None else
            node("icon", [rect((0.5, 0.5), (52, 52)), image(icon, raycast=False, aspect=True)]),
        ])
        return b

    sprite = node("Sprite", [rect((0.5, 0.5), (820, 560), (0, -10)), image("panel", sliced=True),
                             {"type": "ZinTweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
                              "easeType": "BackOut"}], [
        node("lab_title", [rect((0.5, 1), (700, 60), (0, -50))] + label("请家长回答", 40)),
        node("lab_question", [rect((0.5, 1), (300, 80), (-150, -130)), text(56, INK)]),
        node("sp_input", [rect((0.5, 1), (200, 80), (110, -130)), image("panel_inner", sliced=True, raycast=False)], [
            node("lab_answer", [stretch(6), text(52, INK)]),
        ]),
        grid,
        key("btn_0", (270, 40), "btn_blue", "0"),
        key("btn_x", (270, -60), "btn_red", "\u2190"),
        key("btn_yes", (270, -160), "btn_green", icon="check"),
    ])
    return window("parentcenterenterwindow", [
        sprite,
        round_button("btn_Close", (0.5, 0.5), (390, 255), "btn_round_red", "icon_close", 88),
    ])


ENTRY = 92  # a service entry's width and its round button's size
ENTRY_GAP = 8


def entry_node(name, components, children):
    """A slot of the services bar; an entry that hides itself gives its place to the next."""
    return node(name, [rect((0.5, 0.5), (ENTRY, 110)),
                       {"type": "LayoutElement", "preferredWidth": ENTRY, "preferredHeight": 110}] + components,
                children)


def outlined(size):
    return [text(size, WHITE), {"type": "Outline", "effectColor": INK, "effectDistance": [2, -2]}]


def gift_entry(name, component, sprite, badge):
    p = "%s/" % name
    # Inside the button: the hub's panel covers what hangs below the top bar.
    return entry_node(name, [{"type": component, "icon": p + "icon", "txtCount": p + "txtCount",
                              "txtDesc": p + "txtDesc", "btn": p + "btn"}], [
        node("btn", [rect((0.5, 0.5), (ENTRY, ENTRY)), image(sprite), click()], [
            node("badge", [rect((0.5, 0.5), (56, 56), (0, 8)), image(badge, raycast=False, aspect=True)]),
        ]),
        node("icon", [rect((1, 1), (36, 36), (-10, -26)), image(raycast=False, aspect=True)]),
        node("txtCount", [rect((0.5, 0), (ENTRY, 28), (0, 30))] + outlined(22)),
        node("txtDesc", [rect((0.5, 0), (10, 10), (0, 0)), text(2, INK)], active=False),
    ])


def more_game_button():
    return entry_node("moreGames", [{"type": "MoreGameBtn", "btn": "moreGames/btn"}], [
        node("btn", [rect((0.5, 0.5), (ENTRY, ENTRY)), image("btn_round_blue"), click()], [
            node("icon", [rect((0.5, 0.5), (56, 56), (0, 2)), image("icon_games", raycast=False, aspect=True)]),
        ]),
    ])


def daily_entry():
    """The daily gift: its countdown, or the collect mark once due; the entry hides with no gift coming (its slot
    stays, so the others do not move when it comes)."""
    p = "daily/entry/"
    return entry_node("daily", [{"type": "GiftComponent", "ctrlGo": p[:-1], "txtTime": p + "txtTime",
                                 "txtGet": p + "txtGet", "btn": p + "btn"}], [
        node("entry", [stretch()], [
            node("btn", [rect((0.5, 0.5), (ENTRY, ENTRY)), image("btn_round_green"), click()], [
                node("badge", [rect((0.5, 0.5), (56, 56), (0, 8)), image("icon_gift", raycast=False, aspect=True)]),
            ]),
            node("txtTime", [rect((0.5, 0), (120, 28), (0, 30))] + outlined(20)),
            node("txtGet", [rect((1, 1), (34, 34), (-12, -12)), image("red_dot", raycast=False)]),
        ]),
    ])


def servicesbar():
    """The hub window's service entries in a row between its settings button and its diamond counter: the daily
    gift, more games, the share gift and the rate gift (the daily and rate gifts only with their record)."""
    return node("servicesbar", [rect((0.5, 0.5), (4 * ENTRY + 3 * ENTRY_GAP, 110), (-152, 0)),
                                {"type": "HorizontalLayoutGroup", "spacing": ENTRY_GAP, "childControlWidth": False,
                                 "childControlHeight": False, "childForceExpandWidth": False,
                                 "childForceExpandHeight": False, "childAlignment": "MiddleCenter"}], [
        daily_entry(),
        more_game_button(),
        gift_entry("share", "ShareGiftComponent", "btn_round_purple", "icon_gift"),
        gift_entry("rate", "RateGiftComponent", "btn_round_yellow", "star_full"),
    ])


def gift_box_half(name, size, pos, apart, color):
    """A half of the closed box; opened, it slides to `apart`, peeking out behind the reward panel."""
    return node(name, [rect((0.5, 0.5), size, pos), image("panel", color, sliced=True, raycast=False),
                       {"type": "ZinTweenPos", "from": [pos[0], pos[1], 0], "to": [apart[0], apart[1], 0],
                        "duration": 0.35, "easeType": "BackOut"}], [
        node("ribbon", [rect((0.5, 0.5), (56, size[1])), image(color="#FFD23F", raycast=False)]),
    ])


def giftwindow():
    """The daily gift box: a shaking closed box with its open button, then the reward panel with the gift, the
    activity dates, the collect button or the countdown to the next gift. Fits both shapes."""
    c = "contentPar/content"
    # The shake turns the content's parent, so that each of the two queues drives a tween of its own object.
    shake = {"type": "ZinTweenQueue", "rot": "contentPar",
             "vectors": [{"time": 0, "val": [0, 0, 0]}, {"time": 0.1, "val": [0, 0, -8]},
                         {"time": 0.1, "val": [0, 0, 8]}, {"time": 0.1, "val": [0, 0, -8]},
                         {"time": 0.1, "val": [0, 0, 8]}, {"time": 0.08, "val": [0, 0, 0]}]}
    pop = {"type": "ZinTweenQueue", "scale": c,
           "vectors": [{"time": 0, "val": [1, 1, 1]}, {"time": 0.15, "val": [1.15, 1.15, 1]},
                       {"time": 0.12, "val": [0.92, 0.92, 1]}, {"time": 0.1, "val": [1, 1, 1]}]}
    lid = gift_box_half("boxTop", (400, 100), (0, 40), (0, 175), "#E5484D")
    lid["children"].append(node("bow", [rect((0.5, 1), (110, 110), (0, 30)),
                                        image("icon_gift", raycast=False, aspect=True)]))
    panel = node("tw", [rect((0.5, 0.5), (560, 360)), image("panel", sliced=True)], [
        node("title", [rect((0.5, 1), (400, 56), (0, -40))] + label("礼物盒", 40)),
        node("txtDate", [rect((0.5, 1), (500, 36), (0, -88)), text(24, "#9A6A3A")]),
        node("icon", [rect((0.5, 0.5), (100, 100), (0, 18)), image(raycast=False, aspect=True)]),
        node("txtCount", [rect((0.5, 0.5), (200, 50), (0, -62)), text(40, INK)]),
        button("btnCollect", (0, -132), (240, 76), "btn_green", "领取"),
        node("btnCollectNext", [rect((0.5, 0.5), (240, 76), (0, -132)), image("btn_yellow", sliced=True),
                                click()], [
            node("txtTime", [stretch(8), text(36, WHITE)]),
        ]),
        round_button("btnClose", (1, 1), (-10, -10), "btn_round_red", "icon_close", 80),
    ])
    return node("giftwindow", [stretch(), image(color=DIM), {"type": "GuideShowTimeOG", "guideMilSec": 4}], [
        node("contentPar", [stretch(), {"type": "ZinTweenRot", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.1},
                            shake], [
            node("content", [rect((0.5, 0.5), (620, 560)),
                             {"type": "ZinTweenPos", "from": [0, 0, 0], "to": [0, -1400, 0], "duration": 0.35,
                              "easeType": "BackIn"},
                             {"type": "ZinTweenScale", "from": [1, 1, 1], "to": [1, 1, 1], "duration": 0.1},
                             pop], [
                gift_box_half("boxBottom", (360, 180), (0, -60), (0, -175), "#E5484D"),
                lid,
                button("btnOpen", (0, -200), (240, 80), "btn_green", "打开"),
                panel,
            ]),
        ]),
    ])


def housebanner():
    """One of the maker's apps at the bottom of a window, in place of a failed advert banner."""
    p = ""
    return node("housebanner", [rect((0.5, 0), (720, 112), (0, 4), pivot=(0.5, 0)), image("panel", sliced=True),
                                {"type": "InterpolateNewBanner", "title": "title", "des": "des", "icon": "iconBox/icon",
                                 "btnInstall": "btnInstall", "pos": 1}], [
        node("iconBox", [rect((0, 0.5), (88, 88), (60, 0)), image("panel_inner", sliced=True, raycast=False)], [
            node("placeholder", [stretch(14), image("icon_games", raycast=False, aspect=True)]),
            node("icon", [stretch(4), RAW_PICTURE]),
        ]),
        node("title", [rect((0, 0.5), (400, 44), (320, 20)), text(32, INK, "MiddleLeft")]),
        node("des", [rect((0, 0.5), (400, 36), (320, -22)), text(22, "#9A6A3A", "MiddleLeft")]),
        node("adMark", [rect((0, 1), (56, 26), (40, -6)), image("tip_pill", sliced=True, raycast=False)], [
            node("txt", [stretch(2)] + label("广告", 16, WHITE)),
        ]),
        node("btnInstall", [rect((1, 0.5), (150, 72), (-90, 0)), image("btn_green", sliced=True), click()], [
            node("txt", [stretch(8)] + label("安装", 30, WHITE)),
        ]),
    ])


def more_game_item():
    p = "sv/Viewport/Content/item/"
    return node("item", [rect((0, 1), (220, 250)), image("panel_inner", sliced=True),
                         {"type": "MoreGameItem", "interCom": p[:-1]},
                         {"type": "InterpolateNewComponent", "title": p + "title", "rawImg": p + "iconBox/icon",
                          "state1": p + "new", "state2": p + "hot", "adIcon": p + "adIcon",
                          "btnInstall": p + "btnInstall", "pos": 2}], [
        node("iconBox", [rect((0.5, 1), (140, 140), (0, -84)), image("page_dot", "#FFF7E8", raycast=False)], [
            node("placeholder", [stretch(30), image("icon_games", raycast=False, aspect=True)]),
            node("icon", [stretch(8), RAW_PICTURE]),
        ]),
        node("title", [rect((0.5, 0), (210, 40), (0, 84)), text(26, INK)]),
        node("btnInstall", [rect((0.5, 0), (150, 56), (0, 36)), image("btn_green", sliced=True), click()], [
            node("txt", [stretch(6)] + label("安装", 26, WHITE)),
        ]),
        node("new", [rect((1, 1), (70, 34), (-40, -20)), image("btn_red", sliced=True, raycast=False)], [
            node("txt", [stretch(2)] + label("新", 20, WHITE)),
        ], active=False),
        node("hot", [rect((1, 1), (70, 34), (-40, -20)), image("btn_yellow", sliced=True, raycast=False)], [
            node("txt", [stretch(2)] + label("热门", 20, WHITE)),
        ], active=False),
        node("adIcon", [rect((0, 1), (56, 26), (34, -16)), image("tip_pill", sliced=True, raycast=False)], [
            node("txt", [stretch(2)] + label("广告", 16, WHITE)),
        ], active=False),
    ])


def morewindow():
    """The maker's other apps: a scrolled grid of entries, or a note while there is none. Fits both shapes."""
    content = node("Content", [rect((0, 1), (0, 0), (0, 0), (0.5, 1), anchor_max=(1, 1)),
                               {"type": "GridLayoutGroup", "cellSize": [220, 250], "spacing": [24, 24],
                                "padding": [20, 20, 20, 20], "childAlignment": "UpperCenter"},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [more_game_item()])
    sv = node("sv", [rect((0.1, 0.05), (-40, -150), (0, -50), anchor_max=(0.9, 0.95)),
                     {"type": "ScrollRect", "content": "sv/Viewport/Content", "viewport": "sv/Viewport",
                      "horizontal": False, "vertical": True, "movementType": "Elastic", "inertia": True},
                     {"type": "ListView"}], [
        node("Viewport", [stretch(), {"type": "RectMask2D"}, image(color=[1, 1, 1, 0.01])], [content]),
    ])
    return window("morewindow", [
        node("panel", [rect((0.1, 0.05), (0, 0), (0, 0), anchor_max=(0.9, 0.95)), image("panel", sliced=True)], [
            node("title", [rect((0.5, 1), (500, 70), (0, -50))] + label("更多游戏", 44)),
        ]),
        sv,
        node("noApps", [rect((0.5, 0.5), (700, 80))] + label("暂时没有更多游戏", 36, "#9A6A3A"), active=False),
        node("top", [rect((0.9, 0.95), (0, 0), (0, 0))], [
            round_button("btnCloseR", (0.5, 0.5), (-20, -20), "btn_round_red", "icon_close", 92),
        ]),
    ])

LAYOUTS = {"shopwindow": shopwindow, "UI/Window/parentcenterenterwindow": parentcenterenterwindow,
           "UI/Services/servicesbar": servicesbar, "UI/Services/housebanner": housebanner, "morewindow": morewindow,
           "giftwindow": giftwindow}


def main(argv):
    out = os.path.join(ROOT, "content")
    if len(argv) == 2 and argv[0] == "--out":
        out = argv[1]
    elif argv:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    for name, make in LAYOUTS.items():
        path = os.path.join(out, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(make(), f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("make_service_layouts: wrote %d layouts to %s" % (len(LAYOUTS), out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

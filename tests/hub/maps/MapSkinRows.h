#pragma once
// Map and skin rows for tests, put in place of the shipped (empty) tables before a manager loads them.
// Maps: group 1 holds a free map (value 0 with a video item), a diamond map and a video map; group 2 a map
// with a negative price. Skins: group 2 a free skin and a diamond skin; group 101 a video head.

#include "core/table/OtherGameMaps.h"
#include "core/table/OtherGameSkins.h"

inline void UseTestMapAndSkinRows() {
    OtherGameMapsList::inst().list = OtherGameMapsList::FromText(R"({"list": [
        {"id": 1, "unlock_item": -1, "unlock_value": 0, "desc": "meadow", "group": 1, "pic_path": "pic/objects/house"},
        {"id": 2, "unlock_item": 20001, "unlock_value": 30, "desc": "forest", "group": 1, "pic_path": "pic/objects/tree"},
        {"id": 3, "unlock_item": -1, "unlock_value": 1, "desc": "rainbow", "group": 1, "pic_path": "pic/objects/rainbow"},
        {"id": 7, "unlock_item": 20001, "unlock_value": -5, "desc": "sea", "group": 2, "pic_path": "pic/animals/whale"}
    ]})")
                                         .list;
    OtherGameSkinsList::inst().list = OtherGameSkinsList::FromText(R"({"list": [
        {"id": 1, "unlock_item": 20001, "unlock_value": 0, "group": 2, "key": "ludo_classic"},
        {"id": 2, "unlock_item": 20001, "unlock_value": 20, "group": 2, "key": "ludo_candy"},
        {"id": 3, "unlock_item": -1, "unlock_value": 1, "group": 101, "key": "head_fox"}
    ]})")
                                          .list;
}

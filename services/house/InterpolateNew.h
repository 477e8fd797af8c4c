#pragma once
// One entry of the maker's list of its other apps, as its server sends it: {"list": [rows]}, each row's
// "filterApp" and "pos" a string holding the JSON text {"listInt": [ints]} (the apps that must not show the
// row, and the places where it may appear). Read as JSON, so a text that merely mentions "pos" stays as sent.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct InterpolateNewTemp {
    std::vector<int> listInt;

    bool Holds(int value) const;
    // The nested text; anything but {"listInt": [ints]} gives an empty list (logged).
    static InterpolateNewTemp FromText(std::string_view text);
};

struct InterpolateNew {
    int id = 0;
    std::string web;
    std::string cn;
    std::string web_and;
    std::string en;
    std::string hant;
    int weight = 0;
    std::string filterApp_str;
    InterpolateNewTemp filterApp;
    int state = 0;
    std::string andID;
    int adIcon = 0;
    std::string pos_str;
    InterpolateNewTemp pos;
    std::string tapId;
    int group = 0;
    std::string des;
    std::string des_en;
    std::string iAdC;

    // Title and description in the current language: the Chinese ones for simplified and traditional
    // Chinese, the English ones for every other language.
    const std::string& Title() const;
    const std::string& Description() const;
};

struct InterpolateNewList {
    std::vector<std::shared_ptr<InterpolateNew>> list;

    // A reply that is not {"list": [...]} gives no rows; a row that is not an object is skipped.
    static InterpolateNewList FromText(std::string_view text);
};

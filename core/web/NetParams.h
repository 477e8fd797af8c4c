#pragma once
// One row of the maker's remote switch list ({"list": [rows]}): the advert and parental-gate switches of one
// app and version. Every member is optional.

#include <nlohmann/json.hpp>
#include <string>

struct NetParams {
    int id = 0;  // the app's number at the maker's server
    std::string name;
    int isShowInter = 0;   // interstitials when not 0
    int isShowBanner = 0;  // the banner only when exactly 1
    int isShowVideo = 0;   // rewarded videos when not 0
    int isShowSelfAd = 0;  // the house-advert button only when exactly 1
    int isParentCtrl = 0;  // 1 puts the parental gate in front of rating and more games
    std::string ver;       // the app version the row is for; "0" matches every version
    std::string ext;
    std::string extNover;

    // Reads a row leniently: numbers given as text and versions given as numbers are taken; a member of any
    // other type keeps its default, and its name is added to *badMembers.
    static NetParams FromJson(const nlohmann::json& row, std::string* badMembers = nullptr);
};

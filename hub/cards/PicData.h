#pragma once
// One picture of a picture game, taken from the plain-object pool under "PicData".

#include <any>
#include <string>
#include <string_view>

class PicData {
public:
    static constexpr std::string_view kClassName = "PicData";

    std::string path;   // sprite-catalogue name
    std::string group;  // sprite-group key
    int index = 0;
    std::any extData;
};

#pragma once
// One card of the party game's deck: the word to act out and its picture.

#include <memory>
#include <string>
#include <vector>

class GuestGameAnswerData {
public:
    int score = 0;
    std::string quesion;  // the word's name
    std::string iconPath;
    std::string iconName;  // the English word
};

using GuestGameAnswerDatas = std::vector<std::shared_ptr<GuestGameAnswerData>>;

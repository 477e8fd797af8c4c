#pragma once
// What one letter, word or word group shows, says and earns in the English lists and games. The factories
// build it from the core's rows; the list overloads map rows in order (null rows are skipped).

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/EnglishAlphabet.h"
#include "core/table/EnglishWords.h"
#include "core/table/EnglishWordsGroup.h"

struct EnglishUnitData {
    using Ptr = std::shared_ptr<EnglishUnitData>;

    std::string sePath;    // sound resource; empty for none
    std::string iconPath;  // sprite sheet
    std::string starKey;   // preferences key of its stars; empty for none
    std::string word;      // sprite name and displayed word
    std::string word2;     // the small letter, or the word again
    std::string translaterKey;     // text key of the displayed name
    std::string translaterFormat;  // format argument of that name
    int totalStar = 0;             // most stars it can give; 0 shows none
    bool showWord = false;         // the list item shows the name
    int idOrigin = 0;              // id of the letter, word or group row
    std::any extObj;               // the daily review marks a letter with true

    // Letter: sound "se/" + name, sheet iconPath ("alphabet" when empty), star key of (game, id, 0).
    static Ptr FromEnglishAlphabet(const EnglishAlphabet& row, int game, std::string_view iconPath, int totalStar);
    // Word: sound "se/" + its group's seDir + "/" + word, sheet = path, name shown only in the word cards.
    static Ptr FromEnglishWord(const EnglishWords& row, int game, int totalStar);
    // Group: no sound, icon spName in path, title name formatted with suffix, star key of (game, type, small).
    static Ptr FromEnglishWordGroup(const EnglishWordsGroup& row, int game, int totalStar);

    static std::vector<Ptr> FromEnglishAlphabet(const std::vector<std::shared_ptr<EnglishAlphabet>>& rows, int game,
                                                std::string_view iconPath, int totalStar);
    static std::vector<Ptr> FromEnglishWord(const std::vector<std::shared_ptr<EnglishWords>>& rows, int game,
                                            int totalStar);
    static std::vector<Ptr> FromEnglishWordGroup(const std::vector<std::shared_ptr<EnglishWordsGroup>>& rows,
                                                 int game, int totalStar);
};

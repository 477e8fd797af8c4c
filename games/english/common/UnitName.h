#pragma once
// The name a unit shows: its text key in the current language, formatted with its format argument when it
// has one ("{0}" in the text), or the plain word when it has no key.

#include <string>

struct EnglishUnitData;

class UnitName {
public:
    static std::string Of(const EnglishUnitData& unit);
};

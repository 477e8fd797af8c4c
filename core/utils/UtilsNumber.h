#pragma once

#include <string>

class UtilsNumber {
public:
    // Above 1000: the whole thousands with "K" (1001 reads "1K", 25999 "25K"); otherwise the plain number.
    static std::string GetFormatNumber(int number);
};

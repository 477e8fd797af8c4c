/*
 * Shortens larger numbers by integer division, so 1999 gives "1K" and 1000 stays "1000".
 */
#include "core/utils/UtilsNumber.h"

std::string UtilsNumber::GetFormatNumber(int number) {
    if (number > 1000) return std::to_string(number / 1000) + "K";
    return std::to_string(number);
}

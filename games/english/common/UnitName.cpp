/*
 * Falls back in steps: no key gives the plain word, and a key without a format argument gives the
 * translated text as it stands, unfilled.
 */
#include "games/english/common/UnitName.h"

#include "core/language/LanguageManager.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/dialogs/UnlockDialog.h"

std::string UnitName::Of(const EnglishUnitData& unit) {
    if (unit.translaterKey.empty()) return unit.word;
    std::string text = LanguageManager::inst().GetTxt(unit.translaterKey);
    if (!unit.translaterFormat.empty()) text = UnlockDialog::Fill(std::move(text), {unit.translaterFormat});
    return text;
}

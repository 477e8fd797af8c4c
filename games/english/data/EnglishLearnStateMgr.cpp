/*
 * Keeps two ordered id lists in memory and writes each out whole rather than id by id. Init
 * replaces both with the saved lists, so additions not saved by then are dropped.
 */
#include "games/english/data/EnglishLearnStateMgr.h"

#include <algorithm>

#include "core/data/UtilsTableData.h"

namespace {

// An id seen again keeps its first position, which preserves the order first seen.
void Append(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

void EnglishLearnStateMgr::Init() {
    alphabets = *UtilsTableData::GetIntListFromCache(kAlphabetKey, false);
    words = *UtilsTableData::GetIntListFromCache(kWordKey, false);
}

void EnglishLearnStateMgr::LearnAlphabet(int id, bool save) {
    Append(alphabets, id);
    if (save) UtilsTableData::SaveDatas(kAlphabetKey, alphabets);
}

void EnglishLearnStateMgr::LearnWord(int id, bool save) {
    Append(words, id);
    if (save) UtilsTableData::SaveDatas(kWordKey, words);
}

void EnglishLearnStateMgr::Save() {
    UtilsTableData::SaveDatas(kAlphabetKey, alphabets);
    UtilsTableData::SaveDatas(kWordKey, words);
}

void EnglishLearnStateMgr::CleanState() {
    alphabets.clear();
    words.clear();
    // Saving the empty lists keeps the old ids from coming back at the next Init.
    Save();
}

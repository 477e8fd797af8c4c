#pragma once
// One run of words of the same (type, small_type) in the word table, as EnglishWordMgr groups them. It is the
// hub's record of a group's words, so the hub's slots hand the very groups on; `sort` is never set.

#include "hub/records/EnglishGroupWords.h"

using EnglishWordGroupData = EnglishGroupWords;

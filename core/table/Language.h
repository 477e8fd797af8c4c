/*
 * Declares one text entry and fills its key and language columns from a row reader.
 */
#pragma once
// Row of "table/Language": texts by key, one column per language.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct Language {
    static constexpr std::string_view kTableName = "Language";

    // This text identifies the row; unlike the other tables here, there is no numeric id.
    std::string key;  // a Chinese source sentence or an English word
    std::string en;
    std::string HANT;
    std::string cn;
    std::string JPN;
    std::string KOR;
    std::string HL;
    std::string RUS;
    std::string ALB;
    std::string FLB;
    std::string YN;
    std::string PTY;
    std::string YD;

    // A further language takes both a field above and a line here; column names mix upper and
    // lower case, so copy them exactly.
    void Read(const TableRowReader& r) {
        r.Read("key", key);
        r.Read("en", en);
        r.Read("HANT", HANT);
        r.Read("cn", cn);
        r.Read("JPN", JPN);
        r.Read("KOR", KOR);
        r.Read("HL", HL);
        r.Read("RUS", RUS);
        r.Read("ALB", ALB);
        r.Read("FLB", FLB);
        r.Read("YN", YN);
        r.Read("PTY", PTY);
        r.Read("YD", YD);
    }
};

using LanguageList = TableList<Language>;

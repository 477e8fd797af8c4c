/*
 * Declares the record for one letter and the method that fills it, column by column, from a row
 * reader.
 */
#pragma once
// Row of "table/EnglishAlphabet": letters.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct EnglishAlphabet {
    static constexpr std::string_view kTableName = "EnglishAlphabet";

    int id = 0;
    std::string name;  // the letter
    std::string small;
    // Writing, listening and finding each have their own unlock and get pair; only listening also
    // has a group.
    int write_star_unlock = 0;
    int write_star_get = 0;
    std::string use_word;
    // Both offsets are signed whole numbers, so a negative shift can be stored.
    int big_y_offset = 0;
    int small_y_offset = 0;
    std::string color;
    int listen_star_unlock = 0;
    int listen_star_get = 0;
    int listen_group = 0;
    int find_star_unlock = 0;
    int find_star_get = 0;

    // Each literal is the column name asked for, and the field's declared type is passed along
    // with it, so changing a type can change how the column is read.
    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("small", small);
        r.Read("write_star_unlock", write_star_unlock);
        r.Read("write_star_get", write_star_get);
        r.Read("use_word", use_word);
        r.Read("big_y_offset", big_y_offset);
        r.Read("small_y_offset", small_y_offset);
        r.Read("color", color);
        r.Read("listen_star_unlock", listen_star_unlock);
        r.Read("listen_star_get", listen_star_get);
        r.Read("listen_group", listen_group);
        r.Read("find_star_unlock", find_star_unlock);
        r.Read("find_star_get", find_star_get);
    }
};

using EnglishAlphabetList = TableList<EnglishAlphabet>;

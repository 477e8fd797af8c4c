#pragma once
// One row object of a table file, read into a row's fields by member name. An absent (or null) member keeps
// the field's default silently; a member of the wrong type keeps the default and is logged with the table
// and row it sits in.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class TableRowReader {
public:
    TableRowReader(std::string_view table, int row, const nlohmann::json& object)
        : table_(table), row_(row), object_(object) {}

    void Read(std::string_view member, int& field) const;
    void Read(std::string_view member, float& field) const;
    void Read(std::string_view member, std::string& field) const;

private:
    const nlohmann::json* Member(std::string_view member) const;
    void WrongType(std::string_view member, std::string_view expected) const;

    std::string_view table_;
    int row_;
    const nlohmann::json& object_;
};

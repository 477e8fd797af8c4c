#pragma once
// Row of "table/WindowDirSetting": screen orientation per window.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct WindowDirSetting {
    static constexpr std::string_view kTableName = "WindowDirSetting";

    int id = 0;
    std::string window;  // the window's class name
    int dir = 0;         // 1 portrait, 2 landscape

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("window", window);
        r.Read("dir", dir);
    }
};

using WindowDirSettingList = TableList<WindowDirSetting>;

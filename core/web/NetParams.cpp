#include "core/web/NetParams.h"

#include <charconv>

namespace {

void Note(std::string* bad, const char* key) {
    if (!bad) return;
    if (!bad->empty()) *bad += ", ";
    *bad += key;
}

void ReadInt(const nlohmann::json& row, const char* key, int& out, std::string* bad) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    if (it->is_number_integer()) {
        out = it->get<int>();
        return;
    }
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size()) {
            out = value;
            return;
        }
    }
    Note(bad, key);
}

void ReadText(const nlohmann::json& row, const char* key, std::string& out, std::string* bad) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else if (it->is_number()) {
        out = it->dump();
    } else {
        Note(bad, key);
    }
}

}  // namespace

NetParams NetParams::FromJson(const nlohmann::json& row, std::string* badMembers) {
    NetParams p;
    if (!row.is_object()) {
        Note(badMembers, "row");
        return p;
    }
    ReadInt(row, "id", p.id, badMembers);
    ReadText(row, "name", p.name, badMembers);
    ReadInt(row, "isShowInter", p.isShowInter, badMembers);
    ReadInt(row, "isShowBanner", p.isShowBanner, badMembers);
    ReadInt(row, "isShowVideo", p.isShowVideo, badMembers);
    ReadInt(row, "isShowSelfAd", p.isShowSelfAd, badMembers);
    ReadInt(row, "isParentCtrl", p.isParentCtrl, badMembers);
    ReadText(row, "ver", p.ver, badMembers);
    ReadText(row, "ext", p.ext, badMembers);
    ReadText(row, "extNover", p.extNover, badMembers);
    return p;
}

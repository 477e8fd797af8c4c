/*
 * Reads a JSON manifest of sprite sheets, icons and group files into a Manifest and checks it on
 * the way. Load reads the sheets first, because a group can refer to a sheet by path; ReadSprite
 * handles one sprite and calls ReadGlyph when it is drawn from text. Several settings missing from
 * a sprite are taken from its sheet. The first failed check stops the load with false and a
 * message in error.
 */
#include "Manifest.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace sheetpack {

namespace {

using nlohmann::json;

// "size": 256 or [w, h].
bool ReadSize(const json& value, int& w, int& h) {
    if (value.is_number_integer()) {
        w = h = value.get<int>();
    } else if (value.is_array() && value.size() == 2 && value[0].is_number_integer() && value[1].is_number_integer()) {
        w = value[0].get<int>();
        h = value[1].get<int>();
    } else {
        return false;
    }
    // The limit applies to each side. w and h may already hold the refused values when this
    // returns false.
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// "#RRGGBB" to 0xRRGGBB.
bool ReadColor(const json& value, std::uint32_t& out) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    out = static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, &end, 16));
    // strtoul stops at the first character it cannot use, so "#12G456" ends at the G and is
    // refused.
    return end == text.c_str() + 7;
}

// Glyph settings come from the sprite, falling back to the sheet.
bool ReadGlyph(const json& j, const json& sheet, SpriteSpec& s, std::string& error) {
    // A key present in the sprite wins even if its value has the wrong type; the sheet is asked
    // only when the key is absent.
    auto pick = [&](const char* key) -> json { return j.contains(key) ? j[key] : sheet.value(key, json()); };
    GlyphSpec g;
    // j is const, so indexing needs the key to exist; ReadSprite checks for text before calling.
    g.text = j["text"].get<std::string>();
    g.font = pick("font").is_string() ? pick("font").get<std::string>() : "";
    g.outline = pick("outline").is_number_integer() ? pick("outline").get<int>() : 0;
    // outlineColor is read only for an outline above 0; otherwise the field keeps its default.
    if (g.text.empty() || g.font.empty() || !ReadColor(pick("fill"), g.fill) ||
        (g.outline > 0 && !ReadColor(pick("outlineColor"), g.outlineColor))) {
        error = "glyph sprite " + s.name + ": needs text, font, fill (#RRGGBB) and, with an outline, outlineColor";
        return false;
    }
    s.glyph = g;
    return true;
}

bool ReadSprite(const json& j, const json& sheet, SpriteSpec& s, std::string& error) {
    s.name = j.value("name", "");
    s.src = j.value("src", "");
    // Equal sides mean neither or both: no src and no text gives true == true, src with text gives
    // false == false.
    if (s.name.empty() || (s.src.empty() == !j.contains("text"))) {
        error = "sprite without a name, or without exactly one of src and text, in sheet " + sheet.value("path", "");
        return false;
    }
    if (j.contains("text") && !ReadGlyph(j, sheet, s, error)) return false;
    s.group = j.value("g", sheet.value("g", ""));
    // The conditional yields a temporary copy, which the reference keeps alive. With no size in
    // either place it is null, and ReadSize refuses that.
    const json& size = j.contains("size") ? j["size"] : sheet.value("size", json());
    if (!ReadSize(size, s.width, s.height)) {
        error = "sprite " + s.name + ": bad or missing size";
        return false;
    }
    s.trim = j.value("trim", sheet.value("trim", true));
    if (j.contains("border")) {
        const json& b = j["border"];
        if (!b.is_array() || b.size() != 4) {
            error = "sprite " + s.name + ": border must be [l, b, r, t]";
            return false;
        }
        for (size_t i = 0; i < 4; ++i) s.border[i] = b[i].get<int>();
        // A 9-slice border only means something on the untrimmed picture.
        s.trim = false;
    }
    if (j.contains("pivot")) {
        const json& p = j["pivot"];
        if (!p.is_array() || p.size() != 2) {
            error = "sprite " + s.name + ": pivot must be [x, y]";
            return false;
        }
        s.pivot = std::array<double, 2>{p[0].get<double>(), p[1].get<double>()};
    }
    return true;
}

}  // namespace

bool Manifest::Load(const std::filesystem::path& file, Manifest& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    // The arguments mean no callback, no exceptions and comments allowed, so bad syntax shows up
    // as a discarded value.
    json root = json::parse(in, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object: " + file.string();
        return false;
    }
    // Cleared only once the file has parsed: an unreadable file leaves out as it was, while a
    // later failure leaves it partly filled.
    out = Manifest{};
    std::set<std::string> sheetPaths;
    for (const json& js : root.value("sheets", json::array())) {
        SheetSpec sheet;
        sheet.path = js.value("path", "");
        sheet.catalogue = js.value("catalogue", "");
        sheet.maxSize = js.value("maxSize", 2048);
        // insert reports false in second for a path already seen, so this one call both tests and
        // records it.
        if (sheet.path.empty() || !sheetPaths.insert(sheet.path).second) {
            error = "sheet without path or listed twice: " + sheet.path;
            return false;
        }
        std::set<std::string> names;
        for (const json& jsp : js.value("sprites", json::array())) {
            SpriteSpec s;
            if (!ReadSprite(jsp, js, s, error)) return false;
            if (!names.insert(s.name).second) {
                error = "sprite " + s.name + " twice in sheet " + sheet.path;
                return false;
            }
            sheet.sprites.push_back(std::move(s));
        }
        if (sheet.sprites.empty()) {
            error = "sheet " + sheet.path + " has no sprites";
            return false;
        }
        // A copy from before the aliases: an alias must name a real sprite, not another alias,
        // while names goes on growing so that no alias repeats a sprite or an earlier alias of the
        // sheet.
        std::set<std::string> spriteNames = names;
        for (const json& ja : js.value("aliases", json::array())) {
            AliasSpec alias{ja.value("name", ""), ja.value("of", "")};
            if (alias.name.empty() || !spriteNames.count(alias.of) || !names.insert(alias.name).second) {
                error = "alias " + alias.name + " in sheet " + sheet.path + " is empty, taken or names no sprite";
                return false;
            }
            sheet.aliases.push_back(std::move(alias));
        }
        out.sheets.push_back(std::move(sheet));
    }
    for (const json& ji : root.value("icons", json::array())) {
        IconSpec icon;
        icon.path = ji.value("path", "");
        icon.src = ji.value("src", "");
        icon.size = ji.value("size", 256);
        icon.over = ji.value("over", "");
        icon.overScale = ji.value("overScale", 1.0);
        if (icon.path.empty() || icon.src.empty()) {
            error = "icon without path or src";
            return false;
        }
        if (icon.size <= 0 || icon.size > 4096 || icon.overScale <= 0 || icon.overScale > 1) {
            error = "icon " + icon.path + ": size must be 1..4096 and overScale in (0, 1]";
            return false;
        }
        out.icons.push_back(std::move(icon));
    }
    for (const json& jf : root.value("groupFiles", json::array())) {
        GroupFileSpec gf;
        gf.path = jf.value("path", "");
        for (const json& jg : jf.value("groups", json::array())) {
            GroupSpec g;
            g.key = jg.value("key", "");
            if (jg.contains("sheet")) {
                // Shorthand: every sprite of a sheet, in sheet order.
                const std::string sheetPath = jg["sheet"].get<std::string>();
                bool found = false;
                // Needs out.sheets to be complete. Only sprites are taken, so an alias has to be
                // listed in spNames.
                for (const SheetSpec& sheet : out.sheets) {
                    if (sheet.path != sheetPath) continue;
                    found = true;
                    for (const SpriteSpec& s : sheet.sprites) g.spNames.push_back(s.name);
                }
                if (!found) {
                    error = "group " + g.key + " names unknown sheet " + sheetPath;
                    return false;
                }
            }
            // Explicit names follow the sheet's own and are taken as written, without a look-up or
            // a check for repeats.
            for (const json& n : jg.value("spNames", json::array())) g.spNames.push_back(n.get<std::string>());
            if (g.key.empty() || g.spNames.empty()) {
                error = "group without key or names in " + gf.path;
                return false;
            }
            gf.groups.push_back(std::move(g));
        }
        out.groupFiles.push_back(std::move(gf));
    }
    return true;
}

}  // namespace sheetpack

/*
 * Finds clip names and text keys by running regular expressions over the app's sources and walking
 * its layout JSON. AppSources reads the code once with comments blanked, and Components derives
 * from it which layout fields of each component hold clips or text keys. ClipNames and TextKeys
 * gather names from the code first, then ScanLayouts adds the values given to those fields. Both
 * map a name to the place it was first found. The source list and the component fields are cached
 * in function statics, so later changes to the sources are not seen in the same run.
 */
#include "CodeScan.h"

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "ContentFiles.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;

// Forward slashes on every platform, which the prefix test in Layouts relies on.
std::string Relative(const fs::path& file) {
    return fs::relative(file, ContentFiles::Repo()).generic_string();
}

template <typename F>
void ForEachMatch(const std::string& text, const std::regex& re, F&& f) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) f(*it);
}

// The cast matters for UTF-8 bytes above 127: where char is signed they would be negative, which
// isalnum does not accept.
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct Literal {
    std::string value;  // as written, escapes left as they are
    std::size_t end;    // just past the closing quote
};

// One pass over C++ text: comments blanked (newlines kept) and the string literals it holds.
std::string Lex(const std::string& text, std::vector<Literal>* literals) {
    // The result has the length of the input, so a literal's end offset is valid in both. Literals
    // are stepped over whole, which keeps slashes inside a string from starting a comment, and
    // quotes inside a comment from starting a string.
    std::string out = text;
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < n) {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            std::size_t end = text.find('\n', i);
            if (end == std::string::npos) end = n;
            blank(i, end);
            i = end;
        } else if (c == '/' && next == '*') {
            // Starts two characters on, so the star that opens the comment cannot also close it.
            std::size_t end = text.find("*/", i + 2);
            end = end == std::string::npos ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && next == '"' && (i == 0 || !IsIdentifierChar(text[i - 1]) || text[i - 1] == '8')) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            // The text between the quote and the parenthesis is the raw string's own delimiter:
            // with the delimiter re, the literal ends only at a closing parenthesis followed by re
            // and a quote. Other quotes and parentheses in the body are therefore part of it.
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            std::size_t end = text.find(close, open + 1);
            if (end == std::string::npos) end = n;
            if (literals) literals->push_back({text.substr(open + 1, end - open - 1), end + close.size()});
            i = end + close.size();
        } else if (c == '"' || (c == '\'' && (i == 0 || !IsIdentifierChar(text[i - 1])))) {
            // A single quote after an identifier character is taken as a digit separator, as in
            // 1'000, and does not get here. The scan steps two over a backslash so that an escaped
            // quote does not end the literal, and it stops at a line end so that a stray quote
            // cannot swallow the lines below.
            std::size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            if (c == '"' && literals) literals->push_back({text.substr(i + 1, k - i - 1), k + 1});
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// A string literal that is a whole clip path: "se/..." or "sound/...", not a prefix that code extends.
bool IsWholeClipPath(const Literal& literal, const std::string& text) {
    const std::string& v = literal.value;
    if (v.rfind("se/", 0) != 0 && v.rfind("sound/", 0) != 0) return false;
    if (v.back() == '/') return false;
    // The offset only fits the text the literal was read from. A plus sign after it marks a
    // prefix, so "sound/bgm" + n is refused.
    std::size_t k = literal.end;
    while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    return k >= text.size() || text[k] != '+';
}

// What the app's components register for layouts: the base each names, and the layout fields that hold
// clips and text keys.
struct ComponentFields {
    std::map<std::string, std::string> base;
    std::map<std::string, std::set<std::string>> clip, text;

    // The fields of a type and of the types it is registered on.
    std::set<std::string> Of(const std::map<std::string, std::set<std::string>>& kind, std::string type) const {
        std::set<std::string> fields;
        // Follows the registered bases, so a field of ShopWindowAutoProduce also counts for
        // ShopWindow. The limit of 16 steps ends the walk if the bases ever form a loop.
        for (int depth = 0; depth < 16 && !type.empty(); ++depth) {
            if (auto it = kind.find(type); it != kind.end()) fields.insert(it->second.begin(), it->second.end());
            auto b = base.find(type);
            type = b == base.end() ? "" : b->second;
        }
        return fields;
    }
};

const ComponentFields& Components() {
    static const ComponentFields fields = [] {
        ComponentFields out;
        static const std::regex kClipMember(
            R"re(std::(?:vector<\s*std::)?shared_ptr<\s*engine::AudioClip\s*>\s*>?\s+(\w+)\s*[;={])re");
        static const std::regex kRegister(R"re(RegisterComponent<\s*(\w+)\s*(?:,\s*([\w:]+)\s*)?>)re");
        static const std::regex kField(R"re(\.Field\(\s*"(\w+)"\s*,\s*&(\w+)::(\w+)\s*\))re");
        static const std::regex kTextLookup(R"re(GetTxt\(\s*(\w+)\s*[,)])re");
        std::map<std::string, std::set<std::string>> clipMembers;  // class (its header's name) -> members
        // Headers go first, because the pass over the .cpp files needs each class's clip members
        // to judge its Field calls. A class is known by its header's stem, so its clips are found
        // only if the two names agree.
        for (const auto& source : CodeScan::AppSources()) {
            if (source.path.extension() != ".h") continue;
            ForEachMatch(source.text, kClipMember,
                         [&](const std::smatch& m) { clipMembers[source.path.stem().string()].insert(m[1]); });
        }
        for (const auto& source : CodeScan::AppSources()) {
            if (source.path.extension() != ".cpp") continue;
            ForEachMatch(source.text, kRegister, [&](const std::smatch& m) {
                std::string base = m[2];
                if (auto colon = base.rfind(':'); colon != std::string::npos) base = base.substr(colon + 1);
                if (!base.empty()) out.base[m[1]] = base;
            });
            // Collected per source file: a field counts as a text key only when the file that
            // registers it also passes that member, by its bare name, to GetTxt.
            std::set<std::string> looked;
            ForEachMatch(source.text, kTextLookup, [&](const std::smatch& m) { looked.insert(m[1]); });
            ForEachMatch(source.text, kField, [&](const std::smatch& m) {
                const std::string field = m[1], type = m[2], member = m[3];
                if (clipMembers[type].contains(member)) out.clip[type].insert(field);
                if (looked.contains(member)) out.text[type].insert(field);
            });
        }
        return out;
    }();
    return fields;
}

// Adds the values layouts give to one kind of field (a text, or a list of texts; empty ones are unset).
void ScanLayouts(const std::map<std::string, std::set<std::string>>& kind, std::map<std::string, std::string>& out) {
    const ComponentFields& components = Components();
    for (const fs::path& file : CodeScan::Layouts()) {
        // With exceptions off, bad JSON gives a discarded value, which walk ignores as it is not
        // an object.
        const nlohmann::json layout = nlohmann::json::parse(ContentFiles::ReadText(file), nullptr, false);
        std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                                  const std::string& where) {
            if (!node.is_object()) return;
            const std::string here = where + "/" + node.value("name", "?");
            for (const auto& component : node.value("components", nlohmann::json::array())) {
                if (!component.is_object() || !component.contains("type")) continue;
                const std::string type = component["type"].is_string() ? component["type"].get<std::string>() : "";
                for (const std::string& field : components.Of(kind, type)) {
                    if (!component.contains(field)) continue;
                    const nlohmann::json& value = component[field];
                    // A single value is wrapped in an array so that one loop serves both forms.
                    const nlohmann::json values = value.is_array() ? value : nlohmann::json::array({value});
                    for (const auto& v : values)
                        if (v.is_string() && !v.get<std::string>().empty())
                            out.emplace(v.get<std::string>(), here + " " + type + "." + field);
                }
            }
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, here);
        };
        walk(layout, Relative(file));
    }
}

}  // namespace

const std::vector<CodeScan::Source>& CodeScan::AppSources() {
    static const std::vector<Source> sources = [] {
        std::vector<Source> out;
        for (const char* folder : {"core", "ui", "hub", "games", "services", "app"}) {
            const fs::path dir = ContentFiles::Repo() / folder;
            if (!fs::exists(dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                const fs::path& p = entry.path();
                if (p.extension() == ".h" || p.extension() == ".cpp")
                    out.push_back({p, WithoutComments(ContentFiles::ReadText(p))});
            }
        }
        return out;
    }();
    return sources;
}

// Judges a file by its content: an object with a components array is a layout, so a table that has
// only a list is passed over.
std::vector<fs::path> CodeScan::Layouts() {
    std::vector<fs::path> layouts;
    for (const auto& entry : fs::recursive_directory_iterator(ContentFiles::Root())) {
        const fs::path& p = entry.path();
        if (p.extension() != ".json" || Relative(p).rfind("content/src/", 0) == 0) continue;
        const nlohmann::json j = nlohmann::json::parse(ContentFiles::ReadText(p), nullptr, false);
        if (j.is_object() && j.contains("components") && j["components"].is_array()) layouts.push_back(p);
    }
    return layouts;
}

std::map<std::string, std::string> CodeScan::ClipNames() {
    std::map<std::string, std::string> names;
    // The closing quote must be followed by a comma or a parenthesis, so a name joined from parts
    // is not taken.
    static const std::regex kCall(
        R"re((?:PlaySe|StopSe|LoadClip|Load<\s*(?:engine::)?AudioClip\s*>)\(\s*"([^"]+)"\s*[,)])re");
    for (const auto& source : AppSources()) {
        const std::string where = Relative(source.path);
        ForEachMatch(source.text, kCall, [&](const std::smatch& m) { names.emplace(m[1], where); });
        std::vector<Literal> literals;
        // Only the literals are wanted; the text has had its comments blanked already.
        Lex(source.text, &literals);
        for (const auto& literal : literals)
            if (IsWholeClipPath(literal, source.text)) names.emplace(literal.value, where);
    }
    // The numbered sounds: SoundClassify builds "sound/<n>" and "sound/bgm<n>" from its two enums.
    const fs::path classify = ContentFiles::Repo() / "core/audio/SoundClassify.h";
    const std::string text = WithoutComments(ContentFiles::ReadText(classify));
    const std::map<std::string, std::string> kPrefixOfEnum = {{"SeType", "sound/"}, {"BGMType", "sound/bgm"}};
    // Only unscoped enums match, with or without an underlying type of one word; an enum class
    // would be passed over and its sounds left out.
    static const std::regex kEnum(R"re(enum\s+(\w+)\s*(?::\s*\w+\s*)?\{([^}]*)\})re");
    static const std::regex kEnumerator(R"re((\w+)\s*(?:=\s*(\d+))?\s*(?:,|$))re");
    ForEachMatch(text, kEnum, [&](const std::smatch& e) {
        auto prefix = kPrefixOfEnum.find(e[1]);
        if (prefix == kPrefixOfEnum.end()) return;
        // Starts at -1 so that numbering follows C++: A, B = 5, C gives 0, 5 and 6, hence
        // "sound/0", "sound/5" and "sound/6" for SeType.
        int value = -1;
        const std::string body = e[2];
        ForEachMatch(body, kEnumerator, [&](const std::smatch& m) {
            value = m[2].matched ? std::stoi(m[2]) : value + 1;
            names.emplace(prefix->second + std::to_string(value), Relative(classify) + " " + std::string(m[1]));
        });
    });
    ScanLayouts(Components().clip, names);
    return names;
}

std::map<std::string, std::string> CodeScan::TextKeys() {
    std::map<std::string, std::string> keys;
    static const std::regex kLookup(R"re(GetTxt\(\s*"([^"]+)\")re");
    for (const auto& source : AppSources()) {
        const std::string where = Relative(source.path);
        ForEachMatch(source.text, kLookup, [&](const std::smatch& m) { keys.emplace(m[1], where); });
    }
    ScanLayouts(Components().text, keys);
    return keys;
}

std::map<std::string, std::set<std::string>> CodeScan::TableTextKeyFields() {
    std::map<std::string, std::set<std::string>> fields;
    static const std::regex kTable(R"re(kTableName\s*=\s*"(\w+)")re");
    // The mark must stand on the member's own line, after its semicolon.
    static const std::regex kMarked(R"re(std::string\s+(\w+)\s*(?:=[^;]*)?;[ \t]*//[^\n]*\btext key\b)re");
    static const std::regex kRead(R"re(\.Read\(\s*"(\w+)"\s*,\s*(\w+)\s*\))re");
    for (const auto& entry : fs::directory_iterator(ContentFiles::Repo() / "core/table")) {
        if (entry.path().extension() != ".h") continue;
        const std::string text = ContentFiles::ReadText(entry.path());  // the marks are comments: read as written
        std::smatch table;
        if (!std::regex_search(text, table, kTable)) continue;
        // Maps a member to the column it is read from: with .Read("txt", des), a marked des is
        // reported as "txt". A marked member without such a call keeps its own name.
        std::map<std::string, std::string> fieldOfMember;
        ForEachMatch(text, kRead, [&](const std::smatch& m) { fieldOfMember[m[2]] = m[1]; });
        ForEachMatch(text, kMarked, [&](const std::smatch& m) {
            auto read = fieldOfMember.find(m[1]);
            fields[table[1]].insert(read == fieldOfMember.end() ? std::string(m[1]) : read->second);
        });
    }
    return fields;
}

const std::map<std::string, std::set<std::string>>& CodeScan::ClipFields() {
    return Components().clip;
}

const std::map<std::string, std::set<std::string>>& CodeScan::TextKeyFields() {
    return Components().text;
}

// A null list tells Lex not to collect the literals.
std::string CodeScan::WithoutComments(const std::string& text) {
    return Lex(text, nullptr);
}

}  // namespace content_test

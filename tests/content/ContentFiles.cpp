/*
 * Finds and reads the content folder under the source tree and turns it into plain values that
 * checks can compare. Root() hangs off the compile-time source directory, so results do not depend
 * on the working directory. LoadJson is the base for the sheet and language lookups, while NamesIn
 * works on a layout the caller has already loaded. ReadText, LoadJson and PngSize report a failed
 * read through an empty result, which callers have to test.
 */
#include "ContentFiles.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace content_test {

std::filesystem::path ContentFiles::Repo() {
    return BRAMBLY_SOURCE_DIR;
}

std::filesystem::path ContentFiles::Root() {
    return Repo() / "content";
}

std::string ContentFiles::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<nlohmann::json> ContentFiles::LoadJson(const std::string& relPath) {
    std::ifstream in(Root() / relPath);
    if (!in) return std::nullopt;
    // The false turns parse exceptions off, so malformed text comes back as a discarded value,
    // which the next line maps to nullopt.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// 24 bytes are enough: the 8-byte signature, the first chunk's length and type (4 bytes each),
// then width at offset 16 and height at 20. A shorter file fails the read and gives nullopt.
std::optional<std::pair<int, int>> ContentFiles::PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> kMagic{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kMagic.begin(), kMagic.end(), head.begin())) return std::nullopt;
    // PNG stores numbers with the high byte first, so the bytes 0, 0, 1, 44 give 256 + 44 = 300.
    auto be32 = [&](int at) {
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    return std::make_pair(be32(16), be32(20));
}

std::vector<std::string> ContentFiles::ListedPaths(const std::filesystem::path& tsv) {
    std::vector<std::string> paths;
    std::ifstream in(tsv);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find returns npos and substr keeps the whole line, so a one-column list
        // works too.
        paths.push_back(line.substr(0, line.find('\t')));
    }
    return paths;
}

std::vector<std::filesystem::path> ContentFiles::VoiceLists() {
    std::vector<std::filesystem::path> lists;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "src/voice")) {
        if (entry.path().extension() == ".tsv") lists.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting gives callers the same sequence on each
    // machine.
    std::sort(lists.begin(), lists.end());
    return lists;
}

const std::vector<std::string>& ContentFiles::CatalogueFiles() {
    static const std::vector<std::string> kFiles{"findOut/findOut_sprites.json", "ele/otherGame_sprites.json"};
    return kFiles;
}

const std::vector<std::string>& ContentFiles::GroupFiles() {
    // Files other game issues add are checked as soon as they exist.
    static const std::vector<std::string> kFiles{"spriteGroup_data.json", "chess/spriteGroup_data.json",
                                                 "match/spriteGroup_data.json", "dragLink/spriteGroup_data.json"};
    return kFiles;
}

bool ContentFiles::SpriteExists(const std::string& path) {
    // The part before the last slash names the sheet and the rest the sprite: "a/b/c" is looked up
    // as a/b/c.png, then as sprite "c" in a/b.sheet.json. A path without a slash is rejected
    // before either lookup.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    if (std::filesystem::exists(Root() / (path + ".png"))) return true;
    const auto sheet = LoadJson(path.substr(0, slash) + ".sheet.json");
    if (!sheet) return false;
    for (const nlohmann::json& s : sheet->value("sprites", nlohmann::json::array()))
        if (s.value("name", "") == path.substr(slash + 1)) return true;
    return false;
}

bool ContentFiles::ClipExists(const std::string& path) {
    return std::filesystem::exists(Root() / (path + ".ogg"));
}

std::set<std::string> ContentFiles::LanguageKeys() {
    std::set<std::string> keys;
    if (auto table = LoadJson("table/Language.json"))
        for (const nlohmann::json& row : table->value("list", nlohmann::json::array()))
            keys.insert(row.value("key", ""));
    return keys;
}

namespace {

// Appends the names of this object and then those of its children, depth first. Duplicates are
// kept, and an absent list counts as empty.
void Collect(const nlohmann::json& object, ContentFiles::LayoutNames& out) {
    for (const nlohmann::json& c : object.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Image" && c.contains("sprite")) out.sprites.push_back(c["sprite"]);
        if (type == "ZinLanguageComponent") out.keys.push_back(c.value("key", ""));
        // These two lists are read from a component of whatever type, unlike the fields around
        // them.
        for (const char* list : {"icons", "srces"})
            for (const nlohmann::json& s : c.value(list, nlohmann::json::array())) out.sprites.push_back(s);
        if (type == "Balloon") out.clips.push_back(c.value("se", ""));
    }
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) Collect(child, out);
}

}  // namespace

ContentFiles::LayoutNames ContentFiles::NamesIn(const nlohmann::json& layout) {
    LayoutNames names;
    Collect(layout, names);
    return names;
}

}  // namespace content_test

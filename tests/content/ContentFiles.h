#pragma once
// Reading the packaged content directly (JSON, PNG headers, the tools' lists) for the content checks.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace content_test {

class ContentFiles {
public:
    static std::filesystem::path Root();  // <repo>/content
    static std::filesystem::path Repo();

    // The bytes of a file; empty when it cannot be read.
    static std::string ReadText(const std::filesystem::path& file);

    // The JSON at content/<relPath>; none when missing or malformed.
    static std::optional<nlohmann::json> LoadJson(const std::string& relPath);

    // Width and height from a PNG's header; none when the file is not a PNG.
    static std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file);

    // Resource paths (first column) of a tool list such as content/src/sound/sounds.tsv.
    static std::vector<std::string> ListedPaths(const std::filesystem::path& tsv);

    static std::vector<std::filesystem::path> VoiceLists();

    // A sprite path: a one-sprite picture (<path>.png) or a sprite of the sheet <dir>.sheet.json.
    static bool SpriteExists(const std::string& path);
    static bool ClipExists(const std::string& path);
    // Every key of the language table.
    static std::set<std::string> LanguageKeys();

    // What a layout names: the sprites of its images and sprite lists, its played clips and its text keys.
    struct LayoutNames {
        std::vector<std::string> sprites, clips, keys;
    };
    static LayoutNames NamesIn(const nlohmann::json& layout);

    // Catalogue and sprite-group files the app loads.
    static const std::vector<std::string>& CatalogueFiles();
    static const std::vector<std::string>& GroupFiles();
};

}  // namespace content_test

#pragma once
// Base of loaded content (textures, sprites, fonts, clips, text). Assets are shared: the resource cache
// holds one reference, users hold others; "unload unused" frees those nobody else holds.

#include <string>
#include <string_view>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    // The resource path it was loaded from ("UI/common"), empty for assets made at run time.
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    // The last segment of the path, or a name given at creation.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string path_;
    std::string name_;
};

// A text or binary file from the content folder (.json, .txt or .bytes).
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kAssetType = "TextAsset";
    std::string text;
};

}  // namespace engine

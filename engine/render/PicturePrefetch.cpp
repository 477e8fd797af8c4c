#include "engine/render/PicturePrefetch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSources.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct Picture {
    std::string path;  // as a Texture asset
    std::string file;
    std::uintmax_t bytes = 0;
};

class PictureList {
public:
    std::vector<Picture> pictures;

    void AddTexture(const std::string& path) {
        if (path.empty() || Resources::IsLoaded(Texture::kAssetType, path) || !textures_.insert(path).second) return;
        auto file = SpriteSources::PictureFile(path);
        if (file.extension() != ".png") return;
        std::error_code ec;
        pictures.push_back({path, file.string(), std::filesystem::file_size(file, ec)});
    }

    void AddSheet(const std::string& path) {
        if (path.empty() || Resources::IsLoaded(SpriteSheet::kAssetType, path) || !sheets_.insert(path).second) return;
        AddTexture(SpriteSources::SheetAt(path, false).texturePath);
    }

    // The first sheet its loader tries; the next only when that one fails, which the build then finds.
    void AddSprite(const std::string& path) {
        if (Resources::IsLoaded(Sprite::kAssetType, path)) return;
        auto sheets = SpriteSources::SheetsOfSprite(path);
        AddSheet(sheets.own.empty() ? sheets.folder : sheets.own);
    }

private:
    std::set<std::string, std::less<>> textures_;
    std::set<std::string, std::less<>> sheets_;
};

std::vector<Picture> PicturesFor(const std::vector<NamedAsset>& assets) {
    PictureList list;
    for (const auto& asset : assets) {
        if (asset.type == Sprite::kAssetType) {
            list.AddSprite(asset.path);
        } else if (asset.type == SpriteSheet::kAssetType) {
            list.AddSheet(asset.path);
        } else if (asset.type == Texture::kAssetType) {
            list.AddTexture(asset.path);
        }
    }
    // The largest first, so the longest decode is never queued behind another.
    std::stable_sort(list.pictures.begin(), list.pictures.end(),
                     [](const Picture& a, const Picture& b) { return a.bytes > b.bytes; });
    return std::move(list.pictures);
}

}  // namespace

void PicturePrefetch::Run(const std::vector<NamedAsset>& assets) {
    const auto pictures = PicturesFor(assets);
    if (pictures.empty()) return;
    std::vector<std::shared_ptr<Texture>> decoded(pictures.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < pictures.size();) {
            std::string error;
            try {
                decoded[i] = Texture::DecodePngFile(pictures[i].file, &error);
            } catch (const std::exception&) {
                // Out of memory for one picture: the build tries it again and reports it.
            }
        }
    };
    // The main thread decodes too: helpers for the other pictures, up to one thread per core.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min(pictures.size(), cores) - 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads: the ones there are share the rest
        }
    }
    work();
    for (auto& thread : threads) thread.join();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!decoded[i]) continue;
        decoded[i]->Apply();
        Resources::AddLoaded(Texture::kAssetType, pictures[i].path, decoded[i]);
    }
}

}  // namespace engine

/*
 * Finds content files by resource path, loads them through loaders registered per type, and caches
 * the results. An asset request goes from cache to loader to Store, while layouts are built by
 * LayoutLoader and kept apart as templates owned here. All of it shares one state object without
 * locking, so calls must not overlap between threads. Unloading drops cached content but keeps the
 * root folder and the loaders, so anything can be loaded again.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The maps compare with std::less<>, which lets them be searched by string_view without building a
// string. layoutsLoading is the stack of layouts now being built.
struct State {
    std::filesystem::path root = BRAMBLY_DEFAULT_CONTENT_DIR;
    std::map<std::string, Resources::Loader, std::less<>> loaders;
    std::map<std::string, Resources::AllLoader, std::less<>> allLoaders;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> layouts;
    std::vector<std::function<void()>> deferred;
    std::vector<std::string> layoutsLoading;
    int loads = 0;
};

// A local static is built on first call. Loaders register during static initialisation, when a
// plain global might not exist yet.
State& S() {
    static State state;
    return state;
}

// The type is part of the key, so one path can be cached once for each type: "TextAsset:UI/common"
// and "Sprite:UI/common" are separate entries.
std::string Key(std::string_view type, std::string_view path) {
    std::string key(type);
    key += ':';
    key += path;
    return key;
}

// Resource paths stay inside the content folder.
bool SafePath(std::string_view path) {
    // Backslashes are refused because Windows takes them as separators, which the split on '/'
    // below would not see.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // Only whole parts count: "a/../b" is refused, while "a..b" passes.
        if (part == ".." || part == ".") return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

std::string LastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Needs a non-null asset. A path or name the loader has set is kept, and emplace leaves an
// existing entry as it is.
void Store(std::string key, std::string_view path, std::shared_ptr<Asset> asset) {
    ++S().loads;
    if (asset->path().empty()) asset->SetPath(std::string(path));
    if (asset->name().empty()) asset->SetName(LastSegment(path));
    S().cache.emplace(std::move(key), std::move(asset));
}

// The extensions are tried in order, so with both "a.json" and "a.txt" present the first is read.
std::shared_ptr<Asset> LoadText(std::string_view path) {
    auto file = Resources::Locate(path, {".json", ".txt", ".bytes"});
    if (file.empty()) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    if (!Resources::ReadFile(file, asset->text)) return nullptr;
    return asset;
}

// The initialiser registers the text loader before main uses it; the constant itself is not read.
const bool kTextLoader = [] {
    Resources::RegisterLoader(TextAsset::kAssetType, LoadText);
    return true;
}();

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { S().root = std::move(root); }
const std::filesystem::path& Resources::root() { return S().root; }

// Returns the first extension that exists, or an empty path. The extension is joined as text, so a
// dot in the name is kept: "a.b" becomes "a.b.json". The error code stops the file check from
// throwing.
std::filesystem::path Resources::Locate(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!SafePath(path)) return {};
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::filesystem::path file = S().root / (std::string(path) + std::string(ext));
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

// Binary mode keeps line endings and zero bytes as they are. If the file cannot be opened, out is
// left unchanged; an empty file succeeds with an empty string.
bool Resources::ReadFile(const std::filesystem::path& file, std::string& out, bool logError) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (logError) LogError(Concat("Resources: cannot read ", file.string()));
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = std::move(ss).str();
    return true;
}

void Resources::RegisterLoader(std::string_view assetType, Loader loader) {
    // A second registration for the same type replaces the first.
    S().loaders[std::string(assetType)] = std::move(loader);
}

void Resources::RegisterAllLoader(std::string_view assetType, AllLoader loader) {
    S().allLoaders[std::string(assetType)] = std::move(loader);
}

// Failures are not cached, so a missing asset is looked up again on each call. logMissing silences
// a bad path or missing asset, but a type without a loader is logged regardless.
std::shared_ptr<Asset> Resources::LoadAsset(std::string_view type, std::string_view path, bool logMissing) {
    auto& s = S();
    std::string key = Key(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        LogError(Concat("Resources: no loader for ", type, " (\"", path, "\")"));
        return nullptr;
    }
    if (!SafePath(path)) {
        if (logMissing) LogError(Concat("Resources: bad path \"", path, "\""));
        return nullptr;
    }
    auto asset = loader->second(path);
    if (!asset) {
        if (logMissing) LogError(Concat("Resources: no ", type, " at \"", path, "\""));
        return nullptr;
    }
    Store(std::move(key), path, asset);
    return asset;
}

bool Resources::IsLoaded(std::string_view assetType, std::string_view path) {
    return S().cache.contains(Key(assetType, path));
}

// Takes an asset loaded elsewhere, such as by a prefetch. If the key is already cached, the older
// asset stays, so its users keep sharing one object.
void Resources::AddLoaded(std::string_view assetType, std::string_view path, std::shared_ptr<Asset> asset) {
    std::string key = Key(assetType, path);
    if (!asset || S().cache.contains(key)) return;
    Store(std::move(key), path, std::move(asset));
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(std::string_view type, std::string_view path) {
    auto& s = S();
    if (auto it = s.allLoaders.find(type); it != s.allLoaders.end()) return it->second(path);
    std::vector<std::shared_ptr<Asset>> out;
    if (!SafePath(path)) return out;
    std::error_code ec;
    std::filesystem::path dir = s.root / std::string(path);
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the result stable and puts duplicates side by
    // side, as unique needs.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& n : names)
        if (auto a = LoadAsset(type, std::string(path) + "/" + n, false)) out.push_back(std::move(a));
    return out;
}

// The returned template belongs to the cache and is valid until UnloadLayout or UnloadAll removes
// it. Callers clone it and do not delete it.
GameObject* Resources::LoadLayout(std::string_view path) {
    auto& s = S();
    if (auto it = s.layouts.find(path); it != s.layouts.end()) return it->second.get();
    auto file = Locate(path, {".json"});
    if (file.empty()) {
        LogError(Concat("Resources: no layout at \"", path, "\""));
        return nullptr;
    }
    std::string text;
    if (!ReadFile(file, text)) return nullptr;
    // A layout that includes itself, directly or through others, would never finish.
    auto& loading = s.layoutsLoading;
    // If A includes B and B includes A, the stack holds A and B when A is asked for again, so that
    // inner request gets null.
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        LogError(Concat("Resources: layout \"", path, "\" includes itself"));
        return nullptr;
    }
    loading.emplace_back(path);
    auto root = LayoutLoader::FromText(text, path);
    // Popped before the null check, so a layout that failed is not taken for a loop on the next
    // try.
    loading.pop_back();
    if (!root) return nullptr;
    ++s.loads;
    GameObject* raw = root.get();
    s.layouts.emplace(std::string(path), std::move(root));
    return raw;
}

bool Resources::LayoutExists(std::string_view path) {
    return S().layouts.contains(path) || !Locate(path, {".json"}).empty();
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means only the cache holds the asset. One held by another cached asset may need
    // a second call, depending on which comes first in key order.
    std::erase_if(S().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::UnloadLayout(std::string_view path) {
    auto& layouts = S().layouts;
    if (auto it = layouts.find(path); it != layouts.end()) layouts.erase(it);
}

// Deferred calls are dropped without being run. Assets still held by users live on, but a later
// load makes a new copy.
void Resources::UnloadAll() {
    S().layouts.clear();
    S().cache.clear();
    S().deferred.clear();
}

// Counts stored assets and built layouts; cache hits add nothing, and unloading does not lower it.
int Resources::loadCount() { return S().loads; }

void Resources::Defer(std::function<void()> fn) { S().deferred.push_back(std::move(fn)); }

void Resources::RunDeferred() {
    // The queue is moved out first, so a function that calls Defer adds to the next run and does
    // not disturb this loop.
    auto due = std::move(S().deferred);
    S().deferred.clear();
    for (auto& fn : due) fn();
}

}  // namespace engine

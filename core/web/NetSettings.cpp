#include "core/web/NetSettings.h"

#include <nlohmann/json.hpp>

#include "core/web/NetParamsExtends.h"
#include "core/web/NetTimeMgr.h"
#include "engine/base/Log.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/CommandLine.h"

namespace {

bool WebAddress(std::string_view url) {
    return (url.starts_with("https://") && url.size() > 8) || (url.starts_with("http://") && url.size() > 7);
}

// The server address is a prefix: it ends in "/".
std::string AsFolder(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

void ReadAddress(const nlohmann::json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (it->is_string() && WebAddress(it->get_ref<const std::string&>())) {
        out = it->get<std::string>();
    } else {
        engine::LogError(engine::Concat("NetSettings: \"", name, "\" is not an http or https address; keeping ", out));
    }
}

}  // namespace

NetSettings NetSettings::Load() {
    auto asset = engine::Resources::TryLoad<engine::TextAsset>("settings");
    if (!asset) return {};
    return FromText(asset->text);
}

NetSettings NetSettings::FromText(std::string_view text) {
    NetSettings s;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::LogError("NetSettings: the settings file is not a JSON object; using the default addresses");
        return s;
    }
    ReadAddress(j, "serverUrl", s.serverUrl);
    ReadAddress(j, "netTimeUrl", s.netTimeUrl);
    ReadAddress(j, "makerTimeUrl", s.makerTimeUrl);
    s.serverUrl = AsFolder(s.serverUrl);
    return s;
}

void NetSettings::AddOptions(engine::CommandLine& cl, Overrides& o) {
    auto address = [](std::optional<std::string>& slot) {
        return [&slot](std::string_view v) {
            if (!WebAddress(v)) return false;
            slot = std::string(v);
            return true;
        };
    };
    cl.AddValueOption("--server-url", "URL", "the maker's server (remote switches)", address(o.serverUrl));
    cl.AddValueOption("--time-url", "URL", "the page whose Date header gives the network time", address(o.netTimeUrl));
    cl.AddValueOption("--maker-time-url", "URL", "the maker's time page, used once the hub has started",
                      address(o.makerTimeUrl));
}

void NetSettings::Apply(const Overrides& o) {
    if (o.serverUrl) serverUrl = AsFolder(*o.serverUrl);
    if (o.netTimeUrl) netTimeUrl = *o.netTimeUrl;
    if (o.makerTimeUrl) makerTimeUrl = *o.makerTimeUrl;
}

void NetSettings::ApplyToServices() const {
    NetParamsExtends::inst().serverUrl = serverUrl;
    NetTimeMgr::url = netTimeUrl;
    NetTimeMgr::makerTimeUrl = makerTimeUrl;
}

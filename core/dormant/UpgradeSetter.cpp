/*
 * Reads the required version from a JSON text, compares it with the app's version and tells the
 * listener. SetData relies on CompareVersions, which splits both texts with Parts and compares
 * number by number; parseVer squeezes a version into a single int instead.
 */
#include "core/dormant/UpgradeSetter.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/utils/UtilsEvent.h"
#include "core/data/UtilsTableData.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {

std::vector<int> Parts(std::string_view ver) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = ver.find(UpgradeSetter::token, start);
        // At the last part dot is npos, and substr cuts the oversized length at the end of the
        // text. A part that is not a number counts as 0, so "1.x.2" gives 1, 0, 2.
        parts.push_back(UtilsTableData::ParseIntOrZero(ver.substr(start, dot - start)));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// Length in 16-bit units, as the weights count it.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how long the UTF-8 character is; a four-byte one takes two 16-bit
        // units.
        int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += static_cast<std::size_t>(bytes);
    }
    return units;
}

}  // namespace

void UpgradeSetter::SetData(std::string_view str) {
    if (str.empty()) return;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(str, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::LogError("UpgradeSetter: the upgrade text is not a JSON object");
        return;
    }
    UpgradeData data;
    // A missing or non-text member leaves the version empty, and that compares like "0".
    if (auto it = j.find("verNeedUp"); it != j.end() && it->is_string()) data.verNeedUp = it->get<std::string>();
    NeedUpgrade = CompareVersions(data.verNeedUp, engine::Application::version()) >= 0;
    // Runs after NeedUpgrade is set, so the handler can read the new result.
    UtilsEvent::Excute(OnNeedUpgrade);
}

int UpgradeSetter::parseVer(std::string_view ver) {
    if (ver.empty()) return 0;
    std::vector<int> parts = Parts(ver);
    auto length = static_cast<double>(Utf16Length(ver));
    double sum = 0;
    // "1.2.0" has 5 units: 1 * 10^5 + 2 * 10^4 + 0 * 10^3 = 120000.
    for (std::size_t i = 0; i < parts.size(); ++i) sum += parts[i] * std::pow(10.0, length - static_cast<double>(i));
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // Clamped while still a double, because casting a value outside the int range is undefined.
    if (sum > kMax) return std::numeric_limits<int>::max();
    if (sum < kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int UpgradeSetter::CompareVersions(std::string_view a, std::string_view b) {
    std::vector<int> pa = a.empty() ? std::vector<int>{} : Parts(a);
    std::vector<int> pb = b.empty() ? std::vector<int>{} : Parts(b);
    std::size_t n = std::max(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i) {
        int x = i < pa.size() ? pa[i] : 0;
        int y = i < pb.size() ? pb[i] : 0;
        // The first differing part decides, so later parts cannot outweigh it.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

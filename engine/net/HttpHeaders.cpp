/*
 * Stores headers in a plain list and searches it from the front, so repeated names are kept and
 * the earliest wins.
 */
#include "engine/net/HttpHeaders.h"

#include "engine/base/AsciiText.h"

#include <cctype>

namespace engine {
namespace {


}  // namespace

void HttpHeaders::Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

// The pointer refers into entries_ and is good only until the next Add or Clear.
const std::string* HttpHeaders::Find(std::string_view name) const {
    for (const auto& [key, value] : entries_) {
        if (EqualsNoCase(key, name)) return &value;
    }
    return nullptr;
}

std::string HttpHeaders::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string{};
}

void HttpHeaders::AddLine(std::string_view line) {
    // Only the first colon splits: "Host: a:80" gives the name "Host" and a value that keeps its
    // own colon.
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    std::string_view name = TrimAscii(line.substr(0, colon));
    if (name.empty()) return;
    Add(std::string(name), std::string(TrimAscii(line.substr(colon + 1))));
}

}  // namespace engine

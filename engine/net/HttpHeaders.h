#pragma once
// Reply headers in arrival order. Names compare without regard to case, as HTTP wants.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    void Clear() { entries_.clear(); }

    // The first header of that name, or null.
    const std::string* Find(std::string_view name) const;
    // The first header of that name, or the empty text.
    std::string Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

    // Parses one raw header line ("Name: value\r\n"); status lines and blank lines are ignored.
    void AddLine(std::string_view line);

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine

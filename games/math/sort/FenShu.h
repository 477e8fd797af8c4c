#pragma once
// A number of the sorting game: a whole number, or num + fenzi / fenmu. It is whole when fenzi or fenmu is
// 0. Numbers are compared exactly, in integers, never through floating point.

#include <compare>
#include <memory>
#include <string>
#include <string_view>

class FenShu {
public:
    static constexpr std::string_view kClassName = "FenShu";

    int num = 0;
    int fenzi = 0;
    int fenmu = 0;

    FenShu() = default;
    FenShu(int num, int fenzi, int fenmu) : num(num), fenzi(fenzi), fenmu(fenmu) {}

    bool IsWhole() const { return fenzi == 0 || fenmu == 0; }
    // The order of the values: negative, 0 or positive as this one is smaller, equal or larger.
    int CompareTo(const FenShu& other) const;
    // By value: 1/2 equals 2/4.
    bool operator==(const FenShu& other) const { return CompareTo(other) == 0; }
    std::strong_ordering operator<=>(const FenShu& other) const { return CompareTo(other) <=> 0; }
    // "7", "-5", "3/8", "1 1/2"; for logs and tests.
    std::string ToString() const;
};

using FenShuPtr = std::shared_ptr<const FenShu>;

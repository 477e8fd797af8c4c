#pragma once
// Null-tolerant walks and lookups over lists and maps, and the app's one shuffle. A list is any indexable
// container (std::vector, std::array, std::deque); the pointer forms accept none and then do nothing or give
// the default.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

class UtilsCollections {
public:
    // action(item, index) for 0..count-1, count read once; stops early when the list shrank meanwhile.
    template <typename L, typename F>
        requires(!std::is_pointer_v<L>)
    static void ListDoSomething(L& list, F&& action) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count && i < list.size(); ++i) action(list[i], static_cast<int>(i));
    }
    template <typename L, typename F>
    static void ListDoSomething(L* list, F&& action) {
        if (list) ListDoSomething(*list, std::forward<F>(action));
    }

    // action(key, value) in the map's own order.
    template <typename M, typename F>
        requires(!std::is_pointer_v<M>)
    static void DicDoSomething(M& dic, F&& action) {
        for (auto& [key, value] : dic) action(key, value);
    }
    template <typename M, typename F>
    static void DicDoSomething(M* dic, F&& action) {
        if (dic) DicDoSomething(*dic, std::forward<F>(action));
    }

    template <typename M>
        requires(!std::is_pointer_v<M>)
    static std::vector<typename M::mapped_type> DicToList(const M& dic) {
        std::vector<typename M::mapped_type> out;
        out.reserve(dic.size());
        for (const auto& [key, value] : dic) out.push_back(value);
        return out;
    }
    template <typename M>
    static std::vector<typename M::mapped_type> DicToList(const M* dic) {
        return dic ? DicToList(*dic) : std::vector<typename M::mapped_type>{};
    }

    // The item, or the default when the index lies outside the list.
    template <typename L>
        requires(!std::is_pointer_v<L>)
    static auto GetByIndex(const L& list, int index) -> std::decay_t<decltype(list[0])> {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
        return list[static_cast<std::size_t>(index)];
    }
    template <typename L>
    static auto GetByIndex(const L* list, int index) -> std::decay_t<decltype((*list)[0])> {
        return list ? GetByIndex(*list, index) : std::decay_t<decltype((*list)[0])>{};
    }

    template <typename M, typename K>
        requires(!std::is_pointer_v<M>)
    static typename M::mapped_type GetByKey(const M& dic, const K& key) {
        auto it = dic.find(key);
        return it == dic.end() ? typename M::mapped_type{} : it->second;
    }
    template <typename M, typename K>
    static typename M::mapped_type GetByKey(const M* dic, const K& key) {
        return dic ? GetByKey(*dic, key) : typename M::mapped_type{};
    }

    // 0, 1, ..., len-1; empty for a length of 0 or less.
    static std::vector<int> GetSortIntArray(int len) {
        std::vector<int> out;
        for (int i = 0; i < len; ++i) out.push_back(i);
        return out;
    }

    // Shuffles in place (Fisher-Yates on the engine's shared generator) and returns the same list.
    template <typename L>
    static L& getRandomFromArray(L& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            int j = engine::Random::Range(i, n);
            if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

    // The first min(count, len) items; empty for a negative length.
    template <typename L>
        requires(!std::is_pointer_v<L>)
    static std::vector<std::decay_t<decltype(std::declval<const L&>()[0])>> InciseArray(const L& list, int len) {
        std::vector<std::decay_t<decltype(list[0])>> out;
        if (len <= 0) return out;
        std::size_t n = std::min(list.size(), static_cast<std::size_t>(len));
        out.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
        return out;
    }
    template <typename L>
    static auto InciseArray(const L* list, int len) {
        return list ? InciseArray(*list, len) : decltype(InciseArray(*list, len)){};
    }
};

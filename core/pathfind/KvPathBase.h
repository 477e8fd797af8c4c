#pragma once
// One cell of the path finder's grid, with the parent link the search leaves behind. Plain C++: vectors
// are taken and made through templates so the rules need no engine types.

#include <string>
#include <vector>

class MapData;

class KvPathBase {
public:
    int x = 0;
    int y = 0;
    float hight = 0.0f;

    KvPathBase() = default;
    KvPathBase(int x_, int y_) : x(x_), y(y_) {}
    virtual ~KvPathBase() = default;
    KvPathBase(const KvPathBase&) = default;
    KvPathBase& operator=(const KvPathBase&) = default;

    static KvPathBase zero() { return KvPathBase(0, 0); }
    // x from v.x, y from v.z, truncated toward zero (ground-plane positions).
    template <typename V3>
    static KvPathBase Vector3ToKvPath(const V3& v) {
        return KvPathBase(static_cast<int>(v.x), static_cast<int>(v.z));
    }
    template <typename V2>
    V2 ToVector2() const {
        return V2{static_cast<float>(x), static_cast<float>(y)};
    }
    template <typename V3>
    V3 ToVector3(float h) const {
        return V3{static_cast<float>(x), h, static_cast<float>(y)};
    }

    int Type(const MapData& map) const;
    bool CanWalk(const MapData& map) const;

    // Same cell as other; false for none.
    virtual bool Contrast(const KvPathBase* other) const;
    virtual std::string ToString() const;
    static std::string ToStrings(const std::vector<KvPathBase*>& list);

    // The node the search reached this one from; not owned (nodes belong to the finder's grid).
    KvPathBase* Parent() const { return parent_; }
    void SetParent(KvPathBase* parent) { parent_ = parent; }
    void RemoveParent() { parent_ = nullptr; }

    KvPathBase operator+(const KvPathBase& o) const { return KvPathBase(x + o.x, y + o.y); }
    KvPathBase operator-(const KvPathBase& o) const { return KvPathBase(x - o.x, y - o.y); }

private:
    KvPathBase* parent_ = nullptr;
};

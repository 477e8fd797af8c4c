/*
 * Answers questions about one grid cell by asking the map, and prints cells for the log.
 */
#include "core/pathfind/KvPathBase.h"

#include <sstream>

#include "core/pathfind/MapData.h"

int KvPathBase::Type(const MapData& map) const {
    return map.GetPathTypeFrom(x, y);
}

bool KvPathBase::CanWalk(const MapData& map) const {
    // Passes no parameters, while the finder's CanWalk hands over its paraments, so a derived map
    // may answer the two differently.
    return map.CanWalk(x, y, {});
}

bool KvPathBase::Contrast(const KvPathBase* other) const {
    return other && other->x == x && other->y == y;
}

std::string KvPathBase::ToString() const {
    std::ostringstream out;
    out << "(x=" << x << ",y=" << y << "),hight=" << hight;
    return out.str();
}

std::string KvPathBase::ToStrings(const std::vector<KvPathBase*>& list) {
    std::string out;
    for (const KvPathBase* node : list) {
        if (node) out += node->ToString();
        // A null entry still gives an empty line.
        out += '\n';
    }
    return out;
}

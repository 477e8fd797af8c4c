#pragma once
// The connect-the-dots models, loaded once per process; model indices wrap both ways.

#include <string>
#include <vector>

#include "core/entry/SingerObject.h"
#include "games/puzzle/dots/LinkPoints.h"

class LinkPointManager : public SingerObject<LinkPointManager> {
public:
    std::string path = "LinkPoint/models";
    std::vector<LinkPoints> lk_lvs;
    bool isInit = false;

    // Once: the file's models, or none when it is missing or unreadable (logged once).
    void Init();
    const LinkPoints* GetCp(int index) const;
    int GameCount() const { return static_cast<int>(lk_lvs.size()); }
    // index + 1, or 0 after the last.
    int GetNextCpIndex(int index) const;
    // index - 1, or the last for an index of 0 or less.
    int GetPrevCpIndex(int index) const;
};

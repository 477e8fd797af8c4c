#pragma once
// The picture books' start-up wiring: adverts on in the book window, the pages and owned ids loaded, and the
// pictures taken from the home-screen puzzle ("3/", "4/" or "5/" for the books 0, 1 and 2, then the tid).

#include <string>

#include "core/entry/SingerObject.h"

class TavoBookWrap : public SingerObject<TavoBookWrap> {
public:
    void Init();
    // The sprite path of a page's picture; any other book has the tid alone.
    static std::string PicturePath(int type, int tid);
};

#pragma once
// Packs small bitmaps (rasterised glyphs) into texture pages, shelf by shelf. Pages only grow: glyphs stay
// where they were put for the atlas's life, so layouts may keep their coordinates.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Texture;

class GlyphAtlas {
public:
    struct Slot {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;  // pixels of the page, origin bottom-left
    };

    // The first page is smaller: most screens' texts fit in it, and every page is memory to clear and upload.
    explicit GlyphAtlas(int pageSize = 1024, int firstPageSize = 512);
    ~GlyphAtlas();

    // Copies a bitmap given top row first into a page and schedules its upload. A bitmap larger than a
    // page gets a page of its own.
    Slot Add(int width, int height, std::span<const Color32> topRowFirst);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Null for an index that is not a page.
    Texture* page(int index) const;
    const std::shared_ptr<Texture>& pageShared(int index) const;

private:
    struct Shelf {
        int y = 0;  // bottom of the shelf from the page's top, in rows
        int height = 0;
        int x = 0;  // next free column
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int used = 0;  // rows taken by shelves, from the top
    };

    bool Place(Page& page, int width, int height, int& x, int& top);

    int pageSize_;
    int firstPageSize_;
    std::vector<Page> pages_;
};

}  // namespace engine

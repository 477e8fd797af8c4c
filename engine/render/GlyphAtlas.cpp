/*
 * Finds room for a bitmap, then copies it in. Add offers it to the existing pages in order and
 * opens a new page only when Place refuses on all of them. Place reserves the room as it answers,
 * so a true result has to be used. Packing counts rows from the top while the returned Slot counts
 * from the bottom, so Add converts between the two.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding between neighbours
}

// pageSize_ is declared first, so it is already raised to at least 64 when it bounds the clamp.
GlyphAtlas::GlyphAtlas(int pageSize, int firstPageSize)
    : pageSize_(std::max(pageSize, 64)), firstPageSize_(std::clamp(firstPageSize, 64, pageSize_)) {}
GlyphAtlas::~GlyphAtlas() = default;

Texture* GlyphAtlas::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index].texture.get() : nullptr;
}

const std::shared_ptr<Texture>& GlyphAtlas::pageShared(int index) const {
    static const std::shared_ptr<Texture> none;
    return index >= 0 && index < pageCount() ? pages_[index].texture : none;
}

bool GlyphAtlas::Place(Page& page, int width, int height, int& x, int& top) {
    const int size = page.texture->width();
    const int w = width + kPadding, h = height + kPadding;
    // The lowest shelf that fits the height without wasting more than half of it.
    for (auto& shelf : page.shelves) {
        // On a shelf 40 high, a 20-row glyph (21 padded) fits, since 42 >= 40; an 18-row one (19,
        // doubled 38) does not.
        if (h <= shelf.height && h * 2 >= shelf.height && shelf.x + w <= size) {
            x = shelf.x;
            top = shelf.y - shelf.height;
            shelf.x += w;
            return true;
        }
    }
    if (page.used + h > page.texture->height() || w > size) return false;
    page.shelves.push_back({page.used + h, h, w});
    x = 0;
    top = page.used;
    page.used += h;
    return true;
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, std::span<const Color32> pixels) {
    Slot slot;
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return slot;
    int x = 0, top = 0, index = -1;
    for (int i = 0; i < pageCount() && index < 0; ++i)
        if (Place(pages_[i], width, height, x, top)) index = i;
    if (index < 0) {
        // Doubles until the padded bitmap fits: a 512-wide glyph needs 513, so a 512 page becomes
        // 1024.
        int size = pages_.empty() ? firstPageSize_ : pageSize_;
        while (size < width + kPadding || size < height + kPadding) size *= 2;
        Page page;
        page.texture = std::make_shared<Texture>(size, size);
        page.texture->SetName("GlyphAtlas");
        pages_.push_back(std::move(page));
        index = pageCount() - 1;
        // The result can be ignored: the page is empty and was sized for the padded bitmap.
        Place(pages_[index], width, height, x, top);
    }
    Texture& texture = *pages_[index].texture;
    // Rows are counted from the page's top while packing; the texture stores the bottom row first.
    const int bottom = texture.height() - top - height;
    auto out = texture.mutablePixels();
    for (int row = 0; row < height; ++row) {
        const Color32* src = &pixels[static_cast<std::size_t>(row) * width];
        // On a 512 page with top 0 and height 20, bottom is 492 and source row 0 lands in row 511.
        std::copy(src, src + width, out.begin() + static_cast<std::size_t>(bottom + height - 1 - row) * texture.width() + x);
    }
    texture.MarkDirty(x, bottom, width, height);
    texture.Apply();
    slot.page = index;
    slot.x = x;
    slot.y = bottom;
    slot.width = width;
    slot.height = height;
    return slot;
}

}  // namespace engine

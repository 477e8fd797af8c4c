#pragma once
// The picture books: the pages of "table/TavoBook" grouped by book (type) in table order, and the ids of
// the pages the child owns, saved under "TAVOBook" as an integer list ("3|7|"), rewritten whole on every
// unlock. The owned list only grows; ids no page has are kept.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/TavoBook.h"

namespace engine {
class Sprite;
}

class TavoBookMgr : public SingerObject<TavoBookMgr> {
public:
    static constexpr const char* kOwnedKey = "TAVOBook";

    using Page = std::shared_ptr<TavoBook>;

    // Book type -> its pages in table order.
    std::map<int, std::vector<Page>> dic;
    std::vector<int> owned;
    // (type, tid) -> the page's picture; set at start-up.
    std::function<std::shared_ptr<engine::Sprite>(int type, int tid)> GetImgLogic;

    // Groups the table and reads the owned ids; once.
    void Init();
    bool Owned(const Page& page) const;
    // Owns the page and saves at once; nothing for a null or owned page.
    void UnLock(const Page& page);
    // The first page of that book with that tid, or null.
    Page GetTavoBook(int type, int tid) const;
    // The book's pages, or an empty list.
    std::vector<Page> GetTavoBookByType(int type) const;
    // Every page, book after book in the order the books first occur in the table.
    std::vector<Page> GetAllTavoBook() const;
    // Through GetImgLogic, else the packaged sprite "<type>_<tid>".
    std::shared_ptr<engine::Sprite> GetImg(int type, int tid) const;

private:
    bool isInit_ = false;
    std::vector<int> typeOrder_;
};

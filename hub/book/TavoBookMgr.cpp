/*
 * Indexes the book pages by type and keeps the owned page ids in step with the saved copy. Init
 * must run before the other calls: lookups in the books find nothing until then, and an UnLock
 * would save a list without the ids stored earlier.
 */
#include "hub/book/TavoBookMgr.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/data/UtilsTableData.h"
#include "engine/render/Sprite.h"

void TavoBookMgr::Init() {
    if (isInit_) return;
    isInit_ = true;
    dic.clear();
    typeOrder_.clear();
    for (const auto& row : TavoBookList::inst().list) {
        if (!row) continue;
        // Checked before dic[row->type] creates the entry. The map iterates by type number, so
        // rows of types 3, 1, 3 need typeOrder_ to keep the order 3, 1.
        if (!dic.contains(row->type)) typeOrder_.push_back(row->type);
        dic[row->type].push_back(row);
    }
    owned = UtilsTableData::GetIntListFromCache(kOwnedKey, false).value_or(std::vector<int>{});
}

bool TavoBookMgr::Owned(const Page& page) const {
    return page && std::find(owned.begin(), owned.end(), page->id) != owned.end();
}

void TavoBookMgr::UnLock(const Page& page) {
    // The Owned check keeps a second unlock from adding the id again and saving for nothing.
    if (!page || Owned(page)) return;
    owned.push_back(page->id);
    UtilsTableData::SaveDatas(kOwnedKey, owned);
}

TavoBookMgr::Page TavoBookMgr::GetTavoBook(int type, int tid) const {
    auto it = dic.find(type);
    if (it == dic.end()) return nullptr;
    for (const Page& page : it->second)
        if (page->tid == tid) return page;
    return nullptr;
}

std::vector<TavoBookMgr::Page> TavoBookMgr::GetTavoBookByType(int type) const {
    auto it = dic.find(type);
    return it == dic.end() ? std::vector<Page>{} : it->second;
}

std::vector<TavoBookMgr::Page> TavoBookMgr::GetAllTavoBook() const {
    std::vector<Page> all;
    for (int type : typeOrder_) {
        const auto& pages = dic.at(type);
        all.insert(all.end(), pages.begin(), pages.end());
    }
    return all;
}

std::shared_ptr<engine::Sprite> TavoBookMgr::GetImg(int type, int tid) const {
    // Once set, GetImgLogic has the last word: a null from it does not fall back to the packaged
    // sprite.
    if (GetImgLogic) return GetImgLogic(type, tid);
    return AssetsManager::inst().Load<engine::Sprite>(std::to_string(type) + "_" + std::to_string(tid));
}

#pragma once
// The picture book ("tavobookwindow", portrait): every page of every book, rebuilt on each opening, owned
// pages with their title and picture, the others behind "???". A tap on an owned page opens it in the page
// viewer. With IsOpenShowAds the bottom banner shows while the book is open.

#include "hub/book/TavoBookWindowAutoProduce.h"

class TavoBookWindow : public TavoBookWindowAutoProduce {
    ENGINE_COMPONENT(TavoBookWindow)

public:
    // Set at start-up.
    static inline bool IsOpenShowAds = false;

    static TavoBookWindow* inst() { return Window::Inst<TavoBookWindow>(); }

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void OpenPage(int index);
};

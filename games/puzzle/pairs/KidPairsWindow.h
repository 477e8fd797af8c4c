#pragma once
// The shared body of find the pairs and memory: a grid of picture cards in which the child turns two at a
// time; equal pictures are a pair, others shake and turn back. The rules (levels, waits, what a found pair
// does) come from the subclass.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "games/puzzle/pairs/KidPairsRules.h"
#include "games/puzzle/common/PuzzleCountdown.h"
#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

class ListView;
class PicData;
class PicListItem;

class KidPairsWindow : public Window {
    ENGINE_COMPONENT(KidPairsWindow)

public:
    OtherGameDriver driver;
    engine::Ref<ListView> curList;
    int picPairs = 0;
    int twain = 0;
    int prevIndex = -1;
    bool isShowingWin = false;

    void SetDataAndShow(int lvl);
    void SetLvl(int lvl);
    void OnClickCard(int index);
    void close();
    void DoPauseKey() override { close(); }
    virtual const KidPairsRules& rules() const = 0;

protected:
    void DoInit() override;
    void DoHide() override;
    void DoDestroy() override;
    virtual OtherGameType gameType() const = 0;

private:
    void Compare(int first, int second);
    // The card lists named by the rules, in row order.
    std::vector<engine::Ref<ListView>> lists_;
    PuzzleCountdown countdown_;
    engine::Ref<engine::GameObject> blocker_;
    std::vector<std::shared_ptr<PicData>> cards_;
};

// Find the pairs: pictures visible, a found pair vanishes.
class KidFindGameEasyWindow : public KidPairsWindow {
    ENGINE_COMPONENT(KidFindGameEasyWindow)

public:
    static KidFindGameEasyWindow* inst() { return Window::Inst<KidFindGameEasyWindow>(); }
    const KidPairsRules& rules() const override { return KidPairsRules::FindPairs(); }

protected:
    OtherGameType gameType() const override { return OtherGameType::FindSame; }
};

// Memory: cards face down, a found pair stays open.
class KidMemoryGameWindow : public KidPairsWindow {
    ENGINE_COMPONENT(KidMemoryGameWindow)

public:
    static KidMemoryGameWindow* inst() { return Window::Inst<KidMemoryGameWindow>(); }
    const KidPairsRules& rules() const override { return KidPairsRules::Memory(); }

protected:
    OtherGameType gameType() const override { return OtherGameType::Memory; }
};

#pragma once
// The drag-to-match engine: two columns of pictures whose rows are pairs from two parallel picture groups.
// A picture dragged onto its partner on the other side stays there; four pairs make a level. Each pair
// counts once: a fill clears its target, and a placed pair's target takes nothing more.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "games/puzzle/dragline/BStudyGameBaseOG.h"

class HalfDragDragItem;
class HalfDragDropItem;
class SpriteGroupMgr;
class ZinListView;

class HalfDragGame : public BStudyGameBaseOG {
    ENGINE_COMPONENT(HalfDragGame)

public:
    enum class GameType { DragLine = 0 };
    static constexpr const char* kGroupFile = "dragLink/spriteGroup_data";
    static constexpr int kDropDistance = 100;

    std::function<void(int)> DoFill;
    std::function<void(int)> OnFillClassify;
    engine::Ref<ZinListView> listDragger;
    engine::Ref<ZinListView> listDropper;
    engine::Ref<ZinListView> listDraggerImg;
    engine::Ref<ZinListView> listDropperImg;
    engine::Ref<ZinListView> listDragger2;
    engine::Ref<ZinListView> listDropper2;
    engine::Ref<ZinListView> listDraggerImg2;
    engine::Ref<ZinListView> listDropperImg2;
    // draggerPos and dropperPos are the host's drag and drop placeholders.
    bool isRandomPosDragger = true;
    bool isRandomPosDropper = true;
    GameType gameType = GameType::DragLine;
    int countPerTurn = 4;
    int curComplecteCount = 0;
    float checkDistance = 0.7f;
    std::vector<int> dPos;
    std::shared_ptr<SpriteGroupMgr> spGroupMgr;
    int curIndex = 0;

    void Play() override;
    void Stop();
    void Continue();
    // The right column's anchor of pair index.
    int GetDropIndex(int index) const;
    // World position of the right column's anchor of pair index.
    engine::Vector3 GetDropPos(int index) const override;
    // The end of a drag of a picture; dropped tells whether the manager's drop test took it.
    void OnDragEnd(HalfDragDragItem* picture, bool dropped);
    // A target taking a picture; a target already filled takes nothing.
    void OnTargetFill(HalfDragDropItem* target, HalfDragDragItem* picture);
    HalfDragDropItem* PartnerOf(const HalfDragDragItem* picture) const;
    HalfDragDragItem* MirrorOf(const HalfDragDragItem* picture) const;

protected:
    void DoAwake() override;
    void DoNextTurn() override;

private:
    void ShowHint();
};

#pragma once
// A letter, word, number or word group in the English lists, also the answer buttons of the quizzes: its
// picture (the sprite named the unit's word in its sheet), name, saved stars, lock with its video or price
// mark, and entry animation. The sound button says the unit; one gate for every unit item lets a sound
// through only 500 ms after the last one let through.

#include <any>
#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "games/english/common/ClickGate.h"
#include "games/english/units/EnglishUnitData.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class ZinClickComponentOG;
class ZinTweenBase;

class EnGameUnitListItem : public ZinListItem {
    ENGINE_COMPONENT(EnGameUnitListItem)

public:
    static constexpr int soundCd = 500;

    // Decides the lock after each SetData (the item passed); unset, the lock hides.
    std::function<void(EnGameUnitListItem*)> DisplayLockLogic;
    engine::Ref<AutoIconSizeComponentOG> img;
    int star = 0;
    engine::Ref<engine::GameObject> goStar;
    bool hasStar = false;
    engine::Ref<engine::Image> btnImg;
    engine::Color right = engine::Color::white();
    engine::Color wrong = engine::Color::white();
    engine::Color normal = engine::Color::white();
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<ZinClickComponentOG> btnSound;
    engine::Ref<ZinTweenBase> tw;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::GameObject> videoGo;
    engine::Ref<engine::GameObject> itemGo;
    engine::Ref<engine::Image> imgItemLock;
    engine::Ref<engine::Text> txtLock;
    EnglishUnitData::Ptr eud;

    // Shared by every unit item's sound button.
    static ClickGate& soundGate();

    // Shows an EnglishUnitData::Ptr; any other datum leaves the item as it was.
    void SetData(const std::any& datum) override;
    void RefreshName();
    // itemId 0 or less: the video mark; else the item's icon and "x" + itemCount.
    void ShowLock(bool isLock, int itemId, int itemCount);
    void SetColor(engine::Color color);
    void PlayTween(float delay);
    void StopTween();

    void Awake() override;

private:
    void PlaySound();
};

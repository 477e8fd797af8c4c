/*
 * Gathers the pop tweens of a list's cards, hides the cards and then runs a timed loop over them.
 * Excute has to follow each ResetTws, because nums holds indexes into tws. Excute builds that
 * order and sets ci to 0; from there PlayNext plays a tween and Schedule waits before calling
 * PlayNext again, until ci reaches the end of nums.
 */
#include "hub/cards/TwGroups.h"

#include "core/utils/UtilsCollections.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/cards/PicListItem.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/lists/ListView.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TwGroups>([](engine::TypeBuilder<TwGroups>& type) {
    type.Field("tws", &TwGroups::tws);
    type.Field("cd", &TwGroups::cd);
});
}  // namespace

void TwGroups::ResetTws(ListView* listView) {
    tws.clear();
    if (!listView) return;
    for (const auto& item : listView->items) {
        auto* card = dynamic_cast<PicListItem*>(item.Get());
        // An item that is not a PicListItem leaves a null entry, so indexes in tws still match the
        // list; that entry uses up a turn like the others.
        tws.emplace_back(card ? static_cast<ZinTweenBase*>(card->tw2.Get()) : nullptr);
    }
    isInit = true;
}

void TwGroups::Excute() {
    for (const auto& ref : tws) {
        if (ZinTweenBase* tw = ref.Get()) {
            tw->Stop(false);
            tw->SetEnabled(false);
            tw->transform()->SetLocalScale({0, 0, 0});
        }
    }
    // A wait left from an earlier run would otherwise resume and step through the new order as
    // well, playing cards too early.
    if (pending_) StopRoutine(pending_);
    pending_ = {};
    nums.resize(tws.size());
    for (std::size_t i = 0; i < nums.size(); ++i) nums[i] = static_cast<int>(i);
    UtilsCollections::getRandomFromArray(nums);
    ci = 0;
    if (cd <= 0.0f) {
        PlayNext();
    } else {
        Schedule();
    }
}

void TwGroups::Schedule() {
    if (!gameObject()->activeInHierarchy()) return;
    pending_ = StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{cd};
        // Cleared before PlayNext, which may store the handle of the next wait here; clearing it
        // afterwards would lose that handle and Excute could no longer stop the wait.
        pending_ = {};
        PlayNext();
    });
}

void TwGroups::PlayNext() {
    // With no delay every card plays in this one call.
    while (ci < static_cast<int>(nums.size())) {
        UtilsOrielUI::PlayTween(tws[static_cast<std::size_t>(nums[static_cast<std::size_t>(ci)])].Get());
        ++ci;
        if (cd > 0.0f) {
            if (ci < static_cast<int>(nums.size())) Schedule();
            return;
        }
    }
}

/*
 * Drives a carousel that shows one map at a time. The host calls SetData and then Show; arrows and
 * swipes lead to Step, which slides the old picture out and has SlideIn draw the new one and bring
 * it back. isPlaying spans both halves and blocks further steps until the second ends. Unlock
 * state is asked of OtherGameMapMgr at each draw and each choice, never stored.
 */
#include "hub/maps/MapSelectComponent.h"

#include <string>

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hub/controls/DragCheckerOG.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/widgets/AutoBgSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<MapSelectComponent>([](engine::TypeBuilder<MapSelectComponent>& type) {
        type.Field("btn_left", &MapSelectComponent::btn_left);
        type.Field("btn_right", &MapSelectComponent::btn_right);
        type.Field("btnConfirm", &MapSelectComponent::btnConfirm);
        type.Field("dragChecker", &MapSelectComponent::dragChecker);
        type.Field("mapTf", &MapSelectComponent::mapTf);
        type.Field("bgIcon", &MapSelectComponent::bgIcon);
        type.Field("twPos", &MapSelectComponent::twPos);
        type.Field("twScale", &MapSelectComponent::twScale);
        type.Field("unlock", &MapSelectComponent::unlock);
        type.Field("lockGo", &MapSelectComponent::lockGo);
        type.Field("iconAd", &MapSelectComponent::iconAd);
        type.Field("itemGo", &MapSelectComponent::itemGo);
        type.Field("itemTxt", &MapSelectComponent::itemTxt);
    });

// The % operator keeps the sign of the index, so negatives are lifted by count: with 5 maps 7
// gives 2 and -1 gives 4. count must not be 0; callers check for an empty list first.
int Wrapped(int index, int count) {
    const int r = index % count;
    return r < 0 ? r + count : r;
}
}  // namespace

void MapSelectComponent::Awake() {
    Init();
}

void MapSelectComponent::Init() {
    // Both Awake and Show come here, so the buttons work whichever runs first and are wired once.
    if (isInit) return;
    isInit = true;
    Window::SetOnClick(btn_left.Get(), [this] { Step(-1); });
    Window::SetOnClick(btn_right.Get(), [this] { Step(1); });
    Window::SetOnClick(btnConfirm.Get(), [this] { Choose(); });
    if (DragCheckerOG* drag = dragChecker.Get()) {
        // A swipe to the left pulls in the next map, like the right arrow.
        drag->DragToLeft = [this] { Step(1); };
        drag->DragToRight = [this] { Step(-1); };
    }
}

void MapSelectComponent::SetData(int index, std::vector<std::shared_ptr<OtherGameMaps>> rows,
                                 std::function<void(int)> onSetMap) {
    curIdx = index;
    maps = std::move(rows);
    OnSetMap = std::move(onSetMap);
}

void MapSelectComponent::Show() {
    Init();
    StopAllRoutines();
    // A slide cut off midway leaves the box shifted and shrunk, so both tweens are stopped before
    // position and scale are reset; a tween still running could overwrite them.
    if (ZinTweenPos* tw = twPos.Get()) tw->Stop(false);
    if (ZinTweenScale* tw = twScale.Get()) tw->Stop(false);
    if (engine::Transform* box = mapTf.Get()) {
        box->SetLocalPosition({0, 0, 0});
        box->SetLocalScale({1, 1, 1});
    }
    // The stopped slide may not reach the callback that clears this flag, and steps would then
    // stay blocked.
    isPlaying = false;
    if (!maps.empty()) ShowMap(curIdx);
}

void MapSelectComponent::FreshMap() {
    ShowMap(curIdx);
}

std::shared_ptr<OtherGameMaps> MapSelectComponent::CurrentMap() const {
    return maps.empty() ? nullptr : maps[Wrapped(curIdx, static_cast<int>(maps.size()))];
}

void MapSelectComponent::ShowMap(int index) {
    if (maps.empty()) return;
    const auto& row = maps[Wrapped(index, static_cast<int>(maps.size()))];
    if (!row) {
        engine::LogError("MapSelectComponent: a null map row");
        return;
    }
    if (AutoBgSizeComponentOG* icon = bgIcon.Get()) {
        // A missing picture keeps the one shown.
        if (auto sprite = AssetsManager::inst().Load<engine::Sprite>(row->pic_path)) {
            icon->SetSprite(std::move(sprite));
        } else {
            engine::LogError(engine::Concat("MapSelectComponent: no map picture \"", row->pic_path, "\""));
        }
    }
    // Runs even when the picture was missing, so the lock and price belong to the current map in
    // either case.
    const bool open = OtherGameMapMgr::inst().IsUnlock(row);
    Window::SetActive(unlock.Get(), open);
    Window::SetActive(lockGo.Get(), !open);
    if (!open) {
        // An unlock_item of -1 means the map is opened by a video; otherwise the badge shows the
        // amount, such as "x20".
        const bool video = row->unlock_item == -1;
        Window::SetActive(iconAd.Get(), video);
        Window::SetActive(itemGo.Get(), !video);
        if (!video) Window::SetText(itemTxt.Get(), "x" + std::to_string(row->unlock_value));
    }
}

void MapSelectComponent::Step(int d) {
    if (isPlaying || maps.empty()) return;
    // Set before the tweens start, so a second tap during the slide is ignored and curIdx moves
    // one map per slide.
    isPlaying = true;
    curIdx += d;
    // Upwards the index may pass the end: with 3 maps a step from 2 gives 3, which draws map 0,
    // and a step back gives 2 again.
    if (curIdx == -1) curIdx = static_cast<int>(maps.size()) - 1;
    // For d = 1 the old picture leaves towards x = -500 and the new one enters from x = 500; for d
    // = -1 the sides swap.
    const float dx = static_cast<float>(d) * kSlide;
    ZinTweenPos* pos = twPos.Get();
    ZinTweenScale* scale = twScale.Get();
    if (!pos || !scale) {
        // Without the layout's tweens the map changes at once.
        ShowMap(curIdx);
        isPlaying = false;
        return;
    }
    scale->Scale({1, 1, 1}, {0, 0, 0}, scale->duration);
    // The position tween alone carries the callback, so its duration decides when the map changes;
    // the scale tween just runs beside it.
    pos->To({0, 0, 0}, {-dx, 0, 0}, pos->duration, [this, d](ZinTweenBase*) { SlideIn(d); });
}

void MapSelectComponent::SlideIn(int d) {
    // Drawn here, while the old picture is out at the side and shrunk, so the swap is not seen in
    // the centre.
    ShowMap(curIdx);
    const float dx = static_cast<float>(d) * kSlide;
    if (ZinTweenScale* scale = twScale.Get()) scale->Scale({0, 0, 0}, {1, 1, 1}, scale->duration);
    if (ZinTweenPos* pos = twPos.Get()) {
        pos->To({dx, 0, 0}, {0, 0, 0}, pos->duration, [this](ZinTweenBase*) { isPlaying = false; });
    } else {
        // Without the position tween no end callback comes, so the flag is cleared at once to let
        // the next step through.
        isPlaying = false;
    }
}

void MapSelectComponent::Choose() {
    if (maps.empty()) return;
    // Brings an index that ran past the end back into range before it indexes maps and goes to
    // OnSetMap: with 3 maps 3 becomes 0.
    curIdx = Wrapped(curIdx, static_cast<int>(maps.size()));
    const auto& row = maps[curIdx];
    if (OtherGameMapMgr::inst().IsUnlock(row)) {
        if (OnSetMap) OnSetMap(curIdx);
        ShowMap(curIdx);
    } else if (OnNeedUnlockMap) {
        // The map is not redrawn here, as the unlock is still to be decided; curIdx stays on it
        // for the later FreshMap.
        OnNeedUnlockMap(row);
    }
}

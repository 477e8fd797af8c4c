/*
 * Deals a model as pooled dots and accepts taps in id order only. StartGame resets the state and
 * places the dots; each accepted Link lays a line, moves curPoint and lets MarkNext highlight the
 * following dot. curPoint carries the progress: GetNextPoint, isEnd and CanLink all derive from
 * it. The last dot starts the picture's fade and the delayed end callback.
 */
#include "games/puzzle/dots/LinkPointGame.h"

#include "core/assets/SpriteDataMgr.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "games/puzzle/dots/LinkLineUtil.h"
#include "games/puzzle/dots/LinkPoint.h"
#include "games/puzzle/dots/LinkPointManager.h"
#include "ui/tween/ZinTweenAlpha.h"

namespace {

const bool kRegistered = engine::RegisterComponent<LinkPointGame>([](auto& type) {
    type.Field("source", &LinkPointGame::source);
    type.Field("pointParent", &LinkPointGame::pointParent);
    type.Field("lineSource", &LinkPointGame::lineSource);
    type.Field("lineParent", &LinkPointGame::lineParent);
    type.Field("LineWidth", &LinkPointGame::LineWidth);
    type.Field("showImgSecond", &LinkPointGame::showImgSecond);
    type.Field("showImgAlphaSecond", &LinkPointGame::showImgAlphaSecond);
    type.Field("Img", &LinkPointGame::Img);
    type.Field("curTarget", &LinkPointGame::curTarget);
    type.Field("curNum", &LinkPointGame::curNum);
});

// Covers every dot except the next one, including those not tapped yet.
constexpr engine::Color kReached{0, 0, 0, 1};
constexpr engine::Color kNext{0, 0, 1, 1};

}  // namespace

void LinkPointGame::Awake() {
    inst = this;
    if (LinkPoint* s = source.Get()) s->gameObject()->SetActive(false);
    if (engine::GameObject* l = lineSource.Get()) l->SetActive(false);
}

void LinkPointGame::OnDestroy() {
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    pools->CleanAllObjs(kPointPool, true);
    pools->CleanAllObjs(kLinePool, true);
    // A newer game may have taken inst in its Awake, so only the current holder clears it.
    if (inst.Get() == this) inst = nullptr;
}

void LinkPointGame::StartGame(int id) {
    LinkPointManager& mgr = LinkPointManager::inst();
    mgr.Init();
    // Wraps once past the end: with 10 models, id 10 becomes 0 and 12 becomes 2. A negative id is
    // not wrapped and finds no model.
    curId = id >= mgr.GameCount() && mgr.GameCount() > 0 ? id - mgr.GameCount() : id;
    // Points into the manager's list, which stays valid because Init fills that list only once.
    lps = mgr.GetCp(curId);
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    // The old dots and lines go back before new ones are taken, so the previous picture disappears
    // and its objects can be reused.
    pools->ReturnAllObjes(kPointPool);
    pools->ReturnAllObjes(kLinePool);
    points.clear();
    curPoint = nullptr;
    curLine = nullptr;
    lineCount = 0;
    // Progress is already cleared here, so isEnd is false and the window can still step on from
    // curId.
    if (!lps) {
        engine::LogError("关卡出错,id=" + std::to_string(id));
        UtilsGameObject::SetActive(curTarget.Get(), false);
        if (engine::Image* img = Img.Get()) img->gameObject()->SetActive(false);
        return;
    }
    LinkPoint* src = source.Get();
    for (const LinkPointBaseData& p : lps->points) {
        engine::GameObject* go = src ? pools->GetGameObjectFromPool(src->gameObject(), kPointPool, pointParent.Get())
                                     : nullptr;
        LinkPoint* dot = go ? go->GetComponent<LinkPoint>() : nullptr;
        if (!dot) continue;
        go->SetName("dot" + std::to_string(p.id));
        // A reused dot can still carry its handler, so it is set only when empty.
        if (!dot->DoLink) dot->DoLink = [this](LinkPoint* d) { Link(d); };
        dot->transform()->SetLocalPosition({p.x, p.y, 0});
        dot->x = p.x;
        dot->y = p.y;
        dot->id = p.id;
        dot->isLinked = false;
        // Ids count from 0, labels from 1: id 0 shows "1".
        if (engine::Text* t = dot->txt.Get()) t->SetText(std::to_string(p.id + 1));
        points.emplace_back(dot);
    }
    if (engine::Image* img = Img.Get()) {
        img->gameObject()->SetActive(true);
        img->SetSprite(SpriteDataMgr::inst().GetSprite(lps->path));
        if (auto* rt = dynamic_cast<engine::RectTransform*>(img->transform()))
            rt->SetSizeDelta({static_cast<float>(lps->width), static_cast<float>(lps->height)});
        // The previous win left the picture opaque; it must start hidden or it would give the new
        // puzzle away.
        UtilsGameObject::MayComponent<engine::CanvasGroup>(img->gameObject())->SetAlpha(0);
    }
    MarkNext();
}

// Repaints all dots before colouring one, since the former next dot and reused dots may hold an
// old colour. After the last dot the marker and number are cleared.
void LinkPointGame::MarkNext() {
    for (const auto& ref : points)
        if (LinkPoint* p = ref.Get())
            if (engine::Image* i = p->sp.Get()) i->SetColor(kReached);
    LinkPoint* next = GetNextPoint();
    UtilsGameObject::SetActive(curTarget.Get(), next != nullptr);
    if (!next) {
        if (engine::Text* t = curNum.Get()) t->SetText("");
        return;
    }
    if (engine::Image* i = next->sp.Get()) i->SetColor(kNext);
    // Uses world position, so the marker lands on the dot even under a different parent.
    if (engine::GameObject* marker = curTarget.Get()) marker->transform()->SetPosition(next->transform()->position());
    if (engine::Text* t = curNum.Get()) t->SetText(std::to_string(next->id + 1));
}

// Uses the id as an index into points, so ids must run 0, 1, 2 in list order.
LinkPoint* LinkPointGame::GetNextPoint() const {
    LinkPoint* cur = curPoint.Get();
    if (!cur) return points.empty() ? nullptr : points.front().Get();
    const std::size_t next = static_cast<std::size_t>(cur->id + 1);
    return next < points.size() ? points[next].Get() : nullptr;
}

// With 5 dots, id 4 ends the game since 4 + 1 reaches 5. Before the first tap it is false, even
// with no dots.
bool LinkPointGame::isEnd() const {
    const LinkPoint* cur = curPoint.Get();
    return cur && cur->id + 1 >= static_cast<int>(points.size());
}

bool LinkPointGame::CanLink(const LinkPoint* point) const {
    return lps && !isEnd() && point && point == GetNextPoint();
}

// A tap on any dot but the next changes nothing. The first dot has no predecessor and so lays no
// line.
void LinkPointGame::Link(LinkPoint* point) {
    if (!CanLink(point)) return;
    LinkPoint* prev = curPoint.Get();
    if (prev && !curLine) {
        engine::GameObject* line = lineSource ? GameObjectPoolManager::inst()->GetGameObjectFromPool(
                                                    lineSource.Get(), kLinePool, lineParent.Get())
                                              : nullptr;
        if (line) {
            line->SetName("line" + std::to_string(lineCount));
            LinkLineUtil::Link(dynamic_cast<engine::RectTransform*>(line->transform()),
                               prev->transform()->localPosition(), point->transform()->localPosition(), LineWidth);
            ++lineCount;
        }
    }
    point->isLinked = true;
    // Must change before MarkNext and isEnd, which both read it.
    curPoint = point;
    curLine = nullptr;
    MarkNext();
    if (PlayNumSe) PlayNumSe(point->id + 1);
    if (!isEnd()) return;
    // With the default fields the fade takes 1 second and the end callback comes at 3, leaving the
    // full picture up for 2.
    if (engine::Image* img = Img.Get()) ZinTweenAlpha::To(img->gameObject(), 1.0f, showImgAlphaSecond);
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{static_cast<float>(showImgSecond)};
        if (OnShowEndUI) OnShowEndUI({});
    });
    if (OnToNext) OnToNext();
}

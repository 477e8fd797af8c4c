/*
 * Fills a list row for a group of units and runs its entry animation. A datum arrives as std::any,
 * is unwrapped by the override and goes on to the typed overload, which settles what is visible
 * before it writes pictures, stars and name. The animation calls stand apart from the data and
 * hand the row, its content and its tween to EntryTween.
 */
#include "games/english/items/EnGameUnitGroupListItem.h"

#include "ui/tween/ZinTweenBase.h"
#include "engine/gui/Text.h"
#include <string>

#include "core/assets/SpriteAtlaTool.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/english/common/EntryTween.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/units/EnglishUnitDataGroup.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/window/Window.h"

namespace {
// star, starAll and hasStar are left out because SetData works them out from the group.
const bool kRegistered = engine::RegisterComponent<EnGameUnitGroupListItem, ZinListItem>(
    [](engine::TypeBuilder<EnGameUnitGroupListItem>& type) {
        type.Field("img1", &EnGameUnitGroupListItem::img1);
        type.Field("img2", &EnGameUnitGroupListItem::img2);
        type.Field("goStar", &EnGameUnitGroupListItem::goStar);
        type.Field("name", &EnGameUnitGroupListItem::name);
        type.Field("txtStar", &EnGameUnitGroupListItem::txtStar);
        type.Field("tw", &EnGameUnitGroupListItem::tw);
        type.Field("content", &EnGameUnitGroupListItem::content);
    });

// The picture is the one called unit->word in the sheet at unit->iconPath. A null unit loads
// nothing.
void ShowUnit(AutoIconSizeComponentOG* icon, const EnglishUnitData::Ptr& unit) {
    Window::SetActive(icon, true);
    if (icon && unit) icon->SetSprite(SpriteAtlaTool::LoadSprite(unit->iconPath, unit->word));
}
}  // namespace

void EnGameUnitGroupListItem::SetData(const std::any& datum) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The test
    // comes before the base call, so a wrong datum doesn't reach the base either.
    const auto* group = std::any_cast<EnglishUnitDataGroup>(&datum);
    if (!group) return;
    ZinListItem::SetData(datum);
    SetData(*group);
}

void EnGameUnitGroupListItem::SetData(const EnglishUnitDataGroup& group) {
    const bool shown = group.list.size() >= 2;
    Window::SetActive(img1.Get(), shown);
    Window::SetActive(img2.Get(), shown);
    Window::SetActive(name.Get(), shown);
    // Off until the group's type is known, so the early return can't leave the stars of an earlier
    // group showing.
    Window::SetActive(goStar.Get(), false);
    if (!shown) return;
    // front() and back() need a list that isn't empty, which the return above ensures.
    const EnglishUnitData::Ptr& first = group.list.front();
    const EnglishUnitData::Ptr& last = group.list.back();
    ShowUnit(img1.Get(), first);
    ShowUnit(img2.Get(), last);
    star = EnglishGameMgr::inst().GetStar(group.type, group.group);
    starAll = group.totalStar;
    // Groups of the two learning types show no stars.
    hasStar = group.type != EnglishGameType::LearnUnit && group.type != EnglishGameType::LearnWord;
    Window::SetActive(goStar.Get(), hasStar);
    std::string text = std::to_string(star);
    // 3 stars of 15 read "3/15"; with a total of 0 the text is just "3".
    if (starAll != 0) text += "/" + std::to_string(starAll);
    Window::SetText(txtStar.Get(), text);
    // A null end counts as an empty word, so a group with first word "A" and a null last unit is
    // named "A-".
    Window::SetText(name.Get(), (first ? first->word : "") + "-" + (last ? last->word : ""));
}

void EnGameUnitGroupListItem::PlayTween(float delay) {
    EntryTween::Play(this, content.Get(), tw.Get(), delay);
}

void EnGameUnitGroupListItem::StopTween() {
    EntryTween::Stop(this, content.Get(), tw.Get());
}

/*
 * Shows the ranking as a podium and a list. DoInit binds the views, SetDataAndShow starts the
 * slide in, and DoShow has SetPlayerDatasNoSex rank the teams, then splits the result between
 * places_ and list_. ClickBack slides the panel out and DoHide destroys its object.
 */
#include "games/puzzle/party/RankPartyGamePanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/puzzle/party/PlayerRankInfoComponentOG.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<RankPartyGamePanel, AutoUnLoadOnDestroyWindow>();
constexpr const char* kPlaces[RankPartyGamePanel::kPodium] = {"center/first", "center/second", "center/third"};
}  // namespace

void RankPartyGamePanel::DoInit() {
    for (int i = 0; i < kPodium; ++i) places_[i] = ChildBinder::Get<PlayerRankInfoComponentOG>(this, kPlaces[i]);
    list_ = ChildBinder::Get<ListView>(this, "center/list/list");
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnBack"), [this] { ClickBack(); });
}

void RankPartyGamePanel::SetDataAndShow() {
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void RankPartyGamePanel::DoShow() {
    isHiding = false;
    SetPlayerDatasNoSex& teams = SetPlayerDatasNoSex::inst();
    teams.FreshRank();
    const GuestGamePlayerDatas rank = teams.datasRank;
    for (int i = 0; i < kPodium; ++i) {
        PlayerRankInfoComponentOG* place = places_[i].Get();
        const bool shown = i < static_cast<int>(rank.size());
        // The first place always stands; the others only with that many teams.
        if (place && i > 0) place->gameObject()->SetActive(shown);
        // With two teams, places 0 and 1 are filled, place 2 is hidden and the list gets no rows.
        if (place && shown) place->SetData(rank[static_cast<std::size_t>(i)]);
    }
    GuestGamePlayerDatas rest;
    // With five teams, indexes 3 and 4 go to the list; the size check keeps begin() + kPodium from
    // passing the end.
    if (rank.size() > kPodium) rest.assign(rank.begin() + kPodium, rank.end());
    if (ListView* list = list_.Get()) list->SetData(rest);
}

void RankPartyGamePanel::ClickBack() {
    // The flag stays set until the next DoShow, so a second tap or the pause key during the slide
    // starts no other hide.
    if (isHiding) return;
    isHiding = true;
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void RankPartyGamePanel::DoHide() {
    engine::Destroy(gameObject());
}

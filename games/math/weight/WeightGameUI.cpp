/*
 * Draws the weight puzzle of each question and gives the answer buttons their pictures. The
 * balances and the buttons both find pictures through IconOf, so one order of icons serves them
 * both. For a question the base class calls _setQuesion, which reorders icons, takes the balances
 * out of the question and shows them; the buttons are filled after that. Balance objects are
 * reused from one question to the next.
 */
#include "games/math/weight/WeightGameUI.h"

#include <any>
#include <charconv>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "games/math/view/AskBtnIcon.h"
#include "games/math/weight/BalanceComponent.h"
#include "games/math/weight/BalanceWrap.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<WeightGameUI, BaseGameUI>([](engine::TypeBuilder<WeightGameUI>& type) {
        type.Field("balancePar", &WeightGameUI::balancePar);
        type.Field("balanceSrc", &WeightGameUI::balanceSrc);
        type.Field("posOne", &WeightGameUI::posOne);
        type.Field("posTwo", &WeightGameUI::posTwo);
        type.Field("posThree", &WeightGameUI::posThree);
        type.Field("scales", &WeightGameUI::scales);
        type.Field("icons", &WeightGameUI::icons);
    });
}  // namespace

void WeightGameUI::DoAwake() {
    // The file is read again for each weight view; puzzles naming pictures the layout lacks are dropped.
    WeightQuesionMgr::Init(static_cast<int>(icons.size()));
    questionMgr = std::make_unique<WeightQuesionMgr>();
    // The template itself is not shown; ShowBalances makes copies of it.
    if (engine::GameObject* go = balanceSrc.Get()) go->SetActive(false);
}

void WeightGameUI::doSetData() {
    // The base builds anses, which the loop below needs.
    BaseGameUI::doSetData();
    // Done before any question is shown, so the buttons can already ask for pictures. The handler
    // reads icons when called and so follows each new order.
    for (const auto& ref : anses)
        if (auto* btn = dynamic_cast<AskBtnIcon*>(ref.Get()))
            btn->OnGetIcon = [this](const std::string& answer) { return IconOf(answer); };
    SetAskTime(WeightQuesionMgr::askTimes);
}

std::shared_ptr<engine::Sprite> WeightGameUI::IconOf(const std::string& answer) const {
    int id = 0;
    const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), id);
    // The whole text has to be a number. "2" gives icons[2], while "2x" or an empty text counts as
    // id 0.
    if (error != std::errc() || end != answer.data() + answer.size()) id = 0;
    if (id < 0 || id >= static_cast<int>(icons.size())) return nullptr;
    return icons[static_cast<std::size_t>(id)];
}

void WeightGameUI::_setQuesion(const CalGameDataPtr& question) {
    // Reordered once per question and before any picture is looked up; doing it later would give
    // balances and buttons different pictures for the same id.
    UtilsCollections::getRandomFromArray(icons);
    // The pointer form of any_cast gives null for an ext of another type instead of throwing, and
    // data then becomes empty.
    const auto* balances = question ? std::any_cast<WeightQuesionMgr::Balances>(&question->ext) : nullptr;
    data = balances ? *balances : WeightQuesionMgr::Balances{};
    // Logged once per view, so a run of such questions does not fill the log.
    if (data.empty() && !loggedEmpty_) {
        loggedEmpty_ = true;
        engine::LogError("WeightGameUI: a question without a puzzle shows no balance");
    }
    ShowBalances();
}

void WeightGameUI::ShowBalances() {
    wraps.clear();
    engine::Transform* parent = balancePar.Get();
    const engine::GameObject* src = balanceSrc.Get();
    if (!parent || !src) {
        engine::LogError("WeightGameUI: no balance parent or balance template");
        return;
    }
    // All old balances are hidden first; going from three balances to one would otherwise leave
    // two on screen.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    const std::size_t count = std::min<std::size_t>(data.size(), 3);
    // Wraps the single position in a list so that one, two and three balances share the same loop.
    // It must outlive the pointer taken to it below.
    const std::vector<engine::Vector3> one{posOne};
    const std::vector<engine::Vector3>* positions = count == 1 ? &one : count == 2 ? &posTwo : &posThree;
    // Two balances use scales[1]; a count without an entry is shown at full size.
    const float scale = count >= 1 && count <= scales.size() ? scales[count - 1] : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        // Existing children are used up before new copies are made, so the parent gains children
        // only when a question needs more than it has.
        engine::GameObject* go =
            index < parent->childCount() ? parent->GetChild(index)->gameObject() : engine::Instantiate(src, parent);
        // Needed for both kinds: reused children were hidden above, and the template was switched
        // off in DoAwake.
        go->SetActive(true);
        auto* wrap = go->GetComponent<BalanceWrap>();
        if (!wrap) engine::LogError("WeightGameUI: the balance template has no BalanceWrap");
        // Kept even when null, so wrap i stays balance i.
        wraps.emplace_back(wrap);
        go->transform()->SetLocalScale({scale, scale, scale});
        if (i < positions->size()) go->transform()->SetLocalPosition((*positions)[i]);
    }
    for (std::size_t i = 0; i < wraps.size(); ++i) {
        BalanceWrap* wrap = wraps[i].Get();
        // wraps has one entry per shown balance, at most data.size(), so the index is in range.
        const BalanceDataPtr& balance = data[i];
        if (!wrap || !balance) continue;
        auto pictures = [this](const std::vector<int>& ids) {
            std::vector<std::shared_ptr<engine::Sprite>> out;
            for (int id : ids) out.push_back(IconOf(std::to_string(id)));
            return out;
        };
        wrap->SetData(pictures(balance->left), pictures(balance->right), balance->weight);
        // Played after SetData, which gives the beam the weight its angle comes from.
        if (BalanceComponent* beam = wrap->balance.Get()) beam->PlayTw();
    }
}

/*
 * Draws a pile as cube images and sizes the answer grid. doSetData picks the cell size and the
 * countdown times; for a question, _setQuesion takes the pile out of ext and ShowPile lays it out.
 * Cubes under cubeParent are reused from one question to the next, and new ones are made only when
 * the pile needs more than exist.
 */
#include "games/math/cube/CalCubeGameUI.h"

#include <algorithm>
#include <any>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/Image.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<CalCubeGameUI, BaseGameUI>([](engine::TypeBuilder<CalCubeGameUI>& type) {
        type.Field("srces", &CalCubeGameUI::srces);
        type.Field("src", &CalCubeGameUI::src);
        type.Field("cubeParent", &CalCubeGameUI::cubeParent);
        type.Field("ansWH4", &CalCubeGameUI::ansWH4);
        type.Field("ansWH6", &CalCubeGameUI::ansWH6);
        type.Field("ansWH8", &CalCubeGameUI::ansWH8);
        type.Field("scaleCountMax", &CalCubeGameUI::scaleCountMax);
        type.Field("gg", &CalCubeGameUI::gg);
        type.Field("FanXuCube", &CalCubeGameUI::FanXuCube);
        type.Field("xOffset", &CalCubeGameUI::xOffset);
        type.Field("yoffset", &CalCubeGameUI::yoffset);
        type.Field("zoffset", &CalCubeGameUI::zoffset);
    });
}  // namespace

void CalCubeGameUI::DoAwake() {
    questionMgr = std::make_unique<CalCubeMgr>();
    // The template itself stays hidden; each copy is switched on when it is placed.
    if (engine::GameObject* go = src.Get()) go->SetActive(false);
}

void CalCubeGameUI::doSetData() {
    BaseGameUI::doSetData();
    if (engine::GridLayoutGroup* grid = gg.Get()) {
        const std::size_t count = anses.size();
        // Any count other than 4 or 6 takes the cell size for 8.
        grid->SetCellSize(count == 6 ? ansWH6 : count == 4 ? ansWH4 : ansWH8);
    }
    SetAskTime(CalCubeMgr::askTimes);
}

void CalCubeGameUI::_setQuesion(const CalGameDataPtr& data) {
    // The pointer form of any_cast gives null when ext is empty or holds another type; the empty
    // pile then hides the old cubes.
    const auto* pile = data ? std::any_cast<CalCubeMgr::Pile>(&data->ext) : nullptr;
    ShowPile(pile ? *pile : CalCubeMgr::Pile{});
}

// With offsets of 50, 25 and 56, row 1, column 2, place 0 lands at (100, 6), and row 0, column 0,
// place 1 at (-50, -25).
engine::Vector2 CalCubeGameUI::CubePosition(int row, int column, int place) const {
    return {xOffset * static_cast<float>(column - place),
            zoffset * static_cast<float>(row) - yoffset * static_cast<float>(column + place)};
}

void CalCubeGameUI::ShowPile(const CalCubeMgr::Pile& pile) {
    engine::Transform* parent = cubeParent.Get();
    const engine::GameObject* cube = src.Get();
    if (!parent || !cube) {
        engine::LogError("CalCubeGameUI: no cube parent or cube template");
        return;
    }
    // Hidden first, so a smaller pile leaves no cubes of the last one showing.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    int size = static_cast<int>(pile.size());
    int k = 0;
    for (std::size_t r = 0; r < pile.size(); ++r) {
        size = std::max(size, static_cast<int>(pile[r].size()));
        for (std::size_t c = 0; c < pile[r].size(); ++c) {
            const int height = pile[r][c];
            size = std::max(size, height);
            for (int i = 0; i < height; ++i, ++k) {
                engine::GameObject* go =
                    k < parent->childCount() ? parent->GetChild(k)->gameObject() : engine::Instantiate(cube, parent);
                if (!srces.empty())
                    if (auto* image = go->GetComponent<engine::Image>())
                        image->SetSprite(
                            srces[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(srces.size())))]);
                go->SetActive(true);
                const engine::Vector2 p = CubePosition(static_cast<int>(r), static_cast<int>(c), i);
                go->transform()->SetLocalPosition({p.x, p.y, 0});
            }
        }
    }
    shownCubes_ = k;
    if (FanXuCube) {
        // Collected first because each move changes the sibling indices. Moving them to the front
        // in turn reverses the order: A, B, C becomes C, B, A.
        std::vector<engine::Transform*> children;
        for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
        for (engine::Transform* child : children) child->SetAsFirstSibling();
    }
    if (scaleCountMax.size() >= 2) {
        // Size 3 reads index 2 when the list is long enough. An empty pile gives -1, raised to 0
        // below, and the cap keeps large piles inside the list.
        const int index = std::min(size, static_cast<int>(scaleCountMax.size()) - 1) - 1;
        const float scale = scaleCountMax[static_cast<std::size_t>(std::max(index, 0))];
        parent->SetLocalScale({scale, scale, 1});
    } else {
        engine::LogError("CalCubeGameUI: scaleCountMax needs at least two entries");
    }
}

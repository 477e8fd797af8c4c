/*
 * Turns a rectangle's size into a grid of randomly shifted points. Scatter has Steps work out each
 * axis separately, leaving the spacing in _xSpace and _ySpace, where the point loop reads it.
 * Show_EDITOR makes the resulting points visible as child objects.
 */
#include "hub/widgets/ScatterComponent.h"

#include "engine/base/Random.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ScatterComponent>([](engine::TypeBuilder<ScatterComponent>& type) {
    type.Field("zone", &ScatterComponent::zone);
    type.Field("xSpace", &ScatterComponent::xSpace);
    type.Field("ySpace", &ScatterComponent::ySpace);
    type.Field("xOffset", &ScatterComponent::xOffset);
    type.Field("yOffset", &ScatterComponent::yOffset);
});

// Count of steps of `space` in `length`, and the step that spreads them over it.
void Steps(int length, int space, int& count, int& step) {
    // The count comes from the wanted spacing, then the step is stretched so the points reach both
    // ends: length 500 with space 100 gives 5 points, 125 apart. Counts 0 and 1 are split off
    // because count - 1 would be negative or a zero divisor.
    count = space != 0 ? length / space : 0;
    step = count == 1 || count == 0 ? 0 : length / (count - 1);
}

}  // namespace

std::vector<engine::Vector3> ScatterComponent::Scatter() {
    if (!zone) zone = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* rect = zone.Get();
    const int W = rect ? static_cast<int>(rect->rect().width) : 0;
    const int H = rect ? static_cast<int>(rect->rect().height) : 0;
    const int U = W - xSpace - 2 * xOffset;
    const int V = H - ySpace - 2 * yOffset;
    int columns = 0;
    int rows = 0;
    Steps(U, xSpace, columns, _xSpace);
    Steps(V, ySpace, rows, _ySpace);
    std::vector<engine::Vector3> points;
    // Margins wider than the zone can make a count negative; the loops then add nothing, and this
    // test keeps the negative number from becoming a huge unsigned size.
    if (columns > 0 && rows > 0) points.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int a = engine::Random::Range(-xOffset, xOffset);
            const int b = engine::Random::Range(-yOffset, yOffset);
            points.push_back(
                {static_cast<float>(-(U / 2) + j * _xSpace + a), static_cast<float>(-(V / 2) + i * _ySpace + b), 0.0f});
        }
    }
    return points;
}

void ScatterComponent::Show_EDITOR() {
    for (const engine::Vector3& p : Scatter()) {
        engine::GameObject* temp = engine::GameObject::Create("temp", transform());
        if (temp) temp->transform()->SetLocalPosition(p);
    }
}

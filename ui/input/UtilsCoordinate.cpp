/*
 * Picks a rectangle, converts the screen point into its local space, then moves the origin
 * according to the root canvas's render mode; a failed conversion gives a zero vector.
 */
#include "ui/input/UtilsCoordinate.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "ui/window/UIManager.h"

using engine::Vector2;

Vector2 UtilsCoordinate::GetUIPosFromScreen(Vector2 pos, const engine::RectTransform* rectTf) {
    UIManager& ui = UIManager::inst();
    const engine::RectTransform* rect = rectTf;
    engine::Canvas* root = ui.canvas.Get();
    if (!rect && root) rect = dynamic_cast<const engine::RectTransform*>(root->transform());
    if (!rect || rect->destroyed()) return {};
    Vector2 local;
    if (ui.renderMode() != engine::RenderMode::ScreenSpaceOverlay) {
        Vector2 scaled{pos.x * UIManager::scaleScreenToUI, pos.y * UIManager::scaleScreenToUI};
        if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, scaled, nullptr, local)) return {};
        return {local.x * UIManager::scaleWorldPos - ui.w / 2.0f, local.y * UIManager::scaleWorldPos - ui.h / 2.0f};
    }
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, pos, nullptr, local)) return {};
    const engine::Rect& r = rect->rect();
    // The lower edges count as inside and the upper ones as outside. With xMin -100 and width 200,
    // local x 30 returns 130, while x 100 is outside and returns 100 unchanged.
    if (r.xMin() <= local.x && local.x < r.xMin() + r.width && r.yMin() <= local.y && local.y < r.yMin() + r.height)
        return {local.x - r.xMin(), local.y - r.yMin()};
    return local;
}

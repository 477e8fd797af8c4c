#include "engine/gui/RectTransformUtility.h"

#include <cmath>

#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Matrix4x4& m = rect.localToWorldMatrix();
    const Vector3 origin = m.GetPosition();
    const Vector3 normal = m.MultiplyVector({0, 0, 1}).normalized();
    Vector3 rayOrigin, rayDir;
    if (camera) {
        // An orthographic view: parallel rays along the camera's forward.
        rayOrigin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        rayDir = camera->transform()->rotation() * Vector3::forward();
    } else {
        rayOrigin = {screenPoint.x, screenPoint.y, -1000.0f};
        rayDir = Vector3::forward();
    }
    const float denom = Vector3::Dot(normal, rayDir);
    if (std::fabs(denom) < 1e-6f) {
        worldPoint = {};
        return false;
    }
    const float t = Vector3::Dot(origin - rayOrigin, normal) / denom;
    worldPoint = rayOrigin + rayDir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    if (!camera) {
        // A screen overlay looks along z: the local point whose world x and y are the screen point's solves
        // two equations, without inverting the whole matrix (hit tests do this for every target).
        const Matrix4x4& m = rect.localToWorldMatrix();
        const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            localPoint = {};
            return false;
        }
        const float x = screenPoint.x - m.m[0][3], y = screenPoint.y - m.m[1][3];
        localPoint = {(d * x - b * y) / det, (a * y - c * x) / det};
        return true;
    }
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        localPoint = {};
        return false;
    }
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Edges included: a tap on a button's border is a tap on the button.
    const Rect& r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    Vector3 p = camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
    return {p.x, p.y};
}

}  // namespace engine

#pragma once
// An orthographic camera: what a 2D scene is seen through. It looks along its +z axis with y up; its
// orthographic size is half the viewport's height in world units. Screen points are pixels with the origin at
// the bottom-left and z the distance in front of the camera.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
    ENGINE_COMPONENT(Camera)

public:
    float orthographicSize = 5.0f;
    float depth = -1.0f;  // cameras draw by ascending depth
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;  // bit per object layer
    Rect rect{0, 0, 1, 1};  // the viewport, normalised on the screen
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();
    // Enabled cameras by ascending depth.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return true; }
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;
    bool Sees(int layer) const { return (cullingMask & (1 << (layer & 31))) != 0; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

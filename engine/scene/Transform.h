#pragma once
// Placement of a GameObject and the face of its hierarchy (parent, children, sibling order).
// The world matrix is cached and recomputed when this transform or an ancestor changes.

#include <limits>
#include <string_view>

#include "engine/base/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
    ENGINE_COMPONENT(Transform)

public:
    Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const { return localToWorldMatrix().GetPosition(); }
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

    Transform* parent() const;
    // worldPositionStays keeps the world placement; otherwise the local values are kept. Moving an object
    // under one of its own descendants, or between the scene and a template, is refused (logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by path of names ("topMenu/top/btnBack"), inactive ones included; null when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // SetSiblingIndex clamps indexes past the end to the last place.
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    bool IsChildOf(const Transform* parent) const;
    // Path from the top of the tree, for logs ("UI/UIEngine/windows").
    std::string GetPath() const;

    // True once after a change of placement; renderers and layout read and clear it.
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

protected:
    // Marks this world matrix and its descendants' for recomputation.
    void InvalidateWorld();
    // Called on this transform when the parent changed, before children hear of it.
    virtual void OnParentChangedInternal() {}
    // Placement copy when a specialised transform replaces a plain one.
    virtual void CopyPlacementFrom(const Transform& other);

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();

private:
    friend class GameObject;
    friend class Scene;
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    bool hasChanged_ = true;
};

}  // namespace engine

// Position, rotation and scale of a scene object, relative to its parent.
// World space is left-handed, Y up, +Z forward, +X right.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }

    Transform* parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    Transform* Find(const std::string& childName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        MarkWorldChanged();
    }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = r;
        MarkWorldChanged();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        MarkWorldChanged();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);

    glm::vec3 eulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const glm::vec3& eulerDegrees);  // in local space
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Kept until this object or a parent changes, so an object that does not move
    // costs nothing to ask; the values are exactly what a fresh walk would compute.
    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    // Moves on whenever the world matrix may have changed (caches keyed on a pose).
    std::uint64_t worldVersion() const { return _worldVersion; }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

private:
    friend class GameObject;
    friend class Runtime;
    void DetachFromParent();
    // This object's world pose and those of all its descendants are out of date.
    void MarkWorldChanged();

    enum : std::uint8_t {
        StaleMatrix = 1,
        StaleInverse = 2,
        StaleRotation = 4,
        StaleScale = 8,
        StaleAll = 15,
    };

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // NOTE: an object whose caches are all stale has only stale descendants (each cache
    // is filled from its parent's), which lets a repeated change stop at once.
    mutable std::uint8_t _stale = StaleAll;
    mutable glm::mat4 _world{1.0f};
    mutable glm::mat4 _worldInverse{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldScale{1.0f};
    std::uint64_t _worldVersion = 0;
};

// Rotation from Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);  // degrees in 0..360

}  // namespace Engine

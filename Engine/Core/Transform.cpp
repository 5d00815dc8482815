/*
 * Computes world poses from local ones on demand and caches them. Setters change only the local
 * values and call MarkWorldChanged, which flags the caches of the whole subtree; the getters then
 * refill a flagged cache from the parent's, recursing up to the root. World setters convert
 * through the parent's current pose before storing. Every change to the parent link or to a local
 * value therefore has to be followed by MarkWorldChanged, or stale poses are returned.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"

namespace Engine {

void Transform::DetachFromParent() {
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
        MarkWorldChanged();
    }
}

void Transform::MarkWorldChanged() {
    // Filling any cache here clears a flag on every ancestor too, so a fully stale object has
    // nothing below it left to mark.
    if (_stale == StaleAll) return;
    // Counts once per matrix that was read: two moves with no matrix read between them raise the
    // version by one, since nobody saw the state in the middle.
    if (!(_stale & StaleMatrix)) ++_worldVersion;
    _stale = StaleAll;
    for (Transform* child : _children) child->MarkWorldChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    bool wasActive = _gameObject ? _gameObject->activeInHierarchy() : false;
    // The world pose must be read before detaching, while the old parent still contributes to it.
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scale = lossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    // DetachFromParent marks nothing for a former root, whose caches would otherwise stay valid
    // under the new parent.
    MarkWorldChanged();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Divided per axis: a world scale of 6 under a parent scale of 2 becomes 3. The floor
        // avoids dividing by zero.
        _localScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
        MarkWorldChanged();
    }
    // Comes last, so the game object sees the finished hierarchy; wasActive carries the state from
    // before the move.
    if (_gameObject) _gameObject->OnParentChanged(wasActive);
}

Transform* Transform::Find(const std::string& childName) const {
    for (auto* child : _children) {
        if (child->gameObject()->name() == childName) return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    std::erase(list, this);
    // The limit is the list without this object, so the index is its final place: in A B C D,
    // moving A to 2 gives B C A D, and 3 or more puts it last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// A transform counts as a child of itself, so SetParent also refuses to make an object its own
// parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_stale & StaleMatrix) {
        // Read from right to left: scale first, then rotate, then translate; the parent's matrix
        // goes on the left and applies last.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _stale &= static_cast<std::uint8_t>(~StaleMatrix);
    }
    return _world;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (_stale & StaleInverse) {
        _worldInverse = glm::inverse(localToWorldMatrix());
        _stale &= static_cast<std::uint8_t>(~StaleInverse);
    }
    return _worldInverse;
}

glm::vec3 Transform::position() const {
    if (!_parent) return _localPosition;
    return _parent->TransformPoint(_localPosition);
}

glm::quat Transform::rotation() const {
    // Roots fill their caches too, so that a stale parent always has stale children.
    if (_stale & StaleRotation) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _stale &= static_cast<std::uint8_t>(~StaleRotation);
    }
    return _worldRotation;
}

glm::vec3 Transform::lossyScale() const {
    if (_stale & StaleScale) {
        // A plain product per axis. It leaves rotation out, so it is not exact when a rotated
        // child sits under a non-uniformly scaled parent.
        _worldScale = _parent ? _parent->lossyScale() * _localScale : _localScale;
        _stale &= static_cast<std::uint8_t>(~StaleScale);
    }
    return _worldScale;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    MarkWorldChanged();
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    // World rotation is parent * local, so the parent's inverse on the left gives back the local
    // part.
    _localRotation = _parent ? glm::inverse(_parent->rotation()) * worldRotation : worldRotation;
    MarkWorldChanged();
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(_localRotation * EulerToQuat(eulerDegrees)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, and the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    // Left-handed look rotation: +Z looks along dir.
    glm::vec3 right = glm::cross(worldUp, dir);
    // Looking along worldUp makes the cross product vanish. With the default up and a target
    // straight above, right becomes +X and up becomes -Z.
    if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(dir, right);
    glm::mat3 basis(right, up, dir);
    SetRotation(glm::quat_cast(basis));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of EulerToQuat (y * x * z order).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes column first, so this is row 1 of column 2, which holds -sin(x) for the y * x *
    // z order.
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = +90 or -90 degrees, y and z turn about the same axis and cannot be told apart,
        // so z is fixed at 0 and y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        // fmod keeps the sign, so -90 is shifted to 270.
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    }
    return deg;
}

}  // namespace Engine

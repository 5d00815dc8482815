// Transform hierarchy: world and local poses, Euler angles, the kept world pose.
#include <cmath>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

using namespace Engine;

namespace {

TEST(TransformTest, WorldAndLocalPosesCompose) {
    Runtime rt(1.0 / 60.0);
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    // One unit along the parent's +Z, which the 90 degree yaw turns to world +X: 10 + 1 = 11.
    child->transform().SetLocalPosition({0, 0, 1});
    glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5f) << "positive yaw turns +Z towards +X";
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    // Without a second argument the world pose is kept, so x must still be 11 although the local
    // position has to change.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-5f);
    glm::vec3 e = parent->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
}

TEST(TransformTest, EulerRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 0}, {10, 200, 30}, {80, 10, 5}, {350, 90, 0}};
    for (auto c : cases) {
        // Different angles can describe the same rotation, so the result is turned back into a
        // quaternion and not compared angle by angle.
        glm::vec3 back = QuatToEuler(EulerToQuat(c));
        glm::quat a = EulerToQuat(c), b = EulerToQuat(back);
        // q and -q are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << c.x << "," << c.y << "," << c.z;
    }
}

// The world pose walked from scratch, the way the transform computed it before it kept
// its results: the kept values must be these, bit for bit.
glm::mat4 FreshMatrix(const Transform& t) {
    // Scale applies first, then rotation, then translation. Float products depend on their
    // grouping, so a different order of multiplication could break the exact comparison.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                      glm::scale(glm::mat4(1.0f), t.localScale());
    return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}
glm::quat FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
// A plain product per axis up the chain; it takes no account of rotations in between.
glm::vec3 FreshScale(const Transform& t) { return t.parent() ? FreshScale(*t.parent()) * t.localScale() : t.localScale(); }
// Applies the parent's matrix to the local position and never builds this object's own matrix. A
// root returns its local position untouched.
glm::vec3 FreshPosition(const Transform& t) {
    return t.parent() ? glm::vec3(FreshMatrix(*t.parent()) * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition();
}

// Uses exact equality on purpose: a tolerance could hide a kept value that is slightly out of
// date.
void ExpectFresh(const Transform& t) {
    SCOPED_TRACE(t.gameObject()->name());
    EXPECT_TRUE(t.localToWorldMatrix() == FreshMatrix(t));
    EXPECT_TRUE(t.worldToLocalMatrix() == glm::inverse(FreshMatrix(t)));
    EXPECT_TRUE(t.rotation() == FreshRotation(t));
    EXPECT_TRUE(t.lossyScale() == FreshScale(t));
    EXPECT_TRUE(t.position() == FreshPosition(t));
    // An arbitrary point with no zero component, so each axis of the matrix takes part.
    const glm::vec3 p(0.3f, -2.0f, 7.5f);
    EXPECT_TRUE(t.TransformPoint(p) == glm::vec3(FreshMatrix(t) * glm::vec4(p, 1.0f)));
    EXPECT_TRUE(t.InverseTransformPoint(p) == glm::vec3(glm::inverse(FreshMatrix(t)) * glm::vec4(p, 1.0f)));
}

// The results are dropped; the calls are there to fill the kept values, so that a later change has
// something to make stale.
void ReadAll(const Transform& t) {
    (void)t.localToWorldMatrix();
    (void)t.worldToLocalMatrix();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.position();
}

TEST(TransformTest, KeptWorldPoseEqualsAFreshWalkAfterEveryKindOfChange) {
    // Pointers into one row's hierarchy. A case that destroys objects has to take their pointers
    // out of links, because each one left is checked afterwards.
    struct Chain {
        std::vector<GameObject*> links;  // root first, six deep
        GameObject* branch;              // a second child of links[1]
        GameObject* other;               // another root
        Transform& at(int i) { return links[static_cast<std::size_t>(i)]->transform(); }
    };
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    // Destroying links[3] takes the links below it along, so that row cuts the list to three. The
    // sibling order row moves links[2] behind branch and changes no pose, so the kept values must
    // simply still be right.
    const std::vector<Case> cases = {
        {"root moved", [](Chain& c) { c.at(0).SetLocalPosition({4, -1, 9}); }},
        {"middle turned", [](Chain& c) { c.at(2).SetLocalRotation(EulerToQuat({10, 70, -5})); }},
        {"middle scaled", [](Chain& c) { c.at(3).SetLocalScale({2, 0.5f, 3}); }},
        {"leaf placed in the world", [](Chain& c) { c.at(5).SetPosition({-8, 2, 1}); }},
        {"middle turned in the world", [](Chain& c) { c.at(2).SetRotation(EulerToQuat({0, 45, 0})); }},
        {"Euler angles", [](Chain& c) {
             c.at(1).SetEulerAngles({20, 0, 0});
             c.at(4).SetLocalEulerAngles({0, 0, 33});
         }},
        {"rotated", [](Chain& c) { c.at(1).Rotate({0, 15, 0}); }},
        {"translated", [](Chain& c) { c.at(3).Translate({1, 1, 1}); }},
        {"look at", [](Chain& c) { c.at(2).LookAt({30, 5, -4}); }},
        {"reparented keeping the world pose", [](Chain& c) { c.at(2).SetParent(&c.other->transform(), true); }},
        {"reparented keeping the local pose", [](Chain& c) { c.at(2).SetParent(&c.other->transform(), false); }},
        {"made a root", [](Chain& c) { c.at(3).SetParent(nullptr); }},
        {"root put under another", [](Chain& c) { c.at(0).SetParent(&c.other->transform(), false); }},
        {"new parent moved afterwards", [](Chain& c) {
             // Reading the leaf after the move fills its pose under the new parent. Moving that
             // parent must then reach it through the new link.
             c.at(4).SetParent(&c.other->transform());
             (void)c.at(5).position();
             c.other->transform().SetLocalPosition({0, 50, 0});
         }},
        {"changed twice without a read", [](Chain& c) {
             c.at(0).SetLocalPosition({1, 2, 3});
             // The second change meets poses that are already out of date, and the scale after it
             // sits lower in the same chain. None of the three may be lost.
             c.at(0).SetLocalPosition({-3, 0, 6});
             c.at(1).SetLocalScale({1.5f, 1.5f, 1.5f});
         }},
        {"sibling order", [](Chain& c) { c.at(2).SetSiblingIndex(1); }},
        {"a middle link destroyed", [](Chain& c) { DestroyImmediate(c.links[3]); c.links.resize(3); }},
    };
    // Two ways to have read the pose before the change: everything, or only the leaf's
    // position (which fills its parent's matrix but not its own).
    for (bool readEverything : {true, false}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (readEverything ? ", all read" : ", leaf read"));
            // A new runtime per row gives every change an untouched hierarchy.
            Runtime rt(1.0 / 60.0);
            Chain c;
            Transform* parent = nullptr;
            for (int i = 0; i < 6; ++i) {
                auto* go = GameObject::Create("link" + std::to_string(i), parent);
                // Position, rotation and uneven scale differ from link to link; link 5 gets {6,
                // 0.5, -1.25} and a z scale of 1.5. A skipped or swapped link therefore changes
                // the result.
                go->transform().SetLocalPosition({1.0f + static_cast<float>(i), 0.5f, -0.25f * static_cast<float>(i)});
                go->transform().SetLocalRotation(EulerToQuat({7.0f * static_cast<float>(i), 31.0f, 3.0f}));
                go->transform().SetLocalScale({1.1f, 0.9f, 1.0f + 0.1f * static_cast<float>(i)});
                c.links.push_back(go);
                parent = &go->transform();
            }
            // Hangs beside links[2], so a change to link 0 or 1 must reach it and a change further
            // down must not.
            c.branch = GameObject::Create("branch", &c.at(1));
            c.branch->transform().SetLocalPosition({0, 3, 0});
            c.other = GameObject::Create("other");
            c.other->transform().SetPosition({-5, 2, 11});
            c.other->transform().SetEulerAngles({0, 120, 10});
            if (readEverything) {
                for (auto* go : c.links) ReadAll(go->transform());
                ReadAll(c.branch->transform());
                ReadAll(c.other->transform());
            } else {
                (void)c.at(5).position();
            }
            k.change(c);
            // Checks the links above the change as well as those below it.
            for (auto* go : c.links) ExpectFresh(go->transform());
            ExpectFresh(c.branch->transform());
            ExpectFresh(c.other->transform());
        }
    }
}

TEST(TransformTest, WorldVersionMovesOnWithEveryChangeAboveAndStaysOtherwise) {
    Runtime rt(1.0 / 60.0);
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* other = GameObject::Create("other");
    (void)child->transform().localToWorldMatrix();
    (void)other->transform().localToWorldMatrix();
    // Taken after the matrices have been read, so the first fill of the kept values cannot be
    // mistaken for a change.
    const auto before = child->transform().worldVersion();
    const auto otherBefore = other->transform().worldVersion();
    (void)child->transform().position();
    EXPECT_EQ(child->transform().worldVersion(), before) << "reading changes nothing";
    root->transform().SetLocalPosition({1, 0, 0});
    // The child was not read after the move, so its version has to move on without waiting for the
    // pose to be worked out again.
    EXPECT_NE(child->transform().worldVersion(), before) << "a parent's move reaches its children";
    // A root of its own must not be touched by changes in another hierarchy.
    EXPECT_EQ(other->transform().worldVersion(), otherBefore);
}

}  // namespace

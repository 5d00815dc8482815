// Transform hierarchy: world and local poses, Euler angles.
#include <cmath>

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
    child->transform().SetLocalPosition({0, 0, 1});
    glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5f) << "positive yaw turns +Z towards +X";
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-5f);
    glm::vec3 e = parent->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
}

TEST(TransformTest, EulerRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 0}, {10, 200, 30}, {80, 10, 5}, {350, 90, 0}};
    for (auto c : cases) {
        glm::vec3 back = QuatToEuler(EulerToQuat(c));
        glm::quat a = EulerToQuat(c), b = EulerToQuat(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << c.x << "," << c.y << "," << c.z;
    }
}

}  // namespace

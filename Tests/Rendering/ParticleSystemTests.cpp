/*
 * Plays bursts of mesh particles under the null renderer and reads back both the simulation and
 * the frame's draw counts. MakeSystem sets up a component but leaves it without meshes and not
 * playing, so a test sets its meshes, calls Play and then steps time with Frames, which also
 * renders through the fixture's subscription.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/ParticleSystem.h"
#include "Rendering/RenderTestSupport.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public TestSupport::RenderFixture {
protected:
    ParticleSystem* MakeSystem(int burst) {
        auto* go = GameObject::Create("shatter");
        go->transform().SetPosition({0, 0, 6});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->settings().burstCount = burst;
        ps->settings().startLifetime = {0.5f, 0.5f};
        ps->SetMaterial(lit);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstFallsAndDiesAfterItsLifetime) {
    AddCamera();
    auto* ps = MakeSystem(8);
    ps->SetMeshes({cube});
    ps->Play();
    ASSERT_EQ(ps->particleCount(), 8);
    float startVy = ps->particles()[0].velocity.y;
    Frames(10);
    // Ten steps of 1/60 s at 9.81 take about 1.635 off the starting vertical speed.
    EXPECT_NEAR(ps->particles()[0].velocity.y, startVy - 9.81f * 10 / 60.0f, 1e-3f) << "gravity pulls them down";
    EXPECT_TRUE(renderer->Drew(cube.get()));
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1) << "one instanced draw for the burst";
    EXPECT_EQ(renderer->lastFrame().instances, 8);
    // Forty frames in all come to about 0.67 s, past the 0.5 s lives but inside the one-second
    // play. The thirty after them reach about 1.17 s.
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0) << "half-second lives are over";
    EXPECT_TRUE(ps->isPlaying()) << "the one-second play is not";
    Frames(30);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, EachParticleDrawsOneOfTheMeshesAndCapIsKept) {
    AddCamera();
    auto* ps = MakeSystem(200);
    ps->settings().maxParticles = 50;
    auto other = std::make_shared<Mesh>("piece");
    Primitives::Box(*other, glm::vec3(0), glm::vec3(1));
    ps->SetMeshes({cube, other});
    ps->SetRandomSeed(7);
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 50);
    Frames(1);
    // One draw per mesh, with the 50 particles split between the two.
    EXPECT_EQ(renderer->lastFrame().drawCalls, 2);
    EXPECT_EQ(renderer->lastFrame().instances, 50);
    // Rewriting a particle mesh's UVs is picked up by the next frame's upload.
    std::vector<glm::vec2> uv(other->vertices().size(), glm::vec2(0.5f));
    other->SetUVs(uv);
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().meshUploads, 1);
}

}  // namespace

// A runtime with a small grid of solid cells, for physics tests on tiny scenes.
#pragma once

#include <set>
#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/ISolidCellSource.h"
#include "Engine/Physics/Physics.h"
#include "Support/RuntimeFixture.h"

namespace TestSupport {

// A sparse world: a cell not in the set is empty. Cell (2, 0, 0) fills the space from x = 2 to x =
// 3, so its coordinates are its low corner.
class CellSet : public Engine::ISolidCellSource {
public:
    bool IsSolidCell(const glm::ivec3& c) const override { return _cells.count({c.x, c.y, c.z}) != 0; }
    // Every cell from lo to hi, both included.
    void Fill(const glm::ivec3& lo, const glm::ivec3& hi, bool solid = true) {
        // If lo exceeds hi on an axis, nothing changes. Filling a cell twice is harmless, and
        // solid = false digs holes into an earlier fill.
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z) {
                    if (solid) _cells.insert({x, y, z});
                    else _cells.erase({x, y, z});
                }
    }

private:
    std::set<std::tuple<int, int, int>> _cells;
};

class PhysicsFixture : public RuntimeFixture {
protected:
    static constexpr int Ground = 8;
    static constexpr int Attackable = 9;
    static constexpr int Player = 10;

    void SetUp() override {
        RuntimeFixture::SetUp();
        // The world gets a pointer, so tests can refill or clear cells later without registering
        // again.
        Engine::PhysicsWorld::Current().AddCellSource(&cells, Ground);
    }
    void TearDown() override {
        // Taken out before the base tears down and before cells is destroyed, so no pointer to it
        // is left behind.
        Engine::PhysicsWorld::Current().RemoveCellSource(&cells);
        RuntimeFixture::TearDown();
    }

    Engine::BoxCollider* Box(const glm::vec3& lo, const glm::vec3& hi, int layer = 0, bool trigger = false) {
        auto* go = Engine::GameObject::Create("Box");
        go->SetLayer(layer);
        // Callers give corners, the collider wants centre and size: corners at x = 1 and x = 4
        // give centre 2.5 and size 3.
        go->transform().SetPosition(0.5f * (lo + hi));
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(hi - lo);
        box->SetTrigger(trigger);
        return box;
    }

    // The player's capsule: feet at the object's origin.
    Engine::CharacterController* Character(const glm::vec3& feet) {
        auto* go = Engine::GameObject::Create("Character");
        go->SetLayer(Player);
        go->transform().SetPosition(feet);
        auto* cc = go->AddComponent<Engine::CharacterController>();
        cc->SetHeight(1.8f);
        cc->SetRadius(0.3f);
        // Half the height, which puts the capsule's bottom at the origin. Change both together,
        // and the tests' expected numbers with them.
        cc->SetCenter({0.0f, 0.9f, 0.0f});
        cc->SetStepOffset(0.3f);
        cc->SetSlopeLimit(45.0f);
        cc->SetSkinWidth(0.02f);
        return cc;
    }

    // Moves once per frame, the way a mover component does.
    void MoveFrames(Engine::CharacterController* cc, const glm::vec3& perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step comes first so that each Move belongs to a frame of its own.
            runtime->Step();
            cc->Move(perFrame);
        }
    }

    CellSet cells;
};

}  // namespace TestSupport

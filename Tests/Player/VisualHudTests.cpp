// The play screen's aim feedback against a stand-in avatar whose aim the test sets:
// the dig and attack fills follow their values, the dot grows on a block or thing.
#include <gtest/gtest.h>

#include "App/GameScreens.h"
#include "Scripts/Game/UI/GameplayScreen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Player/PlayerFixture.h"
#include "Scripts/Player/AttackProgressIndicatorUI.h"
#include "Scripts/Player/DigProgressIndicatorUI.h"

namespace {

// Hit returns a plain field, so a test sets the aim by writing to it and no search along the view
// takes part.
class AimedDude : public TestSupport::StandInDude {
public:
    Tolvarin::Core::Players::PlayerInteractHit Hit() const override { return hit; }
    Tolvarin::Core::Players::PlayerInteractHit hit;
};

// An occupant that is neither a block nor interactable, to show that the dot needs an item and not
// a certain kind of one.
class NoBlock : public Tolvarin::Core::Worlds::IHittableItem {
public:
    int ItemId() const override { return 1; }
    int TotalHealth() const override { return 1; }
    bool IsDestroyed() const override { return false; }
    void Hit(Tolvarin::Core::Players::IDudePlayer*, int, float) override {}
    void ResetHealth() override {}
    std::vector<glm::ivec3> GetGridPositions() const override { return {}; }
    bool IsBlock(Tolvarin::Core::Worlds::BlockModel*& block) override {
        block = nullptr;
        return false;
    }
    bool IsInteractable(Tolvarin::Core::IInteractable*& interactable) override {
        interactable = nullptr;
        return false;
    }
};

class VisualHudTest : public TestSupport::RuntimeFixture {};

// One screen and one dude serve all the rows, so a row also checks that values fall back: the dig
// fill from 0.4 to 0, the dot from 1.5 to 1.
TEST_F(VisualHudTest, FillsFollowTheAimAndTheDotGrowsOnlyOnAnOccupant) {
    auto* dude = Engine::GameObject::Create("Player")->AddComponent<AimedDude>();
    Tolvarin::Game::UI::GameplayScreen* hud = Tolvarin::App::CreateGameplayScreen(dude);
    // A missing part ends the test here, before the loop reads through these pointers.
    ASSERT_TRUE(hud && hud->_aimDot && hud->_digProgressIndicator && hud->_attackProgressIndicator);
    NoBlock thing;
    // The last two rows split the dot's condition: an item with a failed aim, and an aim that
    // succeeds with no item, both leave it at 1.
    const struct {
        const char* what;
        bool success;
        Tolvarin::Core::Worlds::IHittableItem* item;
        float dig, attack, dotScale;
    } cases[] = {
        {"nothing in reach", false, nullptr, 0.0f, 0.0f, 1.0f},
        {"digging an occupant", true, &thing, 0.4f, 0.0f, 1.5f},
        {"attacking, the aim failed", false, &thing, 0.0f, 0.7f, 1.0f},
        {"the ground below the world floor", true, nullptr, 0.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        dude->hit.Success = c.success;
        dude->hit.HitItem = c.item;
        dude->hit.DigProgress = c.dig;
        dude->hit.AttackProgress = c.attack;
        // The screen takes up the new values during a frame, so the checks come after it.
        Frames(1);
        EXPECT_FLOAT_EQ(hud->_digProgressIndicator->_visual->fillAmount(), c.dig) << c.what;
        EXPECT_FLOAT_EQ(hud->_attackProgressIndicator->_visual->fillAmount(), c.attack) << c.what;
        EXPECT_EQ(hud->_aimDot->transform().localScale(), glm::vec3(c.dotScale)) << c.what;
    }
}

}  // namespace

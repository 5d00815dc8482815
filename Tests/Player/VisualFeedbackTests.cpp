// Scene 2 played headless: the aim and dig feedback the player sees while digging
// the block underfoot, from the highlight and cracks to the shatter and the HUD.
#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/CreativeSceneFixture.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Worlds/Visuals/BlockCrack.h"
#include "Scripts/Core/Worlds/Visuals/BlockDamager.h"
#include "Scripts/Core/Worlds/Visuals/BlockHighlight.h"
#include "Scripts/Player/DigProgressIndicatorUI.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/PlayerInteractController.h"

namespace {

class VisualFeedbackTest : public TestSupport::CreativeSceneFixture {
protected:
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        BootCreativeWorld(60);  // land
        ASSERT_NE(dude, nullptr);
        interact = dude->GetComponent<Tolvarin::Player::PlayerInteractController>();
        ASSERT_NE(interact, nullptr);
    }
    // Turns the view down until the aim rests on the cell under the feet.
    bool LookAtTheGround() {
        for (int i = 0; i < 30; ++i) {
            const auto hit = dude->Hit();
            if (hit.Success && hit.HitItem && hit.DigPosition.y < dude->Position().y) return true;
            MouseMove(0, -100);
            Frames(1);
        }
        return false;
    }
    Engine::RectTransform* AimDot() {
        Engine::GameObject* go = runtime->Find("AimDot");
        return go ? go->GetComponent<Engine::RectTransform>() : nullptr;
    }

    Tolvarin::Player::PlayerInteractController* interact = nullptr;
};

TEST_F(VisualFeedbackTest, DiggingShowsTheHighlightCracksAndShatterAndTheHud) {
    using namespace Tolvarin::Core::Worlds;
    BlockHighlight* highlight = interact->highlighter();
    BlockDamager* damager = interact->blockDamager();
    ASSERT_NE(highlight, nullptr);
    ASSERT_NE(damager, nullptr);
    auto* digFill = runtime->FindObjectOfType<Tolvarin::Player::DigProgressIndicatorUI>();
    ASSERT_NE(digFill, nullptr);
    ASSERT_NE(AimDot(), nullptr);

    MouseMove(0, 300);  // up at the sky: nothing in reach
    Frames(2);
    ASSERT_FALSE(dude->Hit().Success);
    EXPECT_FALSE(highlight->IsShown());
    EXPECT_EQ(AimDot()->transform().localScale(), glm::vec3(1.0f));

    ASSERT_TRUE(LookAtTheGround());
    Frames(1);
    const glm::ivec3 cell = dude->Hit().DigPosition;
    EXPECT_TRUE(highlight->IsShown());
    EXPECT_EQ(highlight->transform().position(), glm::vec3(cell));
    EXPECT_EQ(AimDot()->transform().localScale(), glm::vec3(1.5f)) << "the dot grows on an aim target";

    KeyDown("f");
    for (int i = 0; i < 60 && !damager->_crack->IsShown(); ++i) Frames(1);  // the hold, then the first hit
    Frames(15);  // about half way to the break
    EXPECT_TRUE(damager->_crack->IsShown());
    EXPECT_EQ(damager->_crack->transform().position(), glm::vec3(cell));
    const float midDig = dude->Hit().DigProgress;
    EXPECT_GT(midDig, 0.0f);
    EXPECT_LT(midDig, 1.0f);
    EXPECT_FLOAT_EQ(digFill->GetComponent<Engine::Image>()->fillAmount(), midDig);

    // Letting go restores the block and clears its cracks.
    KeyUp("f");
    Frames(2);
    EXPECT_FALSE(damager->_crack->IsShown());
    EXPECT_FLOAT_EQ(digFill->GetComponent<Engine::Image>()->fillAmount(), 0.0f);

    KeyDown("f");
    bool shattered = false;
    for (int i = 0; i < 300 && !shattered; ++i) {
        Frames(1);
        shattered = damager->_shutterParticles->isPlaying();
    }
    KeyUp("f");
    EXPECT_TRUE(shattered) << "the broken block bursts into pieces";
    EXPECT_FALSE(damager->_crack->IsShown());
    EXPECT_EQ(damager->_shutterParticles->transform().position(), glm::vec3(cell) + glm::vec3(0.5f));
    IHittableItem* gone = nullptr;
    EXPECT_FALSE(dude->TryGetBlockInPosition(cell, gone));
}

}  // namespace

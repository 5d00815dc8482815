// Scene 2 played with the on-screen controls: the touch set appears only for touch
// play, the stick walks the way it is pushed, the look zone and the hand button turn
// the view, and the real executable does the same from an input script with --touch.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Game/CreativeSceneFixture.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"
#include "Scripts/Game/Inputs/GameInputUtil.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Inputs/GameDudeInput.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/Inputs/InputUI.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualTouchZone.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

using Engine::InputEventType;

float Yaw(const nlohmann::json& player) { return player["yaw"].get<float>(); }
// b - a in degrees, the short way round.
float Turn(float a, float b) { return std::remainder(b - a, 360.0f); }
glm::vec2 Ground(const nlohmann::json& player) {
    return {player["position"][0].get<float>(), player["position"][2].get<float>()};
}
// The ground direction a yaw faces (0 is +Z, 90 is +X).
glm::vec2 Facing(float yawDegrees) {
    float r = glm::radians(yawDegrees);
    return {std::sin(r), std::cos(r)};
}

// Scene 2 booted through the menu, with touch play forced or not.
class TouchPlayTest : public TestSupport::CreativeSceneFixture {
protected:
    void Boot(bool touch) {
        Engine::Screen::SetSize(1280, 720);
        Tolvarin::Game::GameInputUtil::SetForceTouch(touch);
        BootCreativeWorld(120);  // the player lands
    }
    void TearDown() override {
        Tolvarin::Game::GameInputUtil::SetForceTouch(false);
        InputFixture::TearDown();
    }
    static void Touch(InputEventType type, int id, glm::vec2 p) {
        Engine::InputEvent e;
        e.type = type;
        e.id = id;
        e.x = p.x;
        e.y = p.y;
        Engine::RawInput::Get().Apply(e);
    }
    // Where a control of the touch set sits on the screen now.
    glm::vec2 CentreOf(const std::string& name) {
        Engine::UISystem::UpdateLayout();
        Engine::GameObject* go = runtime->Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? Engine::RectOf(go)->screenRect().center() : glm::vec2(0.0f);
    }
    static nlohmann::json Player() { return Engine::StateReport::Collect()["player"]; }
    Tolvarin::Player::Inputs::InputUI* TouchSet() {
        return runtime->FindObjectOfType<Tolvarin::Player::Inputs::InputUI>(true);
    }
};

TEST_F(TouchPlayTest, KeyboardPlayHidesTheTouchSet) {
    Boot(false);
    auto* set = TouchSet();
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->gameObject()->activeInHierarchy());
    auto* screen = runtime->FindObjectOfType<Tolvarin::Game::GameInputScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->InputUI(), nullptr) << "no keyboard set yet";
}

TEST_F(TouchPlayTest, StickWalksTheWayItIsPushedAndDragsTurnTheView) {
    Boot(true);
    auto* set = TouchSet();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->gameObject()->activeInHierarchy());
    ASSERT_TRUE(set->_canvas->IsOpen()) << "shown while the player has the input";
    const nlohmann::json start = Player();
    const float yaw = Yaw(start);

    // Pushed to the right: the player walks to its right, and stops on release.
    const glm::vec2 stick = CentreOf("Joystick");
    Touch(InputEventType::TouchDown, 1, stick);
    Touch(InputEventType::TouchMove, 1, stick + glm::vec2(150.0f, 0.0f));
    Frames(60);
    Touch(InputEventType::TouchUp, 1, stick + glm::vec2(150.0f, 0.0f));
    Frames(30);
    const glm::vec2 walked = Ground(Player()) - Ground(start);
    EXPECT_GT(glm::length(walked), 1.0f);
    EXPECT_GT(glm::dot(glm::normalize(walked), Facing(yaw + 90.0f)), 0.95f) << walked.x << ", " << walked.y;
    EXPECT_NEAR(Turn(yaw, Yaw(Player())), 0.0f, 0.01f) << "walking does not turn";
    const glm::vec2 stopped = Ground(Player());
    Frames(10);
    EXPECT_LT(glm::length(Ground(Player()) - stopped), 1e-3f);

    // A drag on open ground turns by the finger's movement times the zone's scale.
    const float scale = set->_lookTouchzone->_deltaScale;
    const glm::vec2 open(640.0f, 450.0f);
    Touch(InputEventType::TouchDown, 2, open);
    Frames(1);
    Touch(InputEventType::TouchMove, 2, open + glm::vec2(60.0f, 20.0f));
    Frames(1);
    Touch(InputEventType::TouchUp, 2, open + glm::vec2(60.0f, 20.0f));
    Frames(2);
    const nlohmann::json turned = Player();
    EXPECT_NEAR(Turn(yaw, Yaw(turned)), 60.0f * scale, 0.05f);
    EXPECT_NEAR(turned["pitch"].get<float>(), start["pitch"].get<float>() + 20.0f * scale, 0.05f);

    // The hand button digs while held, and dragging it looks around too.
    auto* router = runtime->FindObjectOfType<Tolvarin::Game::GameStateSystem>();
    ASSERT_NE(router, nullptr);
    const glm::vec2 hand = CentreOf("Hand");
    Touch(InputEventType::TouchDown, 3, hand);
    Frames(30);
    EXPECT_TRUE(router->DudeInput()->IsHandHold());
    Touch(InputEventType::TouchMove, 3, hand + glm::vec2(-40.0f, 0.0f));
    Frames(2);
    EXPECT_NEAR(Turn(Yaw(turned), Yaw(Player())), -40.0f * scale, 0.05f);
    Touch(InputEventType::TouchUp, 3, hand + glm::vec2(-40.0f, 0.0f));
    Frames(2);
    EXPECT_FALSE(router->DudeInput()->IsHandHold());
    EXPECT_EQ(Engine::InputSystem::Get().ReadControl("<Keyboard>/f"), 0.0f);
}

TEST_F(TouchPlayTest, ThePauseButtonPausesAndTheSetHidesUntilPlayGoesOn) {
    Boot(true);
    auto* set = TouchSet();
    auto* router = runtime->FindObjectOfType<Tolvarin::Game::GameStateSystem>();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(router, nullptr);
    const glm::vec2 pause = CentreOf("Pause");
    Touch(InputEventType::TouchDown, 1, pause);
    Frames(2);  // the button's write reaches the actions in the next frame's update
    EXPECT_EQ(router->State(), Tolvarin::Game::GameState::Pause);
    EXPECT_FALSE(set->_canvas->IsOpen());
    // The finger lifts over the hidden set: the button still lets go of its control.
    Touch(InputEventType::TouchUp, 1, pause);
    Frames(2);
    EXPECT_EQ(Engine::InputSystem::Get().ReadControl("<Gamepad>/start"), 0.0f);
    router->CloseUI();
    Frames(1);
    EXPECT_TRUE(set->_canvas->IsOpen());
    router->OpenUI();
    Frames(1);
    EXPECT_FALSE(set->_canvas->IsOpen()) << "a screen open in play hides it too";
}

// The executable: an input script of touches, replayed headless in scene 2 with --touch.
TEST(TouchPlayExecutableTest, ScriptedTouchesWalkAndTurnThePlayerInScene2) {
    TestSupport::TempDir dir;
    auto run = [&](const std::string& name, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--headless",  "--touch", "--scene", "2", "--data-dir", (dir / name).string(),
                                         "--state-out", (dir / (name + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = TestSupport::RunGame(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")))["player"];
    };
    // Where and how the player stands once landed, before any touch.
    const nlohmann::json landed = run("landed", {"--frames", "120"});
    ASSERT_TRUE(landed.is_object());

    // 1280 x 720: the stick's centre is at (200, 200); the middle of the screen is open ground.
    const std::string script =
        "2.0  touch down 1 200 200\n"
        "2.05 touch move 1 200 330   # pushed up: forward\n"
        "3.0  touch up 1 200 330\n"
        "3.5  touch down 2 640 450\n"
        "3.55 touch move 2 700 450   # dragged right: turn right\n"
        "3.6  touch move 2 760 450\n"
        "3.7  touch up 2 760 450\n"
        "4.0  quit\n";
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "touch.txt", script));
    const nlohmann::json played = run("played", {"--input-script", (dir / "touch.txt").string()});
    ASSERT_TRUE(played.is_object());

    const glm::vec2 walked = Ground(played) - Ground(landed);
    EXPECT_GT(glm::length(walked), 1.0f);
    EXPECT_GT(glm::dot(glm::normalize(walked), Facing(Yaw(landed))), 0.95f) << walked.x << ", " << walked.y;
    const float turned = Turn(Yaw(landed), Yaw(played));
    EXPECT_GT(turned, 5.0f) << "a drag to the right turns right";
    EXPECT_LT(turned, 180.0f);
}

TEST_F(TouchPlayTest, TheFlyButtonSwitchesToTheFlyPanelAndAscendRises) {
    Boot(true);
    auto* set = TouchSet();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->_flySchemeButtonsPanel, nullptr);
    EXPECT_FALSE(set->_flySchemeButtonsPanel->activeSelf());
    const float ground = Player()["position"][1].get<float>();

    const glm::vec2 toggle = CentreOf("FlyToggle");
    Touch(InputEventType::TouchDown, 1, toggle);
    Frames(2);
    Touch(InputEventType::TouchUp, 1, toggle);
    Frames(2);
    EXPECT_EQ(Player()["flying"], true);
    EXPECT_TRUE(set->_flySchemeButtonsPanel->activeSelf()) << "ascend and descend replace jump";
    EXPECT_FALSE(set->_walkSchemeButtonsPanel->activeSelf());

    const glm::vec2 ascend = CentreOf("Ascend");
    Touch(InputEventType::TouchDown, 2, ascend);
    Frames(60);
    Touch(InputEventType::TouchUp, 2, ascend);
    Frames(2);
    EXPECT_GT(Player()["position"][1].get<float>(), ground + 4.0f);
    EXPECT_EQ(Player()["motion"], "fly");
}

}  // namespace

/*
 * Checks that a key hint shows the bound key during keyboard play, hides its content for touch
 * play or without an action, and reports an action that has no binding. The first test drives a
 * hint component through a device change, the second calls the text lookup directly.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"
#include "Game/InputsTestSupport.h"
#include "Scripts/Game/Inputs/KeyHintUI.h"

using namespace Tolvarin;

namespace {

class KeyHintTest : public TestSupport::WorldInputFixture {};

TEST_F(KeyHintTest, ShowsTheKeyForKeyboardPlayOnly) {
    auto* content = Engine::GameObject::Create("HintContent");
    auto* hint = Engine::GameObject::Create("Hint")->AddComponent<Game::KeyHintUI>();
    hint->_content = content;
    hint->_inputAction = &router->Actions()->Dude().Hand();
    Frames(1);
    EXPECT_EQ(hint->HintText(), "F");
    EXPECT_TRUE(content->activeSelf());

    platform.keyboard = false;
    Send(Engine::InputEventType::PadAdded, "Test Pad");
    // The hint is not refreshed by hand here: the device event and one frame have to be enough.
    Frames(1);
    EXPECT_EQ(hint->HintText(), "");
    EXPECT_FALSE(content->activeSelf()) << "touch play shows no key hints";

    hint->_inputAction = nullptr;
    platform.keyboard = true;
    // Swapping the action sends no device event, so the hint is refreshed directly.
    hint->Refresh();
    EXPECT_FALSE(content->activeSelf()) << "no action: no hint";
}

TEST_F(KeyHintTest, AnActionWithoutBindingsGivesNoTextAndAWarning) {
    std::string error;
    auto asset = Engine::InputActionAsset::TryParse(R"({"name":"T","maps":[{"name":"M","actions":[{"name":"Lonely","type":"Button"}]}]})",
                                                    "t.json", error);
    ASSERT_TRUE(asset) << error;
    Engine::LogCapture log;
    // Starts with old text to prove that a failed lookup empties it, so a stale key is not left on
    // screen.
    std::string text = "old";
    EXPECT_FALSE(Game::KeyHintUI::TryGetHintText(*asset->FindAction("Lonely"), Core::GameInputType::Keyboard, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to get input tooltip text for Lonely. Wrong Binding Index"));
}

}  // namespace

// The HUD's pieces on their own: the bars' widths and percent labels (a total of 0
// reads as empty), the status line's 3 s and the island name's fade it stops, the
// first-run hints once per installation and their skip, and the info message.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/ControlHintsUI.h"
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"
#include "Scripts/Game/UI/GameStatusUI.h"
#include "Scripts/Game/UI/InfoMessageUI.h"
#include "Scripts/Game/UI/Player/StaminaBar.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Game::UI;

// No scene is loaded here. Each test builds the objects a widget needs, sets its fields by hand,
// then drives it by direct calls or hub events and counts frames, 60 to a second.
class HudTest : public TestSupport::RuntimeFixture {
protected:
    // The canvas is made on first use and then shared by everything the test creates, so asking
    // for the root again does not add a second one.
    Engine::RectTransform* Root() {
        if (!canvas) canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        return canvas->rectTransform();
    }
    Engine::Text* Label(const char* name) {
        auto* label = Engine::CreateUIObject(name, Root())->gameObject()->AddComponent<Engine::Text>();
        return label;
    }
    Engine::Canvas* canvas = nullptr;
};

TEST_F(HudTest, BarsAreAsWideAsTheirPointsAndLabelTheShare) {
    // The fill's width is points / total * 400 and the label is the same share in percent: 37.5 of
    // 100 gives 150 and 37.50%. A total of zero or less gives 0 for both.
    const struct {
        float total, points;
        float fillWidth;
        const char* label;
    } cases[] = {
        {100.0f, 37.5f, 150.0f, "37.50%"},
        {100.0f, 100.0f, 400.0f, "100.00%"},
        {80.0f, 20.0f, 100.0f, "25.00%"},
        {1.0f, 12345.0f, 4938000.0f, "1,234,500.00%"},  // above the total: wider than the bar, no clamping
        {0.0f, 5.0f, 0.0f, "0.00%"},                     // no total: an empty bar, not a division by zero
        {-10.0f, 5.0f, 0.0f, "0.00%"},
    };
    for (const auto& c : cases) {
        auto* back = Engine::CreateUIObject("Bar", Root());
        back->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 30.0f}, {0.0f, 0.0f});
        auto* fill = Engine::CreateUIObject("Fill", back);
        // Both horizontal anchors sit at the left edge, so the width is the fill's own 400 and not
        // a share of its parent's, while the height stretches with the bar. Init then has a plain
        // width to set.
        fill->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {400.0f, 0.0f}, {0.0f, 0.0f});
        auto* bar = back->gameObject()->AddComponent<Player::StaminaBar>();
        // The parts are wired before Init, which writes to the fill and the label.
        bar->_totalHealthBar = back;
        bar->_currentHealthBar = fill;
        bar->_percentLabel = Label("Percent");
        bar->Init(c.total, c.points);
        EXPECT_FLOAT_EQ(fill->rect().width, c.fillWidth) << c.total << " / " << c.points;
        EXPECT_EQ(bar->_percentLabel->text(), c.label) << c.total << " / " << c.points;
        // The background's width is checked just for positive totals; the rows without one promise
        // only an empty fill and a zero label.
        if (c.total > 0.0f) {
            EXPECT_FLOAT_EQ(back->rect().width, 400.0f) << "the background keeps its width";
        }
    }
}

TEST_F(HudTest, TheStatusLineShowsForThreeSecondsAndStopsTheIslandNameFade) {
    auto* events = Tolvarin::Game::GameHub::FindEvents();
    ASSERT_NE(events, nullptr);
    Engine::Text* line = Label("Status");
    Engine::Text* name = Label("IslandName");
    name->gameObject()->SetActive(false);
    // Created inactive so that the labels and the events are in place before activation starts the
    // component. Activated first, it would start with empty fields.
    auto* go = Engine::GameObject::Create("Status", nullptr, false);
    auto* status = go->AddComponent<GameStatusUI>();
    status->_statusLabel = line;
    status->_islandNameLabel = name;
    status->_events = events;
    go->SetActive(true);
    EXPECT_FALSE(line->enabled()) << "hidden until something is reported";

    events->WorldSavedEvent->Notify("saved");
    Frames(1);
    EXPECT_TRUE(line->enabled());
    EXPECT_FALSE(status->ShownStatus().empty());
    // With the frame above this makes 179 frames, about 2.98 s. The three after it bring the total
    // to 182, about 3.03 s, so the two checks stand close on either side of the limit.
    Frames(178);  // just under 3 s of game time
    EXPECT_TRUE(line->enabled());
    Frames(3);
    EXPECT_FALSE(line->enabled()) << "gone after 3 s";
    EXPECT_TRUE(status->ShownStatus().empty());

    // The name waits 3 s, fades in over 3 s and out over 3 s; a save half way in stops it.
    events->ShowWorldNameEvent->Notify("Driftwood Isle");
    Frames(2);
    EXPECT_TRUE(name->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(name->alpha(), 0.0f);
    EXPECT_EQ(name->text(), "Driftwood Isle");
    // 180 frames of waiting and 90 of the 180 frames of fading in give an alpha near 0.5. The wide
    // bounds leave room for a few frames either way.
    Frames(180 + 90);
    const float reached = name->alpha();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.8f);
    events->WorldLoadedEvent->Notify("loaded");
    // Left running, the fade would by now have reached full alpha and started on its way out, so
    // an unchanged value shows that it really stopped. The name is left half visible, not hidden.
    Frames(120);
    EXPECT_FLOAT_EQ(name->alpha(), reached) << "the fade stopped where it was";
    EXPECT_TRUE(name->gameObject()->activeSelf());
}

TEST_F(HudTest, HintsShowOncePerInstallationForEachModeAndSkipHidesThemAtOnce) {
    // Every call builds a new, separate set of hints, which stands for another start of the game.
    // Only the stored preferences carry over from one set to the next.
    auto make = [this] {
        auto* go = Engine::CreateUIObject("Hints", Root())->gameObject();
        auto* hints = go->AddComponent<ControlHintsUI>();
        for (int i = 0; i < 3; ++i) {
            auto* panel = Engine::CreateUIObject("Hint", RectOf(go))->gameObject()->AddComponent<Engine::CanvasGroup>();
            // Panels begin invisible, so one whose turn has not come still reads 0.
            panel->SetAlpha(0.0f);
            hints->_hintPanels.push_back(panel);
        }
        hints->_skipButton = Engine::CreateUIObject("Skip", RectOf(go))->gameObject()->AddComponent<Engine::Button>();
        return hints;
    };
    ControlHintsUI* first = make();
    first->InitCreativeHints();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The default of 1 would come back if the key were missing, so 0 proves that it was written,
    // and before the first frame has run.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ShowCreativeHints", 1), 0) << "stored off at once";
    Frames(1 + 60 + 10);  // the end of the frame, the first panel's 1 s fade, a little of its stay
    EXPECT_FLOAT_EQ(first->_hintPanels[0]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(first->_hintPanels[1]->alpha(), 0.0f) << "one after another";
    // No frame runs between the click and the checks, so the hiding must happen inside the handler
    // and not in a fade.
    first->_skipButton->onClick.Invoke();
    for (auto* panel : first->_hintPanels) EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    ControlHintsUI* again = make();
    again->InitCreativeHints();
    EXPECT_FALSE(again->gameObject()->activeSelf()) << "the second start of creative shows none";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ShowCreativeHints", 1), 0);

    // Survival keeps its own key; an unfinished sequence hides itself at its end.
    ControlHintsUI* survival = make();
    survival->InitSurvivalHints();
    EXPECT_TRUE(survival->gameObject()->activeSelf());
    // Three panels with 60 frames of fade and 120 of stay each, then 2 s more, come to 1 + 540 +
    // 120 = 661 frames. The last 15 are slack.
    Frames(1 + 3 * (60 + 120) + 120 + 15);
    EXPECT_FALSE(survival->gameObject()->activeSelf()) << "gone after the last panel and 2 s more";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ShowHints", 1), 0);
}

TEST_F(HudTest, AnInfoMessageStaysThirtySecondsAndANewOneStartsAgain) {
    auto* go = Engine::CreateUIObject("Message", Root())->gameObject();
    auto* group = go->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* fade = go->AddComponent<Effects::FadeInOutEffectUI>();
    fade->_canvasGroup = group;
    auto* message = go->AddComponent<InfoMessageUI>();
    message->_popEffect = fade;
    message->_infoLabel = Label("Text");
    // The object is inactive when Show is first called, as a message nobody has asked for yet
    // would be.
    go->SetActive(false);

    message->Show("Turn back: the sea ends here");
    EXPECT_EQ(message->ShownText(), "Turn back: the sea ends here");
    // 20 s is well inside the first message's stay, so its alpha would be full here. A value under
    // 0.1 one frame after the second Show therefore means the fade began anew.
    Frames(60 * 20);
    message->Show("Turn back again");
    Frames(1);
    EXPECT_LT(group->alpha(), 0.1f) << "the second message starts its fade from the beginning";
    // This is 31 s after the second message but 51 s after the first, so a timer left over from
    // the first would have hidden the text already. Two seconds later, at 33 s, the stay and the
    // fade out are both over.
    Frames(60 * 31);
    EXPECT_EQ(message->ShownText(), "Turn back again") << "a new 30 s stay";
    Frames(60 * 2);
    EXPECT_TRUE(message->ShownText().empty()) << "hidden after its fade out";
}

}  // namespace

/*
 * Builds the key legend in two stages. CreatePlayKeyHints makes the background panel at once,
 * sized for its rows, and puts a component on it; that component's Start looks up the game-state
 * system and fills in the rows from its input actions. Each row pairs a key label, handed to a
 * KeyHintUI along with its action, with a localized caption.
 */
#include "App/PlayKeyHints.h"

#include <glm/glm.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Inputs/KeyHintUI.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

namespace Tolvarin::App {
namespace {

constexpr float RowHeight = 26.0f;
constexpr float KeyWidth = 150.0f;
constexpr float CaptionWidth = 200.0f;

Engine::Text* Label(const char* name, Engine::RectTransform* parent, float x, float width, Engine::TextAnchor align, glm::vec4 colour) {
    Engine::RectTransform* rect = Engine::CreateUIObject(name, parent);
    // The layout offset places the centre of the label, so half the width is added to make x its
    // left edge. The caption starts at 164 and is 200 wide, so its centre is at 264 and it ends at
    // 364, inside the 366-wide row.
    rect->SetLayout({0, 0.5f}, {0, 0.5f}, {width, RowHeight}, {x + width * 0.5f, 0});
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(17.0f);
    text->SetAlignment(align);
    text->SetWrapping(false);
    text->SetColor(colour);
    text->SetRaycastTarget(false);
    return text;
}

void AddRow(Engine::RectTransform* panel, int row, const Engine::InputAction& action, const char* captionKey) {
    Engine::RectTransform* rect = Engine::CreateUIObject(std::string("Hint ") + captionKey, panel);
    // Rows hang from the panel's top-left corner with a margin of 10 above. Row 0 has its centre
    // at -23 and row 3 at -101, so the last row ends at -114 and leaves 10 units free in the
    // 124-high panel.
    rect->SetLayout({0, 1}, {0, 1}, {KeyWidth + CaptionWidth + 16.0f, RowHeight}, {(KeyWidth + CaptionWidth + 16.0f) * 0.5f + 8.0f, -10.0f - RowHeight * (static_cast<float>(row) + 0.5f)});
    Engine::Text* key = Label("Key", rect, 0.0f, KeyWidth, Engine::TextAnchor::MiddleRight, {1.0f, 0.86f, 0.45f, 1.0f});
    key->SetBold(true);
    Engine::Text* caption = Label("Caption", rect, KeyWidth + 14.0f, CaptionWidth, Engine::TextAnchor::MiddleLeft, {1, 1, 1, 0.95f});
    auto* localized = caption->gameObject()->AddComponent<Engine::LocalizedText>();
    localized->_label = caption;
    localized->SetString(Engine::LocalizedString::Parse(captionKey));
    // On the panel, which stays active: a hidden row must still hear the device change.
    auto* hint = panel->gameObject()->AddComponent<Game::KeyHintUI>();
    // Only the address is kept, so the action has to outlive this hint.
    hint->_inputAction = &action;
    hint->_content = rect->gameObject();
    hint->_hintLabel = key;
}

// The scenes wire their router after the HUD, so the rows are made when play starts.
class PlayKeyHintsPanel : public Engine::Component {
protected:
    void Start() override {
        auto* router = Engine::FindObjectOfType<Game::GameStateSystem>();
        Player::Inputs::PlayerInputActions* actions = router ? router->Actions() : nullptr;
        auto* panel = gameObject()->GetComponent<Engine::RectTransform>();
        // Start runs once, so without a router or its actions the whole panel, background
        // included, is switched off and not tried again here.
        if (!actions || !panel) {
            gameObject()->SetActive(false);
            return;
        }
        // Row numbers count down from the top. A new row also needs the row count in
        // CreatePlayKeyHints raised, as the panel height comes from there.
        AddRow(panel, 0, actions->Dude().Hand(), "hint.hand");
        AddRow(panel, 1, actions->Dude().Jump(), "hint.jump");
        AddRow(panel, 2, actions->Dude().Interact(), "hint.interact");
        AddRow(panel, 3, actions->GameUI().Back(), "hint.pause");
    }
};

}  // namespace

Engine::RectTransform* CreatePlayKeyHints(Engine::RectTransform* parent) {
    constexpr int rows = 4;
    Engine::RectTransform* panel = Engine::CreateUIObject("KeyHints", parent);
    // This gives 382 by 124 units; with the 16-unit margin the panel's centre lands at (207, 78)
    // from the corner of its parent.
    const glm::vec2 size(KeyWidth + CaptionWidth + 32.0f, RowHeight * rows + 20.0f);
    panel->SetLayout({0, 0}, {0, 0}, size, {16.0f + size.x * 0.5f, 16.0f + size.y * 0.5f});
    auto* back = panel->gameObject()->AddComponent<Engine::Image>();
    back->SetColor({0.04f, 0.05f, 0.08f, 0.6f});
    back->SetRaycastTarget(false);
    panel->gameObject()->AddComponent<PlayKeyHintsPanel>();
    return panel;
}

}  // namespace Tolvarin::App

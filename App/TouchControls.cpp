#include "App/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UITexture.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"
#include "Scripts/Player/Inputs/FlyMobileButton.h"
#include "Scripts/Player/Inputs/InputUI.h"
#include "Scripts/Player/Inputs/InteractTouchZone.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualButton.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualJoystick.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualTouchZone.h"

namespace Tolvarin::App {
namespace {

using Engine::RectTransform;
using Player::Inputs::Virtual::UIVirtualButton;

// A phone in landscape; sizes follow the screen's height so wide phones keep their thumbs' reach.
constexpr glm::vec2 ReferenceResolution{1920.0f, 1080.0f};
constexpr int ControlsSortOrder = 10;
// Degrees of turn per screen pixel of drag: 720 pixels turn half way round.
constexpr float LookDeltaScale = 0.25f;

// The controls the buttons press: the bindings the action maps give the pad and the touch screen.
constexpr const char* MovePath = "<Gamepad>/leftStick";
constexpr const char* JumpPath = "<Gamepad>/buttonSouth";
constexpr const char* HandPath = "<Keyboard>/f";
constexpr const char* InteractPath = "<Gamepad>/buttonEast";
constexpr const char* SchemeTogglePath = "<Gamepad>/leftStickPress";
constexpr const char* AscentPath = "<Gamepad>/rightShoulder";
constexpr const char* DescentPath = "<Gamepad>/leftShoulder";
constexpr const char* BackPath = "<Gamepad>/start";
constexpr const char* InventoryPath = "<Gamepad>/buttonNorth";

const glm::vec4 PadColor{1.0f, 1.0f, 1.0f, 0.22f};
const glm::vec4 KnobColor{1.0f, 1.0f, 1.0f, 0.55f};
const glm::vec4 IconColor{1.0f, 1.0f, 1.0f, 0.85f};

// Holds a control down while its on-screen button is held, and lets go when the
// button is hidden mid-press (a pointer-up never reaches a hidden button).
class TouchControlPress final : public Engine::Component {
public:
    std::string _controlPath;

    void Set(bool down) {
        if (down == _down) return;
        _down = down;
        Engine::InputSystem::Get().WriteControl(_controlPath, down ? 1.0f : 0.0f);
    }
    void OnDisable() override { Set(false); }

private:
    bool _down = false;
};

// Placeholder art drawn in code: a soft-edged disc, a ring, arrow heads.
enum class Shape { Disc, Ring, ArrowUp, ArrowDown, DoubleArrowUp };

float Coverage(Shape shape, float x, float y) {
    // x, y in -1..1 with y up; the result is the pixel's alpha.
    const float r = std::sqrt(x * x + y * y);
    auto edge = [](float d) { return std::clamp(0.5f - d * 32.0f, 0.0f, 1.0f); };  // d < 0 inside
    switch (shape) {
        case Shape::Disc: return edge(r - 0.95f);
        case Shape::Ring: return std::min(edge(r - 0.95f), edge(0.72f - r));
        case Shape::ArrowUp:
        case Shape::ArrowDown: {
            float yy = shape == Shape::ArrowUp ? y : -y;
            // A triangle with its tip at the top: inside below the two slanted edges and above the base.
            float slant = std::abs(x) * 1.6f + yy - 0.7f;
            return std::min(edge(slant * 0.5f), edge(-0.6f - yy));
        }
        case Shape::DoubleArrowUp:
            // Two smaller heads, one above the other: flight.
            return std::max(Coverage(Shape::ArrowUp, x * 1.6f, (y - 0.4f) * 1.6f),
                            Coverage(Shape::ArrowUp, x * 1.6f, (y + 0.45f) * 1.6f));
    }
    return 0.0f;
}

Engine::SpritePtr ShapeSprite(Shape shape) {
    static const char* const names[] = {"TouchDisc", "TouchRing", "TouchArrowUp", "TouchArrowDown", "TouchDoubleArrowUp"};
    static Engine::TextureId ids[5] = {};
    static Engine::SpritePtr sprites[5];
    const int i = static_cast<int>(shape);
    const Engine::TextureData* known = ids[i] ? Engine::UITextures::Get(ids[i]) : nullptr;
    if (known && known->name == names[i] && sprites[i]) return sprites[i];
    constexpr int size = 128;
    std::vector<std::uint8_t> pixels(size * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float x = (px + 0.5f) / size * 2.0f - 1.0f;
            float y = 1.0f - (py + 0.5f) / size * 2.0f;  // rows run top to bottom
            std::uint8_t* p = &pixels[(py * size + px) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(Coverage(shape, x, y) * 255.0f));
        }
    }
    ids[i] = Engine::UITextures::Create(names[i], size, size, Engine::TextureFormat::RGBA8, std::move(pixels));
    sprites[i] = Engine::MakeSprite(ids[i], {}, glm::vec4(0.0f), names[i]);
    return sprites[i];
}

// A widget anchored to a point of its parent (0..1 on each axis), centred on the offset.
RectTransform* Place(const std::string& name, RectTransform* parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    RectTransform* rt = Engine::CreateUIObject(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

RectTransform* Panel(const std::string& name, RectTransform* parent, bool active) {
    RectTransform* rt = Engine::CreateUIObject(name, parent, active);
    rt->Stretch();
    return rt;
}

Engine::Image* Picture(RectTransform* rt, Shape shape, glm::vec4 color) {
    auto* image = rt->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(ShapeSprite(shape));
    image->SetColor(color);
    return image;
}

// The icon on a button: drawn, but the press belongs to the button.
Engine::Image* Icon(RectTransform* button, Shape shape, float scale) {
    glm::vec2 size = button->sizeDelta() * scale;
    Engine::Image* icon = Picture(Place(button->gameObject()->name() + "Icon", button, {0.5f, 0.5f}, {0.0f, 0.0f}, size), shape, IconColor);
    icon->SetRaycastTarget(false);
    return icon;
}

// A round button that holds a control while pressed.
RectTransform* HoldButton(const std::string& name, RectTransform* parent, glm::vec2 anchor, glm::vec2 offset, float size,
                          const char* controlPath) {
    RectTransform* rt = Place(name, parent, anchor, offset, {size, size});
    Picture(rt, Shape::Disc, PadColor);
    auto* press = rt->gameObject()->AddComponent<TouchControlPress>();
    press->_controlPath = controlPath;
    auto* button = rt->gameObject()->AddComponent<UIVirtualButton>();
    button->buttonStateOutputEvent.AddListener([press](bool down) { press->Set(down); });
    return rt;
}

// Two bars for the pause button, a two-by-two grid for the inventory.
void Bars(RectTransform* button, const std::vector<glm::vec2>& offsets, glm::vec2 size) {
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        RectTransform* bar = Place(button->gameObject()->name() + "Icon" + std::to_string(i), button, {0.5f, 0.5f}, offsets[i], size);
        auto* image = bar->gameObject()->AddComponent<Engine::Image>();
        image->SetColor(IconColor);
        image->SetRaycastTarget(false);
    }
}

Player::Inputs::Virtual::UIVirtualTouchZone* AddLookZone(RectTransform* root) {
    RectTransform* rt = Panel("LookZone", root, true);
    // Invisible, but it takes every touch that no button above it takes.
    rt->gameObject()->AddComponent<Engine::Image>()->SetColor(glm::vec4(0.0f));
    auto* zone = rt->gameObject()->AddComponent<Player::Inputs::Virtual::UIVirtualTouchZone>();
    zone->_containerRect = rt;
    zone->_deltaScale = LookDeltaScale;
    RectTransform* handle = Place("LookHandle", rt, {0.0f, 0.0f}, {0.0f, 0.0f}, {140.0f, 140.0f});
    Picture(handle, Shape::Ring, PadColor)->SetRaycastTarget(false);
    zone->_handleRect = handle;
    return zone;
}

void AddJoystick(RectTransform* root) {
    RectTransform* rt = Place("Joystick", root, {0.0f, 0.0f}, {300.0f, 300.0f}, {360.0f, 360.0f});
    Picture(rt, Shape::Disc, PadColor);
    RectTransform* handle = Place("JoystickHandle", rt, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    Picture(handle, Shape::Disc, KnobColor)->SetRaycastTarget(false);
    auto* stick = rt->gameObject()->AddComponent<Player::Inputs::Virtual::UIVirtualJoystick>();
    stick->_controlPath = MovePath;
    stick->containerRect = rt;
    stick->handleRect = handle;
    stick->joystickRange = 100.0f;  // the knob stays inside the pad
}

// The hand button presses the hand and, dragged, looks around like the look zone.
RectTransform* AddHand(RectTransform* root, Player::Inputs::Virtual::UIVirtualTouchZone* lookZone) {
    RectTransform* rt = HoldButton("Hand", root, {1.0f, 0.0f}, {-340.0f, 340.0f}, 240.0f, HandPath);
    RectTransform* handle = Place("HandHandle", rt, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    Picture(handle, Shape::Disc, KnobColor)->SetRaycastTarget(false);
    auto* zone = rt->gameObject()->AddComponent<Player::Inputs::InteractTouchZone>();
    zone->_lookZone = lookZone;
    zone->_containerRect = rt;
    zone->_handleRect = handle;
    return rt;
}

Player::Inputs::FlyMobileButton* AddFlyToggle(RectTransform* root) {
    RectTransform* rt = Place("FlyToggle", root, {1.0f, 0.0f}, {-130.0f, 620.0f}, {130.0f, 130.0f});
    Engine::Image* back = Picture(rt, Shape::Disc, PadColor);
    auto* button = rt->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(back);
    // One tap toggles flight: press and release reach the action in the same update.
    button->onClick.AddListener([] {
        Engine::InputSystem::Get().WriteControl(SchemeTogglePath, 1.0f);
        Engine::InputSystem::Get().WriteControl(SchemeTogglePath, 0.0f);
    });
    auto* fly = rt->gameObject()->AddComponent<Player::Inputs::FlyMobileButton>();
    fly->_rectTransform = rt;
    fly->_flyButton = button;
    fly->_flyButtonMask = Icon(rt, Shape::DoubleArrowUp, 0.6f);
    return fly;
}

}  // namespace

Game::GameInputScreen* AddTouchControls() {
    if (!Engine::EventSystem::current()) Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    RectTransform* root = Engine::CreateUIObject("TouchControls");
    auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
    canvas->SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(ReferenceResolution);
    canvas->SetMatchWidthOrHeight(1.0f);
    canvas->SetSortingOrder(ControlsSortOrder);

    // Drawn first, so every button lies above it.
    auto* lookZone = AddLookZone(root);
    AddJoystick(root);
    RectTransform* hand = AddHand(root, lookZone);
    Icon(HoldButton("Interact", root, {1.0f, 0.0f}, {-560.0f, 150.0f}, 140.0f, InteractPath), Shape::Ring, 0.55f);

    RectTransform* walk = Panel("WalkButtons", root, true);
    Icon(HoldButton("Jump", walk, {1.0f, 0.0f}, {-130.0f, 150.0f}, 170.0f, JumpPath), Shape::ArrowUp, 0.5f);

    RectTransform* flying = Panel("FlyButtons", root, false);
    Icon(HoldButton("Descend", flying, {1.0f, 0.0f}, {-130.0f, 150.0f}, 170.0f, DescentPath), Shape::ArrowDown, 0.5f);
    Icon(HoldButton("Ascend", flying, {1.0f, 0.0f}, {-130.0f, 390.0f}, 170.0f, AscentPath), Shape::ArrowUp, 0.5f);

    RectTransform* swimming = Panel("SwimButtons", root, false);
    RectTransform* swimUp = HoldButton("SwimUp", swimming, {1.0f, 0.0f}, {-130.0f, 150.0f}, 170.0f, AscentPath);
    Icon(swimUp, Shape::ArrowUp, 0.5f);
    swimUp->gameObject()->SetActive(false);

    auto* fly = AddFlyToggle(root);

    RectTransform* pause = HoldButton("Pause", root, {1.0f, 1.0f}, {-100.0f, -100.0f}, 120.0f, BackPath);
    Bars(pause, {{-14.0f, 0.0f}, {14.0f, 0.0f}}, {14.0f, 48.0f});
    RectTransform* inventory = HoldButton("Inventory", root, {1.0f, 1.0f}, {-250.0f, -100.0f}, 120.0f, InventoryPath);
    Bars(inventory, {{-13.0f, 13.0f}, {13.0f, 13.0f}, {-13.0f, -13.0f}, {13.0f, -13.0f}}, {20.0f, 20.0f});

    auto* set = root->gameObject()->AddComponent<Player::Inputs::InputUI>();
    set->_canvas = canvas;
    set->_lookTouchzone = lookZone;
    set->_walkSchemeButtonsPanel = walk->gameObject();
    set->_hand = hand;
    set->_swimSchemeButtonsPanel = swimming->gameObject();
    set->_swimUpButton = swimUp->gameObject();
    set->_flySchemeButtonsPanel = flying->gameObject();
    set->_flyButton = fly;

    // The desktop's keyboard play has no on-screen set of its own yet.
    auto* screen = Engine::GameObject::Create("GameInputScreen")->AddComponent<Game::GameInputScreen>();
    screen->_touch = set;
    return screen;
}

}  // namespace Tolvarin::App

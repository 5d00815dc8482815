/*
 * Keeps a pool of screen markers matched to the marked world objects. A mark event reaches
 * HandleMarkObjectiveEvent, which either hides the markers' shared parent or hands each target to
 * a pooled marker, making more when the pool runs out. From then on an active marker follows its
 * own target in LateUpdate and turns its images on only while the target's point lies inside the
 * screen's border.
 */
#include "Scripts/Game/UI/Quests/QuestMarkingUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"

namespace Tolvarin::Game {

void QuestMarkerUI::Awake() {
    if (!_mainCamera) _mainCamera = Engine::Camera::main();
    Deactivate();
}

void QuestMarkerUI::Activate(const Core::Quests::QuestObjectiveTypeData* type, Engine::Transform* target) {
    _target = target ? Engine::Ref<Engine::GameObject>(target->gameObject()) : Engine::Ref<Engine::GameObject>();
    // Off until LateUpdate has worked out a position, so the marker does not flash at its previous
    // target's place.
    if (_marker) _marker->SetEnabled(false);
    if (_icon) {
        _icon->SetEnabled(false);
        _icon->SetSprite(type ? UI::QuestSprite(type->Icon) : nullptr);
    }
    gameObject()->SetActive(true);
}

void QuestMarkerUI::Deactivate() {
    _target = nullptr;
    gameObject()->SetActive(false);
}

bool QuestMarkerUI::IsVisible() const { return _marker && _marker->enabled(); }

void QuestMarkerUI::LateUpdate() {
    Engine::GameObject* target = _target.Get();
    if (!_mainCamera) _mainCamera = Engine::Camera::main();
    bool visible = false;
    glm::vec3 screen{0.0f};
    if (target && _mainCamera) {
        screen = _mainCamera->WorldToScreenPoint(target->transform().position());
        const float w = static_cast<float>(_mainCamera->pixelWidth());
        const float h = static_cast<float>(_mainCamera->pixelHeight());
        // A z of zero or less means the point is not in front of the camera. With the default
        // border of 40 and a view 1920 pixels wide, x must lie strictly between 40 and 1880.
        visible = screen.z > 0.0f && screen.x > _borderOffset && screen.x < w - _borderOffset && screen.y > _borderOffset &&
                  screen.y < h - _borderOffset;
    }
    if (_marker) _marker->SetEnabled(visible);
    if (_icon) _icon->SetEnabled(visible);
    if (!visible || !_marker) return;
    // Screen pixels to the canvas's units: the marker sits on a full-screen parent anchored at its lower left.
    Engine::Canvas* canvas = gameObject()->GetComponentInParent<Engine::Canvas>();
    // At a scale factor of 1.5, pixel (960, 540) becomes (640, 360). A missing canvas or a zero
    // factor falls back to 1, which avoids dividing by zero.
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    _marker->rectTransform()->SetAnchoredPosition(glm::vec2(screen.x, screen.y) / scale);
}

}  // namespace Tolvarin::Game

namespace Tolvarin::Game::UI {

QuestMarkerUI* QuestMarkingUI::MakeMarker() {
    QuestMarkerUI* marker = _markerTemplate ? _markerTemplate(_markersParent) : nullptr;
    // Null results stay out of the pool, so ShowMarkers can use its items without a test.
    if (marker) _markersPool.push_back(marker);
    return marker;
}

void QuestMarkingUI::Awake() {
    for (int i = 0; i < _initialCount; ++i) MakeMarker();
}

void QuestMarkingUI::OnEnable() {
    if (_events && _events->MarkObjectiveEvent)
        _marks = _events->MarkObjectiveEvent->Subscribe(this, [this](const Core::Quests::MarkCollection& m) { HandleMarkObjectiveEvent(m); });
}

void QuestMarkingUI::OnDisable() { _marks.Reset(); }

void QuestMarkingUI::HandleMarkObjectiveEvent(const Core::Quests::MarkCollection& marks) {
    if (marks.IsEmpty()) RemoveMarkers();
    else ShowMarkers(marks);
}

void QuestMarkingUI::ShowMarkers(const Core::Quests::MarkCollection& marks) {
    if (_markersParent) _markersParent->gameObject()->SetActive(true);
    const auto& targets = *marks.Marks;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Stops at the first marker that cannot be made; the remaining targets go without one.
        if (i >= _markersPool.size() && !MakeMarker()) break;
        _markersPool[i]->Activate(marks.Type, targets[i]);
    }
    for (std::size_t i = targets.size(); i < _markersPool.size(); ++i) _markersPool[i]->Deactivate();
}

void QuestMarkingUI::RemoveMarkers() {
    // The pooled markers keep their targets here; the next ShowMarkers reassigns or deactivates
    // them.
    if (_markersParent) _markersParent->gameObject()->SetActive(false);
}

}  // namespace Tolvarin::Game::UI

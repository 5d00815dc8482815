// The on-screen markers of the tracked objective: one per marked world object, with
// the objective kind's icon, shown only while the object is in view.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Quests {
struct MarkCollection;
class QuestObjectiveTypeData;
}  // namespace Tolvarin::Core::Quests

namespace Tolvarin::Game {

// Stays active while its target is off screen: only the two images are switched, so LateUpdate
// keeps running and can show them again.
class QuestMarkerUI : public Engine::Component {
public:
    Engine::Image* _marker = nullptr;
    Engine::Image* _icon = nullptr;
    // Margin inside each screen edge where a target already counts as out of view.
    float _borderOffset = 40.0f;  // pixels
    // Taken from Camera::main when null, and looked up again in LateUpdate until there is one.
    Engine::Camera* _mainCamera = nullptr;

    void Activate(const Core::Quests::QuestObjectiveTypeData* type, Engine::Transform* target);
    void Deactivate();
    bool IsVisible() const;
    Engine::GameObject* Target() const { return _target.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _target;
};

}  // namespace Tolvarin::Game

namespace Tolvarin::Game::UI {

// Must sit outside _markersParent, which RemoveMarkers deactivates; inside it, this component
// would lose its own subscription through OnDisable.
class QuestMarkingUI : public Engine::Component {
public:
    std::function<QuestMarkerUI*(Engine::RectTransform* parent)> _markerTemplate;
    Engine::RectTransform* _markersParent = nullptr;
    // Markers made ahead in Awake; ShowMarkers adds more when needed.
    int _initialCount = 3;
    Core::GameEvents::AllGameEventsData* _events = nullptr;

    void HandleMarkObjectiveEvent(const Core::Quests::MarkCollection& marks);
    void ShowMarkers(const Core::Quests::MarkCollection& marks);
    void RemoveMarkers();
    const std::vector<QuestMarkerUI*>& Markers() const { return _markersPool; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QuestMarkerUI* MakeMarker();
    // The index of a marker in use is its target's index in the collection last shown.
    std::vector<QuestMarkerUI*> _markersPool;
    Engine::Subscription _marks;
};

}  // namespace Tolvarin::Game::UI

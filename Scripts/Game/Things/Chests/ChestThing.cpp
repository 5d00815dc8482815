/*
 * Ties a placed chest's saved text, its live model and its lid together. AfterInit builds the
 * model from the text, Interact hands it to the open event and raises the lid's flag, and the
 * model's close event lowers the flag again. Saving writes the model's stacks back to text, and
 * breaking the chest drops them.
 */
#include "Scripts/Game/Things/Chests/ChestThing.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/Chests/ChestContentsText.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Core/Things/IInteractableVisual.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Things/Chests/ChestDrops.h"

namespace Tolvarin::Game::Things {

ChestThing::ChestThing() = default;
// Defined here, where ChestModel is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
ChestThing::~ChestThing() = default;

void ChestThing::AfterInit() {
    const Core::Items::ThingItemData* data = Data();
    _model = std::make_unique<Core::Things::ChestModel>(
        Core::Things::ChestContentsText::Read(AdditionalData, _slotsCount, KnownItem, gameObject()->name()),
        data ? data->Description() : std::string(), data ? data->Icon : std::string(), 0);
    _close = _model->OnCloseEvent.Subscribe([this] {
        if (_animator) _animator->SetBool(ANIM_PARAM_IS_OPENED, false);
    });
}

void ChestThing::Interact() {
    Engine::Log::Info("Interacted with chest");
    if (!_model) return;
    // Listeners get a plain pointer; the chest keeps ownership of the model.
    if (auto* events = GameHub::FindEvents(); events && events->OpenChestEvent) events->OpenChestEvent->Notify(_model.get());
    if (_animator) _animator->SetBool(ANIM_PARAM_IS_OPENED, true);
}

std::string ChestThing::GetAdditionalData() const {
    return _model ? Core::Things::ChestContentsText::Write(_model->StoredItems) : std::string();
}

void ChestThing::DestroyItem() {
    if (_model) {
        // The stacks drop where the visual stands, or at the chest's own position without one.
        const glm::vec3 base = Visual() && Visual()->Transform() ? Visual()->Transform()->position() : transform().position();
        DropStacks(_model->StoredItems, base);
        // The screen may still show the model: nothing is left to take out twice.
        for (auto& stack : _model->StoredItems) stack.Empty();
    }
    ThingBase::DestroyItem();
}

// The close handler captures this, so it must not outlive the chest.
void ChestThing::OnDestroy() { _close.Reset(); }

}  // namespace Tolvarin::Game::Things

/*
 * Listens to the part animator while enabled and switches it off when the death clip's end event
 * arrives. With no animator set, OnEnable looks one up, and if that finds none, nothing is
 * subscribed.
 */
#include "Scripts/Core/Enemies/EnemyAnimEventProcessor.h"

#include "Engine/Animation/PartAnimator.h"
#include "Engine/Core/GameObject.h"

namespace Tolvarin::Core::Enemies {

void EnemyAnimEventProcessor::OnEnable() {
    if (!_animator) _animator = GetComponent<Engine::PartAnimator>();
    if (!_animator) return;
    _subscription = _animator->OnAnimationEvent.Subscribe([this](const std::string& name) {
        if (name == DeathAnimEndEvent) ProcessDeathAnimEndEvent();
    });
}

void EnemyAnimEventProcessor::ProcessDeathAnimEndEvent() {
    if (_animator) _animator->SetEnabled(false);
}

}  // namespace Tolvarin::Core::Enemies

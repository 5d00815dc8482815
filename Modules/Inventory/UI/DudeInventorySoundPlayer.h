// The inventory screen's sounds: a selection click on every slot click and the
// refusal sound on every refused request, for one inventory of one player.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Modules/Inventory/CvnInventoryEvent.h"
#include "Scripts/Core/GameEvents/CvnEventManager.h"

namespace Tolvarin::DudeInventory {

class DudeInventorySoundPlayer : public Engine::Component,
                                 public Corvane::Tools::CvnEventListener<Corvane::Stockroom::CvnInventoryEvent> {
public:
    Corvane::Stockroom::GameInventoryType _targetInventoryType = Corvane::Stockroom::GameInventoryType::Main;
    std::string _targetPlayerID = "Player1";

    void OnCvnEvent(Corvane::Stockroom::CvnInventoryEvent e) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tolvarin::DudeInventory

// The small test world with its population, the shipped things and characters,
// and recorders for the channels the things raise.
#pragma once

#include <vector>

#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "World/WorldFixture.h"

namespace TestSupport {

using Tolvarin::Core::Items::ThingItemData;
using Tolvarin::Core::Things::EnvironmentController;
using Record = Tolvarin::Core::Persistence::SaveModels::IslandThingSaveModel;

// Tests call Load first and then look into cells. Occupant gives whatever fills a cell, Model
// narrows that to a thing's model, and Placed goes on to the thing itself.
class ThingsFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        events = Tolvarin::Game::GameHub::FindEvents();
        ASSERT_NE(events, nullptr);
        environment = world->Environment();
        ASSERT_NE(environment, nullptr);
    }
    const ThingItemData* Thing(const std::string& name) {
        // The name is the asset's file name without its extension: "Bed" loads
        // Items/Things/Bed.json.
        return assets->Load<ThingItemData>("Items/Things/" + name + ".json");
    }
    const Tolvarin::Core::Characters::CharacterData* Character(const std::string& name) {
        return assets->Load<Tolvarin::Core::Characters::CharacterData>("Characters/" + name + ".json");
    }
    // The defaults describe an unused thing, with status 0 and no text, so a test spells out only
    // what it checks.
    static Record At(const ThingItemData* thing, glm::ivec3 cell, std::uint8_t orientation = 1, std::uint8_t status = 0,
                     std::string text = {}) {
        return Record(thing->Id, cell.x, cell.y, cell.z, orientation, status, std::move(text));
    }
    // Loads the world with these records (and characters) on an empty grid.
    void Load(std::vector<Record> things, std::vector<Tolvarin::Core::Characters::IslandCharacterSpawnData> characters = {}) {
        WorldModel model;
        model.WorldName = "Test";
        model.DudePosition = {1.5f, 4.0f, 1.5f};
        model.Things = std::move(things);
        model.Characters = std::move(characters);
        world->Load(grid, model, nullptr);
    }
    // Null stands for an empty cell, which lets tests compare the result directly.
    IHittableItem* Occupant(glm::ivec3 cell) {
        IHittableItem* item = nullptr;
        return world->TryGetBlockInPosition(cell, item) ? item : nullptr;
    }
    // Null both for an empty cell and for an occupant that is not a ThingModel, since a
    // dynamic_cast of null is null.
    Tolvarin::Core::Worlds::ThingModel* Model(glm::ivec3 cell) { return dynamic_cast<Tolvarin::Core::Worlds::ThingModel*>(Occupant(cell)); }
    Tolvarin::Core::Things::ThingBase* Placed(glm::ivec3 cell) {
        auto* model = Model(cell);
        return model ? model->Thing() : nullptr;
    }

    Tolvarin::Core::GameEvents::AllGameEventsData* events = nullptr;
    EnvironmentController* environment = nullptr;
};

// Everything one int channel carried while it lived.
struct IntRecorder {
    // The callback holds this recorder's address, so a recorder must stay where it was built while
    // it is subscribed.
    IntRecorder(Tolvarin::Core::GameEvents::IntGameEvent* channel)
        : token(channel->Subscribe(this, [this](const int& v) { values.push_back(v); })) {}
    std::vector<int> values;
    // Declared after values so that it is destroyed first: the subscription ends before the vector
    // it writes to is gone.
    Engine::Subscription token;
};

}  // namespace TestSupport

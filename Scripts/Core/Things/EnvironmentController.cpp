/*
 * Fills a world with its things, characters, special chests and enemies, and keeps the list of
 * placed things in step with the cells they occupy. Generate sets the world and must run before
 * TryCreateThing can succeed. Saved and newly built things both pass through Spawn, which checks
 * the cells and builds the object, then Keep, which takes ownership and subscribes to destruction.
 * OnThingDestroyed undoes that and parks the model in _retired until LateUpdate. _placed owns the
 * models, while _things holds plain pointers for lookup and saving.
 */
#include "Scripts/Core/Things/EnvironmentController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Characters/NpcController.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/IEnemyPopulation.h"
#include "Scripts/Core/Things/SpecialChestSpawner.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Things/ThingTemplates.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Utils/SceneHelper.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldModel.h"

namespace Tolvarin::Core::Things {

namespace {

using ::Tolvarin::Utils::CoordHelper;

std::string CellText(glm::ivec3 c) { return Engine::Format("({0}, {1}, {2})", c.x, c.y, c.z); }

nlohmann::json Cell(glm::ivec3 c) { return {c.x, c.y, c.z}; }

// Stands for any kind this game does not build: keeps what its record holds.
class UnbuiltThing : public ThingBase {
public:
    bool CanInteract() override { return false; }
    void Interact() override {}
    std::string GetAdditionalData() const override { return AdditionalData; }
};

}  // namespace

// Both reports capture this and read the live collections whenever they are asked, so OnDestroy
// has to reset them.
void EnvironmentController::Awake() {
    _thingsReport = Engine::StateReport::Add("things", [this] {
        nlohmann::json things = nlohmann::json::array();
        for (Worlds::ThingModel* model : _things.GetAll()) {
            ThingBase* thing = model->Thing();
            things.push_back({{"id", model->ItemId()},
                              {"name", model->Data().Name},
                              {"cell", Cell(model->GridPosition())},
                              {"status", model->Status()},
                              {"additionalData", thing ? thing->GetAdditionalData() : std::string()}});
        }
        return things;
    });
    _charactersReport = Engine::StateReport::Add("characters", [this] {
        nlohmann::json characters = nlohmann::json::array();
        for (Characters::CharacterEntity* npc : _npcEntities.GetAll()) {
            const Characters::CharacterData* data = npc->Data();
            characters.push_back({{"id", npc->ItemId()},
                                  {"name", data ? data->Name() : std::string()},
                                  {"role", data ? data->Role() : std::string()},
                                  {"cell", Cell(npc->GridPosition())}});
        }
        return characters;
    });
}

// The reports go first because they read the collections that Forget empties.
void EnvironmentController::OnDestroy() {
    _thingsReport.Reset();
    _charactersReport.Reset();
    Forget();
}

void EnvironmentController::LateUpdate() { _retired.clear(); }

// Drops the records of things and characters but destroys no scene objects; Generate removes those
// under the things parent itself. The subscriptions are reset before the models go.
void EnvironmentController::Forget() {
    for (Placed& placed : _placed) placed.OnDestroyed.Reset();
    _placed.clear();
    _things.Clear();
    // Walks a copy of the list because TryRemove changes the collection being walked.
    for (Characters::CharacterEntity* npc : std::vector<Characters::CharacterEntity*>(_npcEntities.GetAll())) _npcEntities.TryRemove(npc);
}

Engine::Transform* EnvironmentController::ThingsParent() {
    if (!_thingsParent) _thingsParent = &Engine::GameObject::Create("Things", &transform())->transform();
    return _thingsParent;
}

// Returns null with a logged error both for an unknown id and when no world is set. Generate then
// skips that one record and carries on with the rest.
const Items::ThingItemData* EnvironmentController::FindThingById(std::uint16_t id) const {
    const Items::AllItemsData* items = _world ? _world->Items() : nullptr;
    if (items) {
        if (auto it = items->ThingsById().find(id); it != items->ThingsById().end()) return it->second;
    }
    Engine::Log::Error(Engine::Format("Failed to find thing with Id = {0}", id));
    return nullptr;
}

// Rebuilds the contents from a world model. The order settles who gets contested cells: saved
// things claim theirs first, then characters, then special chests, and a latecomer that does not
// fit is dropped.
void EnvironmentController::Generate(Worlds::World& world, const Worlds::WorldModel& model) {
    _world = &world;

    // Things.
    Forget();
    for (Engine::Transform* child : ThingsParent()->children()) Engine::Destroy(child->gameObject());
    for (const SaveRecord& record : model.Things) {
        const Items::ThingItemData* data = FindThingById(record.ThingId);
        if (!data) continue;
        // The orientation converts to Euler angles in degrees, while the quaternion constructor
        // takes radians.
        const glm::quat rotation(glm::radians(CoordHelper::ConvertOrientationToRotation(record.Orientation)));
        Spawn(*data, record, {record.GridPositionX, record.GridPositionY, record.GridPositionZ}, rotation, true);
    }

    // Characters.
    if (!_npcController) {
        // Made once and kept, so a later Generate reuses the same controller.
        auto* go = Engine::GameObject::Create("Characters", &transform());
        _npcController = go->AddComponent<Characters::NpcController>();
    }
    for (Characters::CharacterEntity* npc : _npcController->Generate(model.Characters)) {
        // Adding both tests and claims the cells, so a character joins _npcEntities only once the
        // world has accepted it.
        if (!world.AddMultiBlockItem(npc)) {
            const glm::ivec3 c = npc->GridPosition();
            Engine::Log::Error("Island character " + std::to_string(npc->ItemId()) + " at " + CellText(c) +
                               " overlaps a block or a thing, or leaves the world; skipped");
            Engine::Destroy(npc->gameObject());
            continue;
        }
        _npcEntities.Add(npc);
    }

    // Special chests, new at every load and never saved.
    if (!_specialChestSpawner) {
        auto* go = Engine::GameObject::Create("SpecialChests", &transform());
        _specialChestSpawner = go->AddComponent<SpecialChestSpawner>();
        if (auto* db = Engine::AssetDatabase::Current()) {
            std::string error;
            // Loaded together with the spawner, so later calls reuse the same data. A failed load
            // is logged and the rest of the world is still generated.
            _specialChestSpawner->_spawnData = db->TryLoad<SpecialChestSpawnData>(SpecialChestSpawnData::AssetPath, error);
            if (!_specialChestSpawner->_spawnData) Engine::Log::Error("Special chests: " + error + "; none placed");
        }
    }
    // Reward chests belong to the survival islands; creative worlds have packs instead.
    const bool creative = ::Tolvarin::Core::Utils::SceneHelper::IsCreativeMode();
    for (const SpecialChestSpawner::Placed& chest : creative ? std::vector<SpecialChestSpawner::Placed>{}
                                                             : _specialChestSpawner->Generate(world, model.DudePosition)) {
        // The rotation is the identity (w comes first), and the missing save record marks a thing
        // that did not come from the world model.
        auto thingModel = std::make_unique<Worlds::ThingModel>(*chest.Chest, chest.Cell, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), std::nullopt);
        std::string reason;
        // Tested here because Keep ignores the result of claiming the cells. A chest that does not
        // fit is removed without a log entry.
        if (!world.CanHoldMultiBlockItem(thingModel->GetGridPositions(), reason)) {
            Engine::Destroy(chest.Chest->gameObject());
            continue;
        }
        Keep(std::move(thingModel));
    }

    // Enemies.
    if (_enemyController) _enemyController->Generate(world, model.Enemies, model.DudePosition);
}

// Places a new thing at run time. It returns false when there is no data or no world yet, or when
// the cells are refused, and a refusal is not logged.
bool EnvironmentController::TryCreateThing(const Items::ThingItemData* thingData, glm::ivec3 cell, glm::quat rotation) {
    if (!thingData || !_world) return false;
    // The yaw about the vertical axis, made positive; any yaw but a quarter turn saves as Back.
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // atan2 gives -180 to 180 degrees. A forward axis turned to +X gives 90; one turned to -X
    // gives -90, which becomes 270.
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    if (yaw < 0.0f) yaw += 360.0f;
    const glm::vec3 euler(0.0f, yaw, 0.0f);
    const std::uint8_t orientation = CoordHelper::ConvertRotationToOrientation(euler);
    SaveRecord record(static_cast<std::uint16_t>(thingData->Id), cell.x, cell.y, cell.z, orientation, 0, std::string());
    return Spawn(*thingData, std::move(record), cell, rotation, false) != nullptr;
}

// Builds one thing and hands it to Keep, returning the kept model or null when the world refuses
// the cells. It uses _world unchecked, so callers must have set it.
Worlds::ThingModel* EnvironmentController::Spawn(const Items::ThingItemData& data, std::optional<SaveRecord> record,
                                                 glm::ivec3 cell, glm::quat rotation, bool logRefusal) {
    const std::vector<glm::ivec3> cells = CoordHelper::CalculateOccupiedPositions(data.DefaultSize, glm::vec3(cell), rotation);
    std::string reason;
    // Asked before anything is created, so a refusal leaves no object to clean up.
    if (!_world->CanHoldMultiBlockItem(cells, reason)) {
        if (logRefusal) Engine::Log::Error("Thing " + data.Name + " at " + CellText(cell) + " " + reason + "; skipped");
        return nullptr;
    }
    Engine::GameObject* go = nullptr;
    if (Engine::Prefabs::Has(data.ThingTemplate)) go = Engine::Prefabs::Instantiate(data.ThingTemplate, ThingsParent());
    // Covers both a missing template and an instantiation that gave no object, so the steps below
    // have an object to work on.
    if (!go) go = BuildThingObject(data.Name, ThingsParent(), ItemModelPath(data.Name));
    ThingBase* thing = go->GetComponent<ThingBase>();
    if (!thing) thing = go->AddComponent<UnbuiltThing>();
    go->transform().SetPosition(glm::vec3(cell));
    go->transform().SetRotation(rotation);
    thing->_data = &data;
    // Solid to the player like the blocks around it, unless the kind brings its own.
    if (!go->GetComponent<Engine::Collider>()) {
        auto* body = go->AddComponent<Engine::BoxCollider>();
        // The object sits at the corner of its cell, so the box is shifted by half its size to
        // start there: a size of (1, 2, 1) is centred at (0.5, 1, 0.5).
        body->SetCenter(glm::vec3(data.DefaultSize) * 0.5f);
        body->SetSize(glm::vec3(data.DefaultSize));
    }
    // Set after the components and children are in place, so the whole object gets the layer.
    go->SetLayerRecursively(GameLayers::Ground);
    // Comes after _data is set, so Init can use it, and before the next statement, which moves the
    // record away. Without a record, the thing starts with status 0 and empty text.
    thing->Init(record ? record->Status : 0, record ? record->AdditionalData : std::string());
    return Keep(std::make_unique<Worlds::ThingModel>(*thing, cell, rotation, std::move(record)));
}

// Takes ownership of a model and enters it in _things and in the world. Callers must have checked
// the cells first. The returned pointer stays owned by _placed.
Worlds::ThingModel* EnvironmentController::Keep(std::unique_ptr<Worlds::ThingModel> model) {
    // Taken before the move empties the unique_ptr. The model stays at this address when _placed
    // grows, because only the owning pointers move.
    Worlds::ThingModel* raw = model.get();
    Placed placed{std::move(model), {}};
    placed.OnDestroyed = raw->OnThingDestroy.Subscribe([this](Worlds::ThingModel& m) { OnThingDestroyed(m); });
    _placed.push_back(std::move(placed));
    _things.Add(raw);
    _world->AddMultiBlockItem(raw);
    return raw;
}

void EnvironmentController::OnThingDestroyed(Worlds::ThingModel& model) {
    // Ends here for a model that is not, or no longer, in the collection, so a repeated event does
    // not free its cells twice.
    if (!_things.TryRemove(&model)) return;
    // The cells are freed at once, although the model itself lives on in _retired, so something
    // else can be placed there.
    if (_world) _world->RemoveMultiBlockItem(&model);
    auto it = std::find_if(_placed.begin(), _placed.end(), [&](const Placed& p) { return p.Model.get() == &model; });
    if (it == _placed.end()) return;
    // Kept to the end of the frame: the model is still answering its last hit.
    it->OnDestroyed.Reset();
    _retired.push_back(std::move(it->Model));
    _placed.erase(it);
}

ItemEntityCollection& EnvironmentController::FindThings(const Items::ItemData* data) {
    // Null data searches for -1, which no 16-bit saved id can equal.
    return _things.Find(data ? data->Id : -1);
}

// Clears the output first, so null data returns false with a null entity and no search.
bool EnvironmentController::TryFindNpc(const Characters::CharacterData* data, Characters::CharacterEntity*& entity) const {
    entity = nullptr;
    return data && _npcEntities.TryFind(data->Id, entity);
}

// Collects records grouped by item id, not in placement order. A model may decline by returning
// false and is then left out. Characters and enemies are not in _things, so they are not part of
// this list.
std::vector<EnvironmentController::SaveRecord> EnvironmentController::GetCurrentWorldThingsSave() {
    std::vector<SaveRecord> out;
    for (const auto& [id, collection] : _things.ById()) {
        for (Worlds::ThingModel* model : collection->GetAll()) {
            SaveRecord record;
            if (model->TryGetSaveModel(record)) out.push_back(std::move(record));
        }
    }
    return out;
}

// Does nothing when no enemy controller is set.
void EnvironmentController::RespawnEnemies() {
    if (_enemyController) _enemyController->RespawnEnemies();
}

}  // namespace Tolvarin::Core::Things

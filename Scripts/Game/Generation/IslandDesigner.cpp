/*
 * Builds an island asset from a JSON design. Builder::Run fills a temporary World in passes: a
 * height map of land columns comes first, things then level the ground under them, and terrain,
 * shapes, presets and flora are placed from the final heights. The passes share that map and a set
 * of reserved columns which later passes keep clear, so their order matters. The finished chunks
 * are taken out of the World, given a sea floor and serialised beside the JSON. Problems in the
 * design are thrown as exceptions, and BuildIsland turns them into an error text.
 */
#include "Scripts/Game/Generation/IslandDesigner.h"
#include "Scripts/Game/Generation/MeshVoxelizator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Noise.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/Data/DesignBlockPresetData.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/Generation/IslandDataUnderwaterGenerator.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"

namespace Tolvarin::Game::Generation {

using Core::Items::BlockData;
using Core::Utils::GridOrientationType;
using json = nlohmann::json;

namespace {

// Carries a message meant for whoever edits the design; it ends up in IslandBuildResult::Error.
struct DesignError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Orders columns by x, then by z (held in y). The maps are walked in this order when candidates
// are listed and blocks placed, so a given seed keeps picking the same columns.
struct ColumnLess {
    bool operator()(const glm::ivec2& a, const glm::ivec2& b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};

// Eases from 0 to 1 between the edges, which must differ. With edges 0 and 0.2, x = 0.05 gives t =
// 0.25 and a result of about 0.156.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A hash of a cell and the seed in [0, 1): per-cell choices that do not depend on order.
float CellChance(int x, int y, int z, int seed, int salt) {
    // The casts to unsigned make negative coordinates wrap in a defined way. The salt separates
    // decisions about the same cell: 1 for gravel, 2 for ore, 3 for flora.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(z) * 83492791u ^ static_cast<std::uint32_t>(seed) * 2654435761u ^
                      static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the quotient cannot round up to 1.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

// The fallback covers an absent key only. A value that cannot be converted to T throws, which
// BuildIsland reports.
template <class T>
T Get(const json& j, const char* key, T fallback) {
    return j.contains(key) ? j.at(key).get<T>() : fallback;
}

// The z value lands in the y member of the result, as for all columns here. Callers add _centre to
// get a grid column.
glm::ivec2 Column(const json& j, const char* key) {
    if (!j.contains(key) || !j.at(key).is_array() || j.at(key).size() != 2) throw DesignError(std::string(key) + " must be [x, z]");
    return {j.at(key)[0].get<int>(), j.at(key)[1].get<int>()};
}

// Holds the state the passes hand to each other. Nothing resets the maps and lists, so one Builder
// serves one Run. The design, assets and settings are kept by reference and must outlive it.
class Builder {
public:
    Builder(const json& design, Engine::AssetDatabase& assets, const Core::Worlds::Data::WorldSettingsData& settings)
        : _design(design), _assets(assets), _settings(settings), _grid(settings) {}

    IslandBuildResult Run();

private:
    template <class T>
    T* Asset(const std::string& path) {
        // A failed load becomes a DesignError, so callers use the pointer without a null check.
        std::string error;
        T* asset = _assets.TryLoad<T>(path, error);
        if (!asset) throw DesignError(error);
        return asset;
    }
    const BlockData* Block(const char* role, const char* fallback) {
        // The two branches differ in kind, so the expression yields a temporary copy; binding it
        // to a const reference keeps it alive until the function returns.
        const json& blocks = _design.contains("Blocks") ? _design.at("Blocks") : json::object();
        return Asset<BlockData>(Get<std::string>(blocks, role, fallback));
    }

    void ShapeHeights();
    void PlaceThings();
    void BuildTerrain();
    void AddEllipsoids();
    void AddMeshes();
    void PlantPresets(const char* key, bool onSand);
    void PlantFlora();
    // A column without land gives -1, which the callers' height comparisons treat as lower than
    // any dry ground.
    int Top(glm::ivec2 column) const {
        auto it = _tops.find(column);
        return it == _tops.end() ? -1 : it->second;
    }
    bool Reserved(glm::ivec2 column, int margin) const;
    void Place(const BlockData* block, glm::ivec3 cell, bool force);

    const json& _design;
    Engine::AssetDatabase& _assets;
    const Core::Worlds::Data::WorldSettingsData& _settings;
    Core::Worlds::WorldGrid _grid;
    // Set only while Run has its temporary game object; the passes need it, apart from the two
    // that work on heights and things.
    Core::Worlds::World* _world = nullptr;
    int _seed = 0;
    int _baseY = 10;
    // A character or the start needs a column top of at least this height, and floating things are
    // placed at it.
    int _water = 11;
    // Grid column of the design's origin; the design gives its columns relative to it.
    glm::ivec2 _centre{0};
    std::map<glm::ivec2, int, ColumnLess> _tops;           // top cell y of each land column
    std::map<glm::ivec2, float, ColumnLess> _inland;       // 0 at the shore, 1 at the centre
    std::set<glm::ivec2, ColumnLess> _reserved;            // columns kept clear for things and people
    // Anchor columns of planted presets. Both PlantPresets calls share the set, so boulders also
    // keep their distance from trees.
    std::set<glm::ivec2, ColumnLess> _floraTaken;
    json _things = json::array();
    json _characters = json::array();
    // Grid cells each thing occupies, kept so Run can test them against the finished blocks.
    std::vector<std::vector<glm::ivec3>> _thingCells;
    glm::vec3 _start{0.0f};
    int _blockCount = 0;
};

// Tests a square around the column: margin 1 looks at 9 columns, margin 3 at 49.
bool Builder::Reserved(glm::ivec2 column, int margin) const {
    for (int dx = -margin; dx <= margin; ++dx)
        for (int dz = -margin; dz <= margin; ++dz)
            if (_reserved.count(column + glm::ivec2(dx, dz))) return true;
    return false;
}

void Builder::Place(const BlockData* block, glm::ivec3 cell, bool force) {
    // Cells outside the world are dropped silently, so a shape or crown may reach past the border
    // without failing the build.
    if (!_grid.IsInWorldBox(cell)) return;
    if (_world->TryCreatePlayerBlock(block, GridOrientationType::Forward, cell, force)) ++_blockCount;
}

// Pass 1: the height field: a noisy ellipse rising from the shore, hills, coves.
void Builder::ShapeHeights() {
    const glm::vec2 radius(_design.at("Radius")[0].get<float>(), _design.at("Radius")[1].get<float>());
    const float edgeNoise = Get<float>(_design, "EdgeNoise", 0.2f);
    const float shoreHeight = Get<float>(_design, "ShoreHeight", 2.0f);
    const float beachWidth = Get<float>(_design, "BeachWidth", 0.2f);
    const float noiseAmplitude = Get<float>(_design, "NoiseAmplitude", 1.0f);
    const float noiseScale = Get<float>(_design, "NoiseScale", 0.1f);
    // Moves the noise window by seed. Seeds 1 and 1001 share the offset 7.31 and so the same
    // outline, but CellChance still sees the whole seed.
    const float offset = static_cast<float>(_seed % 1000) * 7.31f;
    // Half the side of the square to scan, wide enough for the outline at its largest wobble:
    // radius 20 with edge noise 0.25 gives 26.
    const int reach = static_cast<int>(std::ceil(std::max(radius.x, radius.y) * (1.0f + edgeNoise))) + 1;
    for (int dz = -reach; dz <= reach; ++dz) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const glm::vec2 p(static_cast<float>(dx), static_cast<float>(dz));
            const float wobble = 1.0f + edgeNoise * (Engine::Noise::Perlin(p.x * 0.08f + offset, p.y * 0.08f - offset) - 0.5f) * 2.0f;
            // Distance in units of the wobbled ellipse. From 1 outwards is sea, and such columns
            // get no entry in _tops or _inland.
            const float d = glm::length(p / radius) / wobble;
            if (d >= 1.0f) continue;
            const float inland = 1.0f - d;
            float h = static_cast<float>(_baseY) + shoreHeight * Smoothstep(0.0f, beachWidth, inland);
            for (const json& hill : Get<json>(_design, "Hills", json::array())) {
                const glm::vec2 at(hill.at("At")[0].get<float>(), hill.at("At")[1].get<float>());
                const float r = glm::length(p - at) / hill.at("Radius").get<float>();
                // A cosine bump, added for each hill that covers the column. A hill of height 8
                // adds 8 at its centre, 4 at half its radius and 0 at the rim, so it leaves no
                // step.
                if (r < 1.0f) h += hill.at("Height").get<float>() * 0.5f * (std::cos(3.14159265f * r) + 1.0f);
            }
            // The second factor is 0 up to beachWidth and 1 from twice that, which keeps the beach
            // smooth and roughens only the interior.
            h += noiseAmplitude * (Engine::Noise::Perlin(p.x * noiseScale + offset, p.y * noiseScale + offset) - 0.5f) * 2.0f *
                 Smoothstep(beachWidth, beachWidth * 2.0f, inland);
            for (const json& cove : Get<json>(_design, "Coves", json::array())) {
                const glm::vec2 at(cove.at("At")[0].get<float>(), cove.at("At")[1].get<float>());
                const float r = glm::length(p - at) / cove.at("Radius").get<float>();
                // The cove floor is the shallow sea bed, open to the sea for the boat.
                if (r < 1.0f) h = std::min(h, static_cast<float>(_baseY) + 0.99f * r * r * r);
            }
            const glm::ivec2 column = _centre + glm::ivec2(dx, dz);
            // Noise may push h below the base; the clamp leaves each land column at least one
            // cell.
            _tops[column] = std::max(_baseY, static_cast<int>(std::floor(h)));
            _inland[column] = inland;
        }
    }
}

// Pass 2: things on level ground (their footprint is flattened), character slots and the start.
void Builder::PlaceThings() {
    for (const json& thing : Get<json>(_design, "Things", json::array())) {
        const std::string path = thing.at("Data").get<std::string>();
        const auto* data = Asset<Core::Items::ThingItemData>(path);
        const glm::ivec2 column = _centre + Column(thing, "Column");
        const int orientation = Get<int>(thing, "Orientation", 0);
        const bool afloat = Get<bool>(thing, "Afloat", false);
        const glm::quat rotation = Engine::EulerToQuat(::Tolvarin::Utils::CoordHelper::ConvertOrientationToRotation(orientation));
        // Computed at height 0; the cells are lifted by y once the ground under the whole
        // footprint is known.
        std::vector<glm::ivec3> cells = ::Tolvarin::Utils::CoordHelper::CalculateOccupiedPositions(
            data->DefaultSize, glm::vec3(column.x, 0, column.y), rotation);
        int y = 0;
        for (const auto& c : cells) {
            const int top = Top({c.x, c.z});
            // Open sea has top -1 and passes, as do cove floors lower than the water level.
            if (afloat && top >= _water) throw DesignError(data->Name + " at " + thing.at("Column").dump() + " must float on open water");
            if (!afloat && top < 0) throw DesignError(data->Name + " at " + thing.at("Column").dump() + " stands off the island");
            // The highest column decides: tops of 12, 13 and 14 put the thing at 15, and the lower
            // two columns are then raised to 14. Ground is never cut away.
            y = std::max(y, top + 1);
        }
        if (afloat) y = _water;
        for (const auto& c : cells) {
            // Only the height map changes here. BuildTerrain fills the raised columns later, so
            // this pass has to run before it.
            if (!afloat) _tops[{c.x, c.z}] = y - 1;
            _reserved.insert({c.x, c.z});
        }
        for (auto& c : cells) c.y += y;
        _thingCells.push_back(cells);
        _things.push_back({{"Data", path},
                           {"GridPosition", {column.x, y, column.y}},
                           {"Orientation", orientation},
                           {"Status", Get<int>(thing, "Status", 0)},
                           {"AdditionalData", Get<std::string>(thing, "AdditionalData", "")}});
    }
    for (const json& character : Get<json>(_design, "Characters", json::array())) {
        const glm::ivec2 column = _centre + Column(character, "Column");
        // All things have levelled their ground by now and no later pass changes _tops, so the
        // heights read for characters and the start are final.
        if (Top(column) < _water) throw DesignError("a character slot at " + character.at("Column").dump() + " is not on dry land");
        _reserved.insert(column);
        json slot = {{"Position", {column.x, Top(column) + 1, column.y}}, {"Orientation", Get<int>(character, "Orientation", 0)}};
        if (character.contains("CharacterData")) slot["CharacterData"] = character.at("CharacterData");
        _characters.push_back(slot);
    }
    const glm::ivec2 start = _centre + Column(_design, "Start");
    if (Top(start) < _water) throw DesignError("the start is not on dry land");
    _reserved.insert(start);
    // Half a cell in x and z centres the position in its column; y is the first cell above the
    // ground.
    _start = {static_cast<float>(start.x) + 0.5f, static_cast<float>(Top(start) + 1), static_cast<float>(start.y) + 0.5f};
}

// Pass 3: the columns, top to bottom: beach sand, or grass over dirt, over stone with ores.
void Builder::BuildTerrain() {
    // The terrain blocks and ores are loaded before the first cell is placed, so a missing asset
    // stops the pass early.
    const BlockData* grass = Block("Grass", "Items/Blocks/Grass.json");
    const BlockData* dirt = Block("Dirt", "Items/Blocks/Dirt.json");
    const BlockData* stone = Block("Stone", "Items/Blocks/Stone.json");
    const BlockData* sand = Block("Sand", "Items/Blocks/Sand.json");
    const BlockData* sandstone = Block("Sandstone", "Items/Blocks/Sandstone.json");
    const BlockData* gravel = Block("Gravel", "Items/Blocks/Gravel.json");
    std::vector<std::pair<const BlockData*, float>> ores;
    for (const json& ore : Get<json>(_design, "Ores", json::array()))
        ores.emplace_back(Asset<BlockData>(ore.at("Block").get<std::string>()), ore.at("Chance").get<float>());
    const int rockAbove = _baseY + Get<int>(_design, "RockAbove", 9);
    const float beachWidth = Get<float>(_design, "BeachWidth", 0.2f);

    for (const auto& [column, top] : _tops) {
        const float inland = _inland[column];
        // With water at 11, tops up to 11 are beach anywhere, while a top of 12 is beach only near
        // the shore, below inland 0.24 at the default width.
        const bool beach = top <= _water || (top == _water + 1 && inland < beachWidth * 1.2f);
        const bool rock = top >= rockAbove;
        for (int y = _baseY; y <= top; ++y) {
            const int depth = top - y;
            const BlockData* block = stone;
            if (beach) {
                // Depth counts down from the surface, so sand covers the top three cells.
                block = depth < 3 ? sand : sandstone;
            } else if (rock) {
                block = depth == 0 && CellChance(column.x, y, column.y, _seed, 1) < 0.25f ? gravel : stone;
            } else if (depth == 0) {
                block = grass;
            } else if (depth <= 3) {
                block = dirt;
            }
            // Ores replace stone only. Grassy columns reach stone at depth 4, so the depth limit
            // matters for bare rock, whose top three cells stay free of ore.
            if (block == stone && depth >= 3) {
                float roll = CellChance(column.x, y, column.y, _seed, 2);
                for (const auto& [ore, chance] : ores) {
                    // One roll serves the whole list. With chances 0.05 and 0.03, a roll of 0.07
                    // misses the first, drops to 0.02 and hits the second; from 0.08 up the cell
                    // stays stone.
                    if (roll < chance) {
                        block = ore;
                        break;
                    }
                    roll -= chance;
                }
            }
            Place(block, {column.x, y, column.y}, true);
        }
    }
}

// Pass 3b: ellipsoids of one block (sea stacks, outcrops, arches when a second one is
// carved out of the first with an empty block).
void Builder::AddEllipsoids() {
    // Shapes apply in the order of the design, so one that carves must follow the one it cuts
    // into. At is relative to the island centre in x and z, but its y is a grid height.
    for (const json& shape : Get<json>(_design, "Ellipsoids", json::array())) {
        const glm::vec3 at(shape.at("At")[0].get<float>(), shape.at("At")[1].get<float>(), shape.at("At")[2].get<float>());
        const glm::vec3 radius(shape.at("Radius")[0].get<float>(), shape.at("Radius")[1].get<float>(), shape.at("Radius")[2].get<float>());
        const std::string block = Get<std::string>(shape, "Block", "");
        const BlockData* data = block.empty() ? nullptr : Asset<BlockData>(block);
        const glm::vec3 centre = at + glm::vec3(static_cast<float>(_centre.x), 0.0f, static_cast<float>(_centre.y));
        const glm::ivec3 lo = glm::ivec3(glm::floor(centre - radius)), hi = glm::ivec3(glm::ceil(centre + radius));
        // Starting no lower than _baseY keeps carving and filling out of the layers beneath the
        // island.
        for (int y = std::max(lo.y, _baseY); y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z)
                for (int x = lo.x; x <= hi.x; ++x) {
                    // A cell counts when its centre is inside. Along x, with centre 10 and radius
                    // 2, cell 11 lies at 0.75 and is in, while cell 12 lies at 1.25 and is out.
                    const glm::vec3 d = (glm::vec3(x, y, z) + 0.5f - centre) / radius;
                    if (glm::dot(d, d) > 1.0f) continue;
                    const glm::ivec3 cell(x, y, z);
                    // Reserved columns and their direct neighbours are left alone, so a shape
                    // neither buries a thing nor removes the ground under it.
                    if (Reserved({x, z}, 1)) continue;
                    if (data) Place(data, cell, true);
                    else _world->RemoveBlock(cell);
                }
    }
}

// Pass 3c: sculpted closed meshes (spires, crags), filled through the mesh voxelizer.
void Builder::AddMeshes() {
    for (const json& shape : Get<json>(_design, "Meshes", json::array())) {
        Core::Worlds::GeneratedMeshModel mesh;
        for (const json& v : shape.at("Vertices")) mesh.Vertices.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        mesh.Triangles = shape.at("Triangles").get<std::vector<int>>();
        // The bounds below start from the first vertex, and the indices are read as triples, so
        // both conditions must hold before going on.
        if (mesh.Vertices.empty() || mesh.Triangles.size() % 3 != 0) throw DesignError("a mesh needs vertices and whole triangles");
        const glm::vec3 offset = glm::vec3(shape.at("At")[0].get<float>(), shape.at("At")[1].get<float>(), shape.at("At")[2].get<float>()) +
                                 glm::vec3(static_cast<float>(_centre.x), 0.0f, static_cast<float>(_centre.y));
        glm::vec3 lo = mesh.Vertices[0], hi = mesh.Vertices[0];
        for (const glm::vec3& v : mesh.Vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        const BlockData* block = Asset<BlockData>(shape.at("Block").get<std::string>());
        // Rounding the bounds outwards to whole cells makes the searched box cover the whole mesh.
        const auto cells = MeshVoxelizator::Generate(mesh, offset, glm::ivec3(glm::floor(lo + offset)), glm::ivec3(glm::ceil(hi + offset)));
        Engine::Log::Info(Engine::Format("Points count: {0}", static_cast<int>(cells.size())));
        for (const glm::ivec3& cell : cells) {
            // The same limits as for ellipsoids: nothing lower than the base and nothing on or
            // beside a reserved column.
            if (cell.y < _baseY || Reserved({cell.x, cell.z}, 1)) continue;
            Place(block, cell, true);
        }
    }
}

// Pass 4: presets (trees, boulders) spread by the seed, apart from each other and from things.
void Builder::PlantPresets(const char* key, bool onSand) {
    const int spacing = Get<int>(_design, "TreeSpacing", 4);
    // The added 1 or 2 gives boulders and trees separate random sequences for the same seed.
    Engine::RandomGenerator random(static_cast<std::uint64_t>(_seed) * 977u + (onSand ? 1u : 2u));
    std::vector<glm::ivec2> candidates;
    for (const auto& [column, top] : _tops) {
        const bool sandy = top <= _water + 1;
        // With water at 11, boulders need a top of 11 or more and trees one of 13 or more.
        // Boulders have no upper limit, so they can also land on high ground.
        if (top < _water + (onSand ? 0 : 1) || (!onSand && sandy)) continue;
        if (Reserved(column, 3)) continue;
        candidates.push_back(column);
    }
    for (const json& entry : Get<json>(_design, key, json::array())) {
        const auto* preset = Asset<Core::Worlds::Data::DesignBlockPresetData>(entry.at("Preset").get<std::string>());
        const int count = entry.at("Count").get<int>();
        int placed = 0;
        // At most 40 tries per wanted preset, so a crowded island ends up with fewer presets
        // instead of looping forever. The check for empty candidates avoids drawing from an empty
        // range.
        for (int attempt = 0; attempt < count * 40 && placed < count && !candidates.empty(); ++attempt) {
            const glm::ivec2 column = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
            const bool crowded = std::any_of(_floraTaken.begin(), _floraTaken.end(), [&](const glm::ivec2& other) {
                // Crowded means close on both axes: at spacing 4 an anchor 3 away in x and z is
                // refused, while one 4 away in x alone is accepted.
                return std::abs(other.x - column.x) < spacing && std::abs(other.y - column.y) < spacing;
            });
            if (crowded) continue;
            const auto orientation = static_cast<GridOrientationType>(random.Range(0, 4));
            const glm::ivec3 anchor(column.x, Top(column) + 1, column.y);
            // Placed without force, unlike terrain and shapes. The whole preset turns by one of
            // four orientations around the cell above the ground.
            for (const auto& block : preset->Blocks) Place(block.BlockData, anchor + block.GetOrientedPosition(orientation), false);
            _floraTaken.insert(column);
            ++placed;
        }
    }
}

// Pass 5: grass tufts and flowers on open grass.
void Builder::PlantFlora() {
    const auto flora = Get<json>(_design, "Flora", json::array());
    for (const auto& [column, top] : _tops) {
        if (Reserved(column, 2)) continue;
        Core::Worlds::IHittableItem* hit = nullptr;
        const glm::ivec3 cell(column.x, top + 1, column.y);
        // The cell may already hold part of a preset, an ellipsoid or a mesh.
        if (_world->TryGetBlockInPosition(cell, hit) && hit) continue;
        Core::Worlds::IHittableItem* ground = nullptr;
        _world->TryGetBlockInPosition({column.x, top, column.y}, ground);
        // The height map does not record carving, so the world is asked whether the surface block
        // is still there; otherwise a plant would hang in the air.
        if (top <= _water + 1 || !ground) continue;
        float roll = CellChance(column.x, top, column.y, _seed, 3);
        for (const json& entry : flora) {
            const float chance = entry.at("Chance").get<float>();
            // The same running subtraction as for ores, so each column gets at most one plant and
            // the entries' chances add up.
            if (roll < chance) {
                Place(Asset<BlockData>(entry.at("Block").get<std::string>()), cell, false);
                break;
            }
            roll -= chance;
        }
    }
}

// Reads the settings the passes depend on, runs them on an empty world, then checks and serialises
// the outcome. A throw from any pass abandons the whole result.
IslandBuildResult Builder::Run() {
    IslandBuildResult result;
    const std::string worldName = _design.at("WorldName").get<std::string>();
    const std::string asset = _design.at("Asset").get<std::string>();
    result.AssetPath = asset + ".json";
    result.ChunksPath = asset + ".chunks";
    _seed = Get<int>(_design, "Seed", 1);
    _baseY = Get<int>(_design, "BaseY", _settings.ChunkDimension().y);
    _water = _settings.WaterHeight();
    _centre = Column(_design, "Center");

    Engine::GameObject* go = Engine::GameObject::Create("IslandDesigner");
    _world = go->AddComponent<Core::Worlds::World>();
    auto* items = Asset<Core::Items::AllItemsData>("Items/AllItemsData.json");
    // The world gets its items, grid and an empty chunk list before the first pass places a block.
    _world->SetItems(items);
    _world->SetWorldSettings(_grid);
    _world->SetChunks({});

    // Things must come between heights and terrain, because they alter the heights. Presets wait
    // for the shapes so they meet finished ground, and flora goes last to fill only cells left
    // free.
    ShapeHeights();
    PlaceThings();
    BuildTerrain();
    AddEllipsoids();
    AddMeshes();
    PlantPresets("Trees", false);
    PlantPresets("Boulders", true);
    PlantFlora();

    // Nothing the designer placed may stand inside a block.
    for (std::size_t i = 0; i < _thingCells.size(); ++i) {
        for (const glm::ivec3& cell : _thingCells[i]) {
            Core::Worlds::IHittableItem* hit = nullptr;
            if (_world->TryGetBlockInPosition(cell, hit) && hit)
                throw DesignError("thing " + std::to_string(i) + " overlaps a block at " + std::to_string(cell.x) + ", " +
                                  std::to_string(cell.y) + ", " + std::to_string(cell.z));
        }
    }

    Core::Worlds::Data::IslandData island;
    island.WorldName = worldName;
    // The chunks have to be taken before the game object is destroyed, since the world is its
    // component.
    island.Chunks = _world->GetAllChunksToSave();
    Engine::DestroyImmediate(go);
    _world = nullptr;

    const BlockData* sand = Block("Sand", "Items/Blocks/Sand.json");
    Core::Worlds::Generation::IslandDataUnderwaterGenerator underwater;
    // The callback tells the generator which ids are transparent; an id that yields no block
    // counts as opaque.
    const int added = underwater.GenerateUnderwaterChunks(island.Chunks, _grid, sand->Id, [items](std::uint16_t id) {
        const BlockData* block = items->FindBlockOrDefault(id);
        return block && block->IsTransparent;
    });
    Engine::Log::Info(Engine::Format("Island {0} floor data populated. Count {1}", worldName, added));
    island.RemoveEmptyChunks();
    // Counted from the chunks that get serialised, after the sea floor step and the removal of
    // empty chunks.
    for (const auto& chunk : island.Chunks) result.BlockCount += static_cast<int>(chunk.Blocks.size());

    // Characters and Things hold the grid positions worked out in PlaceThings, while Enemies are
    // copied from the design as they are.
    json out = {{"$type", "IslandData"},
                {"WorldName", worldName},
                {"InitialDudePosition", {_start.x, _start.y, _start.z}},
                {"Characters", _characters},
                {"Enemies", Get<json>(_design, "Enemies", json::array())},
                {"Things", _things},
                {"ChunksFile", result.ChunksPath}};
    // Optional keys are written only if the design has them, so the asset carries no null entries
    // for them.
    if (_design.contains("LocalizedName")) out["LocalizedName"] = _design.at("LocalizedName");
    if (_design.contains("TravelMapData")) out["TravelMapData"] = _design.at("TravelMapData");
    result.AssetJson = out.dump(2) + "\n";
    result.ChunksBytes = Core::Worlds::Data::IslandData::WriteChunksFile(island.Chunks);
    return result;
}

}  // namespace

// Catches DesignError as well as JSON errors such as a missing key or a wrong type. On failure the
// caller gets a fresh result with just Error set, never a half-filled one.
IslandBuildResult BuildIsland(const json& design, Engine::AssetDatabase& assets, const Core::Worlds::Data::WorldSettingsData& settings) {
    try {
        Builder builder(design, assets, settings);
        return builder.Run();
    } catch (const std::exception& e) {
        IslandBuildResult failed;
        failed.Error = e.what();
        return failed;
    }
}

}  // namespace Tolvarin::Game::Generation

/*
 * Builds a fixed scene that exercises the renderer: opaque, cutout and transparent blocks, a sky
 * with one sun, distance fog, and a large ground drawn by instancing. Tile names are looked up in
 * a JSON table and turned into areas of one atlas texture, which the block materials share.
 * BuildRenderDemoScene creates everything in one pass; after that only the ground component does
 * work each frame, submitting its cells again.
 */
#include "App/RenderDemoScene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Texture.h"

namespace Tolvarin::App {
namespace {

using namespace Engine;

// Each failure is logged and gives an empty table, so the scene is still built, with tile 0 on
// every face.
std::map<std::string, int> ReadTileList() {
    std::map<std::string, int> tiles;
    std::string text, error;
    const std::string path = Paths::AssetsPath() + "/Textures/blocks_atlas.json";
    if (!Files::ReadAll(path, text, &error)) {
        Log::Error("Tile list not read: " + error);
        return tiles;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // tested before the value is used.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.contains("tiles") || !json["tiles"].is_object()) {
        Log::Error("Tile list " + path + " is not a tile table");
        return tiles;
    }
    for (auto& [name, index] : json["tiles"].items()) {
        // Entries that are not whole numbers are skipped, and their names then count as unknown.
        if (index.is_number_integer()) tiles[name] = index.get<int>();
    }
    return tiles;
}

// Draws the grass field under the scene each frame, instanced.
class DemoGround : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<glm::mat4> cells;
    // An instanced draw lasts for one frame, so it has to be submitted again in each update.
    void Update() override { Graphics::DrawMeshInstanced(mesh, 0, material, cells); }
};

}  // namespace

void BuildRenderDemoScene() {
    auto tiles = ReadTileList();
    // Unknown names fall back to tile 0. The count test comes first because indexing the map with
    // a missing name would add an entry.
    auto tile = [&](const char* name) { return Primitives::AtlasTile(tiles.count(name) ? tiles[name] : 0, 8); };
    auto atlas = Texture2D::LoadAsset("Textures/blocks_atlas.png");

    auto material = [&](const char* shader, const char* name) {
        auto m = std::make_shared<Material>(Shader::Find(shader), name);
        m->SetMainTexture(atlas);
        return m;
    };
    auto opaque = material("Lit", "Blocks");
    auto cutout = material("LitCutout", "BlocksCutout");
    auto blended = material("LitTransparent", "BlocksTransparent");

    auto sky = std::make_shared<Material>(Shader::Find("Sky"), "Sky");
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(0.74f, 0.83f, 0.93f));
    // Fog distances count from the camera, which stands at z -6. The far stones begin at z 12 and
    // end at z 52, so they lie about 18 to 58 units away and the last is past the full-fog
    // distance of 55.
    RenderSettings::SetFogStartDistance(12.0f);
    RenderSettings::SetFogEndDistance(55.0f);
    RenderSettings::SetAmbientSkyColor(Color(0.50f, 0.56f, 0.66f));
    RenderSettings::SetAmbientEquatorColor(Color(0.45f, 0.48f, 0.52f));
    RenderSettings::SetAmbientGroundColor(Color(0.28f, 0.25f, 0.22f));
    const glm::vec3 toSun = glm::normalize(glm::vec3(-0.35f, 0.75f, 0.55f));
    sky->SetVector("_SunDir", glm::vec4(toSun, 0.0f));

    auto* sun = GameObject::Create("Sun");
    // The sun object sits at the origin, so looking at the negated vector makes the light shine
    // away from the sun. The sky gets the unnegated direction, and both must come from toSun to
    // agree.
    sun->transform().LookAt(-toSun);
    auto* light = sun->AddComponent<Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(0.6f);

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0.0f, 2.6f, -6.0f});
    cameraObject->transform().LookAt({0.0f, 1.0f, 3.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFarClipPlane(90.0f);
    camera->SetFieldOfView(60.0f);

    // The position is the block's lowest corner, not its centre, because the box runs from 0 to
    // size. The grass block at x -1 with size 2 therefore covers -1 to 1.
    auto block = [&](const char* name, const char* top, const char* side, const char* bottom, const glm::vec3& at,
                     std::shared_ptr<Material> mat, float size = 1.0f) {
        auto mesh = std::make_shared<Mesh>(name);
        // Entry 2 is the top and entry 3 the bottom; the other four are sides. The ground's table
        // further down uses the same order.
        const glm::vec4 faces[6] = {tile(side), tile(side), tile(top), tile(bottom), tile(side), tile(side)};
        Primitives::Box(*mesh, glm::vec3(0.0f), glm::vec3(size), faces);
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
    };
    // The centre piece the camera looks at, then a few neighbours.
    block("GrassBlock", "grass_top", "grass_side", "dirt", {-1.0f, 0.0f, 1.0f}, opaque, 2.0f);
    block("Planks", "planks", "planks", "planks", {-3.5f, 0.0f, 2.0f}, opaque);
    block("Log", "log_top", "log_side", "log_top", {2.0f, 0.0f, 1.5f}, opaque);
    block("Log2", "log_top", "log_side", "log_top", {2.0f, 1.0f, 1.5f}, opaque);
    // Sits at height 2, on top of the two stacked logs.
    block("Leaves", "leaves", "leaves", "leaves", {2.0f, 2.0f, 1.5f}, cutout);
    block("Stone", "stone", "stone", "stone", {3.5f, 0.0f, 4.0f}, opaque);
    block("GoldOre", "gold_ore", "gold_ore", "gold_ore", {-4.0f, 0.0f, 5.0f}, opaque);
    block("Glass", "glass", "glass", "glass", {1.0f, 0.0f, -1.0f}, blended);
    // A row of stones fading into the fog.
    for (int i = 0; i < 6; ++i) {
        // Even stones stand at x -0.5 and odd ones at 2.5, each 8 units beyond the last, so the
        // nearer ones do not hide the whole row.
        block("FarStone", "cobblestone", "cobblestone", "cobblestone", {-0.5f + static_cast<float>(i % 2) * 3.0f, 0.0f, 12.0f + static_cast<float>(i) * 8.0f},
              opaque, 1.5f);
    }

    auto* ground = GameObject::Create("Ground")->AddComponent<DemoGround>();
    ground->mesh = std::make_shared<Mesh>("GroundCell");
    const glm::vec4 grass[6] = {tile("grass_side"), tile("grass_side"), tile("grass_top"), tile("dirt"), tile("grass_side"), tile("grass_side")};
    // The cell reaches from -1 up to 0, which puts its top face at the height where the blocks
    // stand.
    Primitives::Box(*ground->mesh, glm::vec3(0.0f, -1.0f, 0.0f), glm::vec3(1.0f, 0.0f, 1.0f), grass);
    ground->material = opaque;
    // Makes 78 rows of 80 cells, 6240 matrices for one shared mesh. The rows start behind the
    // camera and run to z 70, about 76 units ahead of it, so the far edge is lost in the fog.
    for (int z = -8; z < 70; ++z) {
        for (int x = -40; x < 40; ++x) ground->cells.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, z)));
    }
}

}  // namespace Tolvarin::App

// The block and item visuals: crack stages, the damager's overlay and shatter, the
// aimed-cell highlight, block, thing and base item visuals, and block pickers.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Texture.h"
#include "Modules/Inventory/VisualItemPicker.h"
#include "Scripts/Core/Blocks/BlockMeshData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/Visuals/BlockCrack.h"
#include "Scripts/Core/Worlds/Visuals/BlockDamager.h"
#include "Scripts/Core/Worlds/Visuals/BlockHighlight.h"
#include "Scripts/Core/Worlds/Visuals/BlockVisual.h"
#include "Scripts/Core/Worlds/Visuals/CrackMaterialSettingsData.h"
#include "Scripts/Core/Worlds/Visuals/DesignBlockVisual.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/Worlds/Visuals/ThingVisual.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Core::Worlds;
using Tolvarin::Core::Items::BlockData;
using Tolvarin::Core::Utils::GridOrientationType;

// Checks what the block and item visuals end up showing by reading back their meshes, materials,
// transforms and particles rather than any rendered picture. The crack-stage table runs on its
// own; the other tests share a fixture that loads the item assets in SetUp and builds visuals from
// prefab templates through Make. A typical test makes a component, runs a frame if it has to start
// first, calls Damage, Init or a highlight method, then compares the result with values worked out
// from the atlas layout, the grid cell or the block's own data.
CrackMaterialSettingsData Stages(int n) {
    CrackMaterialSettingsData settings;
    // Each main texture carries its own index, so a test can tell from the name alone which entry
    // was picked.
    for (int i = 0; i < n; ++i) settings._cracks.push_back({"crack_" + std::to_string(i), {}, {}});
    return settings;
}

TEST(CrackStageTest, StartedDamageShowsAtLeastTheFirstCrack) {
    const struct {
        int stages;
        float progress;
        int expected;
    } cases[] = {
        {10, -0.5f, 0}, {10, 0.0f, 0}, {10, 0.01f, 1}, {10, 0.05f, 1}, {10, 0.5f, 4}, {10, 0.999f, 8},
        {10, 1.0f, 9},  {10, 3.0f, 9}, {10, std::numeric_limits<float>::quiet_NaN(), 0},
        {2, 0.0f, 0},   {2, 0.3f, 1},  {2, 1.0f, 1},
    };
    for (const auto& c : cases) {
        const CrackMaterialSettingsData settings = Stages(c.stages);
        EXPECT_EQ(settings.GetCrackStage(c.progress), c.expected) << c.stages << " stages, p = " << c.progress;
        // GetCrackModel has to agree with GetCrackStage for the same progress, including the
        // out-of-range and NaN rows.
        EXPECT_EQ(settings.GetCrackModel(c.progress).MainTexture, "crack_" + std::to_string(c.expected));
    }
}

class VisualTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        items = assets->Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
        // A failed ASSERT here keeps the test body from running, so the tests can use the loaded
        // pointers without checking them again.
        ASSERT_NE(items, nullptr);
        dirt = assets->Load<BlockData>("Items/Blocks/Dirt.json");
        bedrock = assets->Load<BlockData>("Items/Blocks/Bedrock.json");
        grass = assets->Load<BlockData>("Items/Blocks/Grass.json");
        ASSERT_TRUE(dirt && bedrock && grass);
    }
    template <class T>
    T* Make(const char* templateName) {
        // The component may sit on a child of the template's root, hence the search through
        // children. Both an unknown template and a missing component come back as null, so callers
        // assert the result before using it.
        Engine::GameObject* go = Engine::Prefabs::Instantiate(templateName);
        return go ? go->GetComponentInChildren<T>() : nullptr;
    }
    // The atlas rectangle of a tile, (umin, vmin) to (umin + s, vmin + s).
    static glm::vec4 Tile(int t) {
        const float s = 1.0f / 8.0f;
        // Tiles are numbered row by row from the top of an 8 by 8 atlas, while v grows upwards, so
        // the row is subtracted from 1. Tile 9 is column 1, row 1: u = 0.125, v = 1 - 0.125 -
        // 0.125 = 0.75, giving the rectangle (0.125, 0.75) to (0.25, 0.875).
        const float u = s * static_cast<float>(t % 8), v = 1.0f - s * static_cast<float>(t / 8) - s;
        return {u, v, u + s, v + s};
    }
    static bool Inside(glm::vec2 uv, glm::vec4 r) {
        // The slack absorbs float rounding at the tile's edges. It is far below the tile size of
        // 0.125, so a coordinate from the middle of a neighbouring tile still fails.
        constexpr float e = 1e-5f;
        return uv.x >= r.x - e && uv.y >= r.y - e && uv.x <= r.z + e && uv.y <= r.w + e;
    }

    Tolvarin::Core::Items::AllItemsData* items = nullptr;
    BlockData* dirt = nullptr;
    BlockData* bedrock = nullptr;
    BlockData* grass = nullptr;
};

TEST_F(VisualTest, ShippedCrackTableHasTenStagesThatLoad) {
    auto* settings = assets->Load<CrackMaterialSettingsData>(CrackMaterialSettingsData::AssetPath);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->_cracks.size(), 10u);
    for (const auto& stage : settings->_cracks) {
        EXPECT_NE(Engine::Texture2D::LoadAsset(stage.MainTexture), nullptr) << stage.MainTexture;
        EXPECT_NE(Engine::Texture2D::LoadAsset(stage.NormalMap), nullptr) << stage.NormalMap;
        EXPECT_NE(Engine::Texture2D::LoadAsset(stage.HeightMap), nullptr) << stage.HeightMap;
    }
}

TEST_F(VisualTest, ACrackTableOfOneStageIsRefusedNamingTheField) {
    TestSupport::TempDir root;
    std::filesystem::create_directories(root / "Settings");
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the database below reads the file.
    std::ofstream(root / "Settings" / "Cracks.json")
        << R"({"$type": "CrackMaterialSettingsData", "_cracks": [{"MainTexture": "Textures/crack_0.png"}]})";
    Engine::AssetDatabase db(root.path());
    std::string error;
    // TryLoad reports a refusal through the null result and the error text. The text must name
    // both file and field so that whoever edits the asset can find the entry.
    EXPECT_EQ(db.TryLoad<CrackMaterialSettingsData>("Settings/Cracks.json", error), nullptr);
    EXPECT_NE(error.find("Cracks.json"), std::string::npos) << error;
    EXPECT_NE(error.find("_cracks"), std::string::npos) << error;
}

TEST_F(VisualTest, DamageShowsTheCrackStageOverTheBlockAndHidesItAtTheEnd) {
    auto* damager = Make<BlockDamager>("BlockDamager");
    ASSERT_NE(damager, nullptr);
    BlockCrack* crack = damager->_crack;
    ASSERT_NE(crack, nullptr);
    // Checked before the first frame, so the overlay has to be hidden from creation and not only
    // once the component has started.
    EXPECT_FALSE(crack->IsShown()) << "starts hidden";
    Frames(1);

    BlockModel block(dirt, {4, 7, -3}, GridOrientationType::Forward);
    // Half progress over the ten shipped stages is 0.5 * 9 = 4.5, truncated to stage 4, which is
    // why the crack_4 textures are expected below.
    damager->Damage(block, 0.5f);
    EXPECT_TRUE(crack->IsShown());
    EXPECT_EQ(crack->transform().position(), glm::vec3(4, 7, -3)) << "at the cell corner";
    Engine::Material* material = crack->_crackMaterial;
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->mainTexture(), Engine::Texture2D::LoadAsset("Textures/crack_4.png"));
    // The normal and height maps must change together with the main texture; a stage that swapped
    // only the colour would keep the relief of another crack.
    EXPECT_EQ(material->GetTexture("_BumpMap"), Engine::Texture2D::LoadAsset("Textures/crack_4_normal.png"));
    EXPECT_EQ(material->GetTexture("_ParallaxMap"), Engine::Texture2D::LoadAsset("Textures/crack_4_height.png"));

    // The block has taken no hit, so zero progress only hides the overlay. The same call on a
    // destroyed block is what sets off the shatter, so the two cases are told apart by the block's
    // state and not by the progress.
    damager->Damage(block, 0.0f);
    EXPECT_FALSE(crack->IsShown()) << "hidden, not drawn at the last stage, once the dig time is over";
    EXPECT_FALSE(damager->_shutterParticles->isPlaying()) << "a block with health left does not shatter";

    // Showing the crack again first makes the check on ResetDamage meaningful, since the overlay
    // was already hidden by the call before.
    damager->Damage(block, 0.9f);
    EXPECT_TRUE(crack->IsShown());
    damager->ResetDamage();
    EXPECT_FALSE(crack->IsShown());
}

TEST_F(VisualTest, ABrokenBlockShattersIntoPiecesOfItsOwnTile) {
    auto* damager = Make<BlockDamager>("BlockDamager");
    ASSERT_NE(damager, nullptr);
    Frames(1);
    BlockModel block(dirt, {2, 5, 9}, GridOrientationType::Forward);
    // One hit for the block's whole health destroys it. This must come before Damage, which reads
    // the destroyed state to decide whether to shatter.
    block.Hit(nullptr, dirt->TotalHealth, 2.5f);
    ASSERT_TRUE(block.IsDestroyed());

    damager->Damage(block, 0.0f);
    Engine::ParticleSystem* particles = damager->_shutterParticles;
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_GT(particles->particleCount(), 0);
    // The pieces start half a cell in from the corner on each axis: cell (2, 5, 9) gives (2.5,
    // 5.5, 9.5). The crack overlay, by contrast, sits at the corner itself.
    EXPECT_EQ(particles->transform().position(), glm::vec3(2.5f, 5.5f, 9.5f)) << "from the cell centre";
    ASSERT_EQ(particles->meshes(), damager->_particleMeshes);
    // All the pieces use the tile of face 0, even for a block whose faces differ.
    const glm::vec4 tile = Tile(dirt->GetTextureID(0));
    for (const auto& mesh : damager->_particleMeshes) {
        ASSERT_EQ(mesh->uv().size(), static_cast<std::size_t>(mesh->vertexCount()));
        // The UVs repeat in groups of four: vertex 0 takes the tile's lower-left corner and vertex
        // 3 its upper-right, then vertex 4 starts over at the lower-left.
        EXPECT_EQ(mesh->uv()[0], glm::vec2(tile.x, tile.y));
        EXPECT_EQ(mesh->uv()[3], glm::vec2(tile.z, tile.w));
        EXPECT_EQ(mesh->uv()[4], mesh->uv()[0]) << "the four corners repeat";
        for (glm::vec2 uv : mesh->uv()) EXPECT_TRUE(Inside(uv, tile)) << uv.x << ", " << uv.y;
        EXPECT_EQ(mesh->normals().size(), mesh->uv().size());
    }
    Frames(120);
    EXPECT_EQ(particles->particleCount(), 0) << "the pieces fade within their lifetime";
}

TEST_F(VisualTest, AnUndestructableBlockNeverShatters) {
    auto* damager = Make<BlockDamager>("BlockDamager");
    ASSERT_NE(damager, nullptr);
    Frames(1);
    BlockModel block(bedrock, {0, 0, 0}, GridOrientationType::Forward);
    for (int i = 0; i < 50; ++i) {
        // Fifty hits of 100000 would wear down any finite health of up to five million. Damage is
        // called after each one, so a shatter at any point along the way would leave the particles
        // playing or counted.
        block.Hit(nullptr, 100000, 2.5f);
        damager->Damage(block, 0.0f);
    }
    EXPECT_FALSE(damager->_shutterParticles->isPlaying());
    EXPECT_EQ(damager->_shutterParticles->particleCount(), 0);
}

TEST_F(VisualTest, TheHighlightFramesTheAimedCellUntilHidden) {
    auto* highlight = Make<BlockHighlight>("BlockHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->IsShown());
    highlight->ShowAt({-3, 12, 40});
    EXPECT_TRUE(highlight->IsShown());
    EXPECT_EQ(highlight->transform().position(), glm::vec3(-3, 12, 40));
    const Engine::Mesh* cube = highlight->_renderer->mesh();
    ASSERT_NE(cube, nullptr);
    // The bounds must reach below 0 and above 1 in the cell's own space. A cube of exactly one
    // unit would share its planes with the block's faces and compete with them in the depth test.
    EXPECT_LT(cube->bounds().min().x, 0.0f) << "a little larger than the block, so its faces do not hide it";
    EXPECT_GT(cube->bounds().max().y, 1.0f);
    highlight->Hide();
    EXPECT_FALSE(highlight->IsShown());
}

TEST_F(VisualTest, ABlockVisualIsACubeOfTheBlocksTilesAtItsLocalPosition) {
    auto* visual = Make<BlockVisual>("BlockVisual");
    ASSERT_NE(visual, nullptr);
    // Init builds the local position into the vertices, so it has to be set first. Position (1, 2,
    // 3) therefore yields bounds from (1, 2, 3) to (2, 3, 4) instead of a cube at the origin.
    visual->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    visual->Init(*grass);
    EXPECT_EQ(visual->ItemId, grass->Id);
    const Engine::Mesh* mesh = visual->_meshFilter->sharedMesh().get();
    ASSERT_NE(mesh, nullptr);
    // Six faces of four unshared vertices make 24, and two triangles a face make 36 indices.
    // Corners are not shared between faces because each face needs its own UVs.
    ASSERT_EQ(mesh->vertexCount(), 24);
    EXPECT_EQ(mesh->GetTriangles().size(), 36u);
    EXPECT_EQ(mesh->tangents().size(), 24u);
    EXPECT_EQ(mesh->bounds().min(), glm::vec3(1, 2, 3));
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(2, 3, 4));
    for (int f = 0; f < 6; ++f) {
        const glm::vec4 tile = Tile(grass->GetTextureID(f));
        // Face f owns vertices f * 4 to f * 4 + 3, so face 2 covers 8 to 11. The faces must be
        // laid out in the same order as the block's texture ids.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Inside(mesh->uv()[static_cast<std::size_t>(f * 4 + i)], tile)) << "face " << f;
    }
    // Every triangle faces out of the cube (clockwise seen from outside).
    const auto& tris = mesh->GetTriangles();
    const glm::vec3 centre(1.5f, 2.5f, 3.5f);
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const glm::vec3 a = mesh->vertices()[tris[t]], b = mesh->vertices()[tris[t + 1]], c = mesh->vertices()[tris[t + 2]];
        // For a top triangle (1,3,3), (1,3,4), (2,3,4) the edges are (0,0,1) and (1,0,1), and
        // their cross product is (0,1,0), pointing up. The triangle's middle lies 0.5 above the
        // centre, so the dot product is 0.5. Swapping two indices would turn the sign and the face
        // would be culled from outside.
        const glm::vec3 clockwiseNormal = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(clockwiseNormal, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << t / 3;
    }
}

TEST_F(VisualTest, ABlockVisualGivenAToolLogsAndKeepsItsMesh) {
    auto* visual = Make<BlockVisual>("BlockVisual");
    ASSERT_NE(visual, nullptr);
    visual->Init(*dirt);
    const auto before = visual->_meshFilter->sharedMesh();
    auto* axe = assets->Load<Tolvarin::Core::Items::ItemData>("Items/Tools/Axe.json");
    ASSERT_NE(axe, nullptr);
    Engine::LogCapture log;
    visual->Init(*axe);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to init block visual " + axe->InvItemId()));
    // The refused item must leave both the mesh and the data untouched, or the visual would draw
    // one item while reporting another.
    EXPECT_EQ(visual->_meshFilter->sharedMesh(), before);
    EXPECT_EQ(visual->data(), dirt);
}

TEST_F(VisualTest, ADesignPreviewDrawsEveryFaceOfTheBlocksOwnTemplate) {
    auto* go = Engine::GameObject::Create("Preview");
    auto* filter = go->AddComponent<Engine::MeshFilter>();
    auto* preview = go->AddComponent<DesignBlockVisual>();
    preview->_data = grass;
    preview->DebugInit();
    preview->DebugInit();  // rebuilt, not appended
    const Engine::Mesh* mesh = filter->sharedMesh().get();
    ASSERT_NE(mesh, nullptr);
    const auto& faces = grass->Mesh->FacesData;
    std::size_t vertices = 0, indices = 0;
    for (const auto& face : faces) {
        vertices += face.VerticesData.size();
        indices += face.Triangles.size();
    }
    ASSERT_EQ(static_cast<std::size_t>(mesh->vertexCount()), vertices);
    EXPECT_EQ(mesh->GetTriangles().size(), indices);
    // v runs on across the faces, as the mesh holds their vertices one after another, while i
    // restarts at 0 for each face.
    std::size_t v = 0;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const glm::vec4 tile = Tile(grass->GetTextureID(static_cast<int>(f)));
        for (std::size_t i = 0; i < faces[f].VerticesData.size(); ++i, ++v) {
            EXPECT_EQ(mesh->vertices()[v], faces[f].VerticesData[i].Position);
            EXPECT_TRUE(Inside(mesh->uv()[v], tile)) << "face " << f;
            EXPECT_NEAR(glm::length(mesh->normals()[v]), 1.0f, 1e-4f);
        }
    }
    // The last face's triangles point at its own vertices, past those of the faces before.
    EXPECT_EQ(mesh->GetTriangles().back(), static_cast<std::uint32_t>(faces.back().Triangles.back()) +
                                               static_cast<std::uint32_t>(vertices - faces.back().VerticesData.size()));
}

TEST_F(VisualTest, AHighlightedItemDrawsAnExtraPassOverItsMaterial) {
    auto* visual = Make<BlockVisual>("BlockVisual");
    ASSERT_NE(visual, nullptr);
    const auto own = visual->_renderer->sharedMaterial();
    visual->Highlight();
    ASSERT_EQ(visual->_renderer->sharedMaterials().size(), 2u);
    // The item's own material must stay in slot 0, with the highlight after it; replacing it would
    // lose the block's tiles.
    EXPECT_EQ(visual->_renderer->sharedMaterials()[0], own);
    EXPECT_EQ(visual->_renderer->sharedMaterials()[1], visual->_highlightMaterial);
    // The base fills the cell of its position, with the grid's small bias.
    visual->transform().SetPosition({-0.00005f, 3.9f, -0.0002f});
    // Coordinates are floored after a bias larger than 0.00005 and smaller than 0.0002: x =
    // -0.00005 is lifted into cell 0, z = -0.0002 stays in cell -1, and y = 3.9 gives 3, not 4.
    // The qualified call runs the base class version even if BlockVisual overrides it.
    EXPECT_EQ(visual->ItemVisual::GetOccupiedGridPositions(), std::vector<glm::ivec3>{glm::ivec3(0, 3, -1)});
}

TEST_F(VisualTest, AThingVisualListsTheCellsItsRotationFills) {
    Tolvarin::Core::Items::ThingItemData bench;
    bench.Id = 301;
    bench.DefaultSize = {2, 1, 1};
    const struct {
        float yaw;
        // The size turns about the position, which is a corner of the thing. For the second cell
        // the centre offset (1.5, 0.5, 0.5) becomes (0.5, 0.5, -1.5) at yaw 90, so from (10, 4,
        // 20) it lands at (10.5, 4.5, 18.5), cell (10, 4, 18). Order counts, since whole vectors
        // are compared.
        std::vector<glm::ivec3> cells;
    } cases[] = {
        {0.0f, {{10, 4, 20}, {11, 4, 20}}},
        {90.0f, {{10, 4, 19}, {10, 4, 18}}},
        {180.0f, {{9, 4, 19}, {8, 4, 19}}},
    };
    for (const auto& c : cases) {
        auto* visual = Make<ThingVisual>("ThingVisual");
        ASSERT_NE(visual, nullptr);
        visual->transform().SetPosition({10.0f, 4.0f, 20.0f});
        visual->transform().SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
        EXPECT_TRUE(visual->GetOccupiedGridPositions().empty()) << "no thing data yet";
        visual->Init(bench);
        EXPECT_EQ(visual->GetOccupiedGridPositions(), c.cells) << "yaw " << c.yaw;
        EXPECT_EQ(visual->GetOccupiedGridPositions(), c.cells) << "refilled, not appended";
    }
}

TEST_F(VisualTest, AThingVisualIsTintedByWhetherItsPlaceIsFree) {
    auto* visual = Make<ThingVisual>("ThingVisual");
    ASSERT_NE(visual, nullptr);
    Tolvarin::Core::Items::ThingItemData chest;
    chest.Id = 302;
    visual->Init(chest);
    EXPECT_EQ(visual->transform().localScale(), visual->_config->_equipmentScale);
    Frames(1);  // starting shows the place as free
    // The same material is read before and after the change, so the tint has to be written into
    // it; swapping in another material would leave this one at the success colour.
    Engine::Material* material = visual->_renderer->sharedMaterial().get();
    ASSERT_NE(material, nullptr);
    EXPECT_FALSE(visual->HasCollision);
    EXPECT_EQ(material->color(), visual->_config->_successColor);
    visual->HighlightOccupation(true);
    EXPECT_TRUE(visual->HasCollision);
    EXPECT_EQ(material->color(), visual->_config->_failColor);
}

TEST_F(VisualTest, ABlockPickerShowsTheBlockAsASmallHighlightedCube) {
    EXPECT_EQ(dirt->Setup->ItemPickerTemplate, "BlockItemPicker");
    Engine::GameObject* go = Engine::Prefabs::Instantiate(dirt->Setup->ItemPickerTemplate);
    ASSERT_NE(go, nullptr);
    auto* picker = go->GetComponent<Tolvarin::DudeInventory::BlockItemPicker>();
    ASSERT_NE(picker, nullptr);
    picker->Init(dirt, 3);
    auto* visual = go->GetComponentInChildren<BlockVisual>();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->ItemId, dirt->Id);
    EXPECT_EQ(visual->transform().parent(), picker->_visualHolder);
    // The offset is applied after Init. Were it set before, it would be built into the mesh and
    // then applied a second time by the transform.
    EXPECT_EQ(visual->transform().localPosition(), picker->_visualOffset);
    EXPECT_EQ(visual->_renderer->sharedMaterials().size(), 2u) << "highlighted";
    ASSERT_NE(visual->_meshFilter->sharedMesh(), nullptr);
    // Built at the origin, then moved by the offset: the cube sits centred on the holder.
    EXPECT_EQ(visual->_meshFilter->sharedMesh()->bounds().min(), glm::vec3(0.0f));
}

}  // namespace

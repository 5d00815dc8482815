// Item models as data: the shapes' faces turn outward, tiled and painted parts take
// their own sub-meshes, bad parts are refused, and every shipped tool, food and
// thing has a model that fits the cells a placed thing fills.
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Rendering/Mesh.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"
#include "Support/RuntimeFixture.h"
#include "Support/TempDir.h"

namespace {

using Tolvarin::Core::Worlds::ItemModelData;
using Tolvarin::Core::Worlds::ItemModelPart;
using Tolvarin::Core::Worlds::ItemModelShape;

// Every triangle of the sub-mesh faces away from the point.
void ExpectFacesAwayFrom(const Engine::Mesh& mesh, int subMesh, const glm::vec3& inside) {
    const auto& v = mesh.vertices();
    const auto& tris = mesh.GetTriangles(subMesh);
    // Steps through whole triples. Writing the bound as i + 2 keeps an empty list from wrapping
    // the unsigned size below zero.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
        // The order of the corners decides which way the normal points. It must agree with the
        // direction from the inner point to the triangle's centre. A triangle without area has a
        // zero normal and fails as well, since the product must be above 0.
        const glm::vec3 normal = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - inside), 0.0f) << "triangle " << i / 3;
    }
}

TEST(ItemModel, BoxesAndWedgesBuildOutwardFacesInTheirOwnSubMeshes) {
    Tolvarin::Core::Blocks::WorldBlockSettingsData atlas;
    // Corners are not shared between faces. A box has 6 quads: 24 vertices and 12 triangles. A
    // wedge has 3 quads and 2 triangular ends: 3 * 4 + 2 * 3 = 18 vertices and 3 * 2 + 2 = 8
    // triangles.
    struct Case {
        ItemModelShape shape;
        int tile;
        std::size_t vertices, triangles;
    };
    for (Case c : {Case{ItemModelShape::Box, 10, 24, 12}, Case{ItemModelShape::Wedge, -1, 18, 8},
                   Case{ItemModelShape::Box, -1, 24, 12}}) {
        SCOPED_TRACE(static_cast<int>(c.shape) * 100 + c.tile);
        ItemModelData model;
        ItemModelPart part;
        part.Shape = c.shape;
        part.From = {1.0f, 0.0f, 2.0f};
        part.To = {1.5f, 2.0f, 2.25f};
        // Turned on two axes, so the outward check does not depend on faces lined up with the
        // axes. The inner points used below must still lie inside the part after this turn.
        part.Rotation = {0.0f, 30.0f, 10.0f};
        part.Tile = c.tile;
        model.Parts = {part};
        Engine::Mesh mesh("Model");
        model.BuildMesh(mesh, atlas);
        ASSERT_EQ(mesh.subMeshCount(), 3);
        EXPECT_EQ(mesh.vertices().size(), c.vertices);
        // A tile of 0 or more puts the part in sub-mesh 0, and -1 puts it in sub-mesh 1. Sub-mesh
        // 2 repeats all triangles whichever was chosen.
        const int own = c.tile >= 0 ? 0 : 1;
        EXPECT_EQ(mesh.GetTriangles(own).size(), c.triangles * 3);
        EXPECT_TRUE(mesh.GetTriangles(1 - own).empty());
        EXPECT_EQ(mesh.GetTriangles(2).size(), c.triangles * 3) << "the whole model";
        // A wedge's centroid lies inside it, nearer the full back and bottom.
        const glm::vec3 inside = c.shape == ItemModelShape::Box ? glm::vec3(1.25f, 1.0f, 2.125f) : glm::vec3(1.25f, 0.5f, 2.07f);
        ExpectFacesAwayFrom(mesh, 2, inside);
        if (c.tile >= 0) {
            for (const glm::vec2& uv : mesh.uv()) {
                // Inside tile 10 (row 1, column 2 of the 8 x 8 atlas).
                EXPECT_GE(uv.x, 2.0f / 8.0f);
                EXPECT_LE(uv.x, 3.0f / 8.0f);
                // Rows count down from the top while v grows upward, so row 1 spans 0.75 to 0.875.
                // Column 2 spans u from 0.25 to 0.375.
                EXPECT_GE(uv.y, 1.0f - 2.0f / 8.0f);
                EXPECT_LE(uv.y, 1.0f - 1.0f / 8.0f);
            }
        }
    }
}

TEST(ItemModel, BadPartsAreRefusedNamingTheField) {
    TestSupport::TempDir dir;
    struct Case {
        const char* json;
        const char* field;
    };
    // Each row breaks one rule: no parts at all, a box with no height because both y values are 0,
    // an unknown shape, and tile 64 where an 8 x 8 atlas ends at 63.
    for (Case c : {Case{R"({"Parts": []})", "Parts"},
                   Case{R"({"Parts": [{"From": [0,0,0], "To": [1,0,1]}]})", "To"},
                   Case{R"({"Parts": [{"Shape": "Ball", "From": [0,0,0], "To": [1,1,1]}]})", "Shape"},
                   Case{R"({"Parts": [{"From": [0,0,0], "To": [1,1,1], "Tile": 64}]})", "Tile"}}) {
        SCOPED_TRACE(c.json);
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before it is read. Each row overwrites the same file and opens a new database
        // on it.
        std::ofstream(dir.path() / "Bad.json") << c.json;
        Engine::AssetDatabase db(dir.path());
        std::string error;
        EXPECT_EQ(db.TryLoad<ItemModelData>("Bad.json", error), nullptr);
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

class ShippedModels : public TestSupport::RuntimeFixture {};

TEST_F(ShippedModels, EveryToolFoodAndThingHasAModelAndThingsFitTheirCells) {
    const auto* items = assets->Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
    ASSERT_NE(items, nullptr);
    int models = 0;
    for (const auto* item : items->GetItems()) {
        if (item->ItemType() == Tolvarin::Core::DudeItemType::Block) continue;
        SCOPED_TRACE(item->Name);
        std::string error;
        const auto* model = assets->TryLoad<ItemModelData>(ItemModelData::PathFor(item->Name), error);
        // Stops at the first item without a model, as the bounds below need one.
        ASSERT_NE(model, nullptr) << error;
        ++models;
        glm::vec3 min, max;
        model->Bounds(min, max);
        if (const auto* thing = dynamic_cast<const Tolvarin::Core::Items::ThingItemData*>(item)) {
            // It stands in the cells it fills: on the floor, within its size.
            EXPECT_NEAR(min.y, 0.0f, 1e-4f);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(min, glm::vec3(-1e-4f))));
            // DefaultSize counts cells, and the model may stick out by 0.06 at the far sides: a
            // thing one cell wide may reach 1.06. At the near sides only rounding is allowed.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(max, glm::vec3(thing->DefaultSize) + 0.06f)));
        } else {
            // Held at the grip: about the origin, hand-sized.
            EXPECT_LT(glm::length(max - min), 0.9f);
            EXPECT_LE(glm::length((min + max) * 0.5f), 0.3f);
        }
    }
    // Without a minimum count, a catalogue that lost its tools, food and things would pass the
    // loop unnoticed.
    EXPECT_GE(models, 17);
}

}  // namespace

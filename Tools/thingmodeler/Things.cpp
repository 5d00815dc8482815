// The placed things and the floating barrel, each in its cells' box from the
// anchor corner (0, 0, 0): x across, y up, z deep.
#include "Models.h"

namespace Modeler {

namespace {

const glm::vec4 Wood = Hex(0x9c6b3c), DarkWood = Hex(0x5e3b1e), Iron = Hex(0x7d858e), Steel = Hex(0xc3cad2),
                Straw = Hex(0xd9b75a), Ember = Hex(0xff7a1a), Ash = Hex(0x3a3430);

// Four square legs under a top spanning (x0, z0)..(x1, z1).
void Legs(Model& m, float x0, float z0, float x1, float z1, float height, float thick, glm::vec4 color) {
    for (float x : {x0, x1 - thick})
        for (float z : {z0, z1 - thick}) m.push_back(Box({x, 0, z}, {x + thick, height, z + thick}, color));
}

Model Bed() {
    Model m;
    // Frame with a tall headboard at the far end and a low footboard.
    m.push_back(TileBox({0.02f, 0.12f, 0.02f}, {0.98f, 0.3f, 1.98f}, Planks, Shade(Wood, 1.0f)));
    Legs(m, 0.02f, 0.02f, 0.98f, 1.98f, 0.12f, 0.12f, DarkWood);
    m.push_back(TileBox({0.0f, 0.0f, 1.86f}, {1.0f, 0.95f, 2.0f}, Planks, Shade(Wood, 0.85f)));
    m.push_back(Box({0.0f, 0.95f, 1.86f}, {1.0f, 1.02f, 2.0f}, DarkWood));
    m.push_back(TileBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.1f}, Planks, Shade(Wood, 0.85f)));
    // Mattress, pillow by the headboard, and the blanket turned down over the foot end.
    m.push_back(TileBox({0.06f, 0.3f, 0.1f}, {0.94f, 0.46f, 1.86f}, WoolWhite, Hex(0xf1ede4)));
    m.push_back(TileBox({0.16f, 0.46f, 1.42f}, {0.84f, 0.6f, 1.8f}, WoolWhite));
    m.push_back(TileBox({0.04f, 0.3f, 0.1f}, {0.96f, 0.5f, 1.3f}, WoolRed));
    m.push_back(TileBox({0.04f, 0.5f, 1.18f}, {0.96f, 0.53f, 1.34f}, WoolWhite, Hex(0xf7f3ea)));
    // Blanket hanging over the sides.
    m.push_back(TileBox({0.02f, 0.22f, 0.1f}, {0.04f, 0.5f, 1.3f}, WoolRed, Shade(Hex(0xffffff), 0.85f)));
    m.push_back(TileBox({0.96f, 0.22f, 0.1f}, {0.98f, 0.5f, 1.3f}, WoolRed, Shade(Hex(0xffffff), 0.85f)));
    return m;
}

Model DoorFrame() {
    Model m;
    m.push_back(TileBox({0.0f, 0.0f, 0.0f}, {0.1f, 2.0f, 0.2f}, LogSide, Shade(Wood, 0.8f)));
    m.push_back(TileBox({0.9f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.2f}, LogSide, Shade(Wood, 0.8f)));
    m.push_back(TileBox({0.0f, 1.9f, 0.0f}, {1.0f, 2.0f, 0.2f}, LogSide, Shade(Wood, 0.8f)));
    m.push_back(Box({0.1f, 0.0f, 0.0f}, {0.9f, 0.02f, 0.2f}, DarkWood));  // threshold
    return m;
}

Model DoorPanel() {
    Model m;
    // Vertical planks, two cross battens, hinges on the left and a ring handle on the right.
    for (int i = 0; i < 4; ++i) {
        const float x0 = 0.1f + 0.2f * static_cast<float>(i);
        m.push_back(TileBox({x0, 0.02f, 0.04f}, {x0 + 0.2f, 1.9f, 0.14f}, Planks, Shade(Wood, i % 2 ? 0.95f : 1.05f)));
    }
    for (float y : {0.35f, 1.45f}) m.push_back(Box({0.12f, y, 0.14f}, {0.88f, y + 0.12f, 0.18f}, DarkWood));
    for (float y : {0.32f, 1.42f}) m.push_back(Box({0.1f, y, 0.14f}, {0.32f, y + 0.18f, 0.19f}, Iron));
    m.push_back(Box({0.74f, 0.92f, 0.14f}, {0.8f, 1.02f, 0.24f}, Iron));
    m.push_back(Box({0.72f, 0.84f, 0.22f}, {0.82f, 0.88f, 0.25f}, Steel));
    m.push_back(Box({0.74f, 0.92f, 0.0f}, {0.8f, 1.02f, 0.04f}, Iron));
    return m;
}

Model Door() {
    Model m = DoorFrame();
    Append(m, DoorPanel());
    return m;
}

Model Workbench() {
    Model m;
    m.push_back(TileBox({0.0f, 0.72f, 0.0f}, {1.0f, 0.86f, 1.0f}, Planks));
    Legs(m, 0.04f, 0.04f, 0.96f, 0.96f, 0.72f, 0.14f, DarkWood);
    // A shelf between the legs with a plank on it.
    m.push_back(TileBox({0.1f, 0.2f, 0.1f}, {0.9f, 0.26f, 0.9f}, Planks, Shade(Wood, 0.8f)));
    m.push_back(TileBox({0.2f, 0.26f, 0.25f}, {0.8f, 0.32f, 0.5f}, Planks));
    // A hammer lying on the top: handle and iron head.
    m.push_back(Turned(Box({0.14f, 0.86f, 0.22f}, {0.54f, 0.91f, 0.27f}, Wood), {0.0f, 25.0f, 0.0f}));
    m.push_back(Turned(Box({0.48f, 0.86f, 0.12f}, {0.58f, 0.96f, 0.34f}, Iron), {0.0f, 25.0f, 0.0f}));
    // A saw: steel blade with a wooden grip.
    m.push_back(Box({0.22f, 0.86f, 0.6f}, {0.72f, 0.875f, 0.78f}, Steel));
    m.push_back(Box({0.72f, 0.86f, 0.62f}, {0.88f, 0.92f, 0.76f}, DarkWood));
    // A vise on the near corner.
    m.push_back(Box({0.78f, 0.86f, 0.1f}, {0.96f, 1.0f, 0.3f}, Iron));
    m.push_back(Box({0.84f, 1.0f, 0.15f}, {0.9f, 1.04f, 0.25f}, Steel));
    return m;
}

Model Fireplace() {
    Model m;
    const glm::vec3 c(0.5f, 0.0f, 0.5f);
    // A ring of stones round a bed of ash, crossed logs and glowing embers.
    m.push_back(Box({0.18f, 0.0f, 0.18f}, {0.82f, 0.06f, 0.82f}, Ash));
    Ring(m, c, 0.38f, 10, 0.0f, 0.2f, 0.22f, 0.16f, Hex(0xe2e2e2), Cobble);
    Ring(m, c, 0.4f, 5, 0.14f, 0.26f, 0.16f, 0.12f, Hex(0xf4f4f4), MossyCobble, 36.0f);
    m.push_back(Turned(TileBox({0.2f, 0.08f, 0.44f}, {0.8f, 0.2f, 0.56f}, LogSide), {0.0f, 35.0f, 0.0f}));
    m.push_back(Turned(TileBox({0.2f, 0.14f, 0.44f}, {0.8f, 0.26f, 0.56f}, LogSide), {0.0f, -40.0f, 0.0f}));
    m.push_back(Turned(TileBox({0.22f, 0.2f, 0.45f}, {0.78f, 0.3f, 0.55f}, BirchLog), {0.0f, 90.0f, 0.0f}));
    m.push_back(Box({0.38f, 0.06f, 0.38f}, {0.62f, 0.12f, 0.62f}, Ember));
    m.push_back(Box({0.44f, 0.26f, 0.44f}, {0.56f, 0.36f, 0.56f}, Hex(0xffc23a)));
    return m;
}

Model Table() {
    Model m;
    m.push_back(TileBox({0.0f, 0.76f, 0.0f}, {1.0f, 0.88f, 1.0f}, Planks));
    m.push_back(Box({0.04f, 0.68f, 0.04f}, {0.96f, 0.76f, 0.96f}, DarkWood));  // apron
    Legs(m, 0.06f, 0.06f, 0.94f, 0.94f, 0.68f, 0.12f, DarkWood);
    // A cloth runner, a mug and a candle.
    m.push_back(TileBox({0.3f, 0.88f, 0.0f}, {0.7f, 0.89f, 1.0f}, WoolBlue, Hex(0xd8e2ff)));
    m.push_back(Box({0.16f, 0.88f, 0.62f}, {0.3f, 1.02f, 0.76f}, Hex(0xe9e3d2)));
    m.push_back(Box({0.66f, 0.88f, 0.2f}, {0.76f, 0.92f, 0.3f}, Iron));
    m.push_back(Box({0.69f, 0.92f, 0.23f}, {0.73f, 1.04f, 0.27f}, Hex(0xf4efd8)));
    return m;
}

Model Chair() {
    Model m;
    m.push_back(TileBox({0.14f, 0.44f, 0.14f}, {0.86f, 0.52f, 0.86f}, Planks));
    Legs(m, 0.16f, 0.16f, 0.84f, 0.84f, 0.44f, 0.1f, DarkWood);
    // Back rest: two posts and three rails.
    for (float x : {0.16f, 0.74f}) m.push_back(Box({x, 0.52f, 0.74f}, {x + 0.1f, 1.04f, 0.84f}, DarkWood));
    for (float y : {0.64f, 0.78f, 0.92f}) m.push_back(TileBox({0.26f, y, 0.76f}, {0.74f, y + 0.1f, 0.82f}, Planks));
    m.push_back(TileBox({0.2f, 0.52f, 0.2f}, {0.8f, 0.56f, 0.72f}, WoolRed, Hex(0xe6b8a0)));  // cushion
    return m;
}

Model Shelf() {
    Model m;
    // Two cells wide and two high: back, sides, three boards and what sits on them.
    m.push_back(TileBox({0.0f, 0.0f, 0.0f}, {2.0f, 1.9f, 0.08f}, Planks, Shade(Wood, 0.75f)));
    for (float x : {0.0f, 1.9f}) m.push_back(TileBox({x, 0.0f, 0.0f}, {x + 0.1f, 1.95f, 0.6f}, Planks, Shade(Wood, 0.9f)));
    for (float y : {0.0f, 0.64f, 1.28f, 1.86f}) m.push_back(TileBox({0.1f, y, 0.08f}, {1.9f, y + 0.08f, 0.58f}, Planks));
    // Books of several colours, a jar and a small crate.
    const glm::vec4 books[] = {Hex(0x8e2b2b), Hex(0x2b5a8e), Hex(0x3f7a3a), Hex(0xb08a2e), Hex(0x5b3a7a), Hex(0x8e5a2b)};
    float x = 0.18f;
    for (int i = 0; i < 6; ++i) {
        const float w = 0.09f + 0.02f * static_cast<float>(i % 3);
        const float h = 0.36f + 0.05f * static_cast<float>((i * 7) % 4);
        m.push_back(Box({x, 0.72f, 0.14f}, {x + w, 0.72f + h, 0.5f}, books[i]));
        x += w + 0.015f;
    }
    m.push_back(Box({1.3f, 0.72f, 0.2f}, {1.52f, 1.0f, 0.44f}, Hex(0x9ccfd8)));
    m.push_back(Box({1.28f, 1.0f, 0.18f}, {1.54f, 1.04f, 0.46f}, Hex(0x6e5132)));
    m.push_back(TileBox({0.3f, 0.08f, 0.14f}, {0.8f, 0.48f, 0.54f}, Planks, Shade(Wood, 1.1f)));
    m.push_back(Box({1.2f, 1.36f, 0.2f}, {1.42f, 1.5f, 0.42f}, Hex(0xd9534f)));   // an apple basket
    m.push_back(Box({1.18f, 1.36f, 0.18f}, {1.44f, 1.4f, 0.44f}, Straw));
    m.push_back(Box({0.3f, 1.36f, 0.2f}, {0.5f, 1.66f, 0.4f}, Hex(0x4a7bb5)));
    return m;
}

// Centred on the floor of its cell: staves round a hollow, two iron hoops, a lid.
Model Barrel() {
    Model m;
    const glm::vec3 c(0.0f);
    Ring(m, c, 0.33f, 12, 0.0f, 0.9f, 0.19f, 0.06f, Wood, Planks);
    Ring(m, c, 0.355f, 12, 0.16f, 0.24f, 0.2f, 0.03f, Iron);
    Ring(m, c, 0.355f, 12, 0.66f, 0.74f, 0.2f, 0.03f, Iron);
    m.push_back(TileBox({-0.3f, 0.82f, -0.3f}, {0.3f, 0.86f, 0.3f}, Planks, Shade(Wood, 0.8f)));
    m.push_back(TileBox({-0.3f, 0.02f, -0.3f}, {0.3f, 0.06f, 0.3f}, Planks, Shade(Wood, 0.8f)));
    return m;
}

}  // namespace

std::vector<NamedModel> ThingModels() {
    return {{"Items/Bed", Bed()},
            {"Items/Door", Door()},
            {"Things/DoorFrame", DoorFrame()},
            {"Things/DoorPanel", DoorPanel()},
            {"Items/Workbench", Workbench()},
            {"Items/Fireplace", Fireplace()},
            {"Items/Table", Table()},
            {"Items/Chair", Chair()},
            {"Items/Shelf", Shelf()},
            {"Things/Barrel", Barrel()}};
}

}  // namespace Modeler

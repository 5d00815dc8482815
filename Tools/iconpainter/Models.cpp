/*
 * Draws an icon for a named object in one of two ways. DrawThing assembles furniture and other
 * large objects from boxes and hands them to DrawBoxes, while DrawSprite enlarges 16 x 16
 * character art for tools, food and materials. Both return false and leave the image untouched
 * when they do not know the name, so a caller can tell and try something else. The art tables are
 * built on first use and kept, and recoloured tool variants are added to a cache as they are asked
 * for.
 */
#include "Models.h"

#include <map>
#include <vector>

namespace Icons {
namespace {

// Tile indices into the atlas, counted from 0 along its rows. They must follow the atlas layout,
// since Sample does no lookup by name.
constexpr int Planks = 10, Cobble = 4, LogSide = 8, WoolRed = 42, WoolWhite = 41;

// Lets a box take one painter for all three visible faces, or one for the top and another for both
// sides. Corners must be given low to high, because Box does not sort them.
Box B(glm::vec3 lo, glm::vec3 hi, FacePaint all) { return {lo, hi, all, all, all}; }
Box B(glm::vec3 lo, glm::vec3 hi, FacePaint top, FacePaint sides) { return {lo, hi, top, sides, sides}; }

// A chest body with a darker lid band and a clasp.
std::vector<Box> Chest(Rgba wood, Rgba band, Rgba clasp) {
    // The band sticks out 0.02 past the body, and the clasp reaches z = 1.0, in front of both, so
    // the depth test shows it across the seam on the left-hand face. The lid is the wood colour
    // made 10 percent brighter.
    return {B({0.05f, 0, 0.05f}, {0.95f, 0.55f, 0.95f}, Flat(wood)),
            B({0.03f, 0.55f, 0.03f}, {0.97f, 0.62f, 0.97f}, Flat(band)),
            B({0.05f, 0.62f, 0.05f}, {0.95f, 0.85f, 0.95f}, Flat(Shade(wood, 1.1f))),
            B({0.42f, 0.45f, 0.95f}, {0.58f, 0.7f, 1.0f}, Flat(clasp))};
}

}  // namespace

// Names are compared exactly, including case. Boxes use y for height and share one set of units
// within an object, but DrawBoxes fits each object to the image, so sizes do not compare between
// icons: a door 2 high and a table 0.9 high are both scaled up to the margin.
bool DrawThing(Image& image, const std::string& name, const Atlas& atlas) {
    const Rgba wood = Hex(0x9c6b3c), darkWood = Hex(0x6b4424), iron = Hex(0x8d949c), gold = Hex(0xe8b83a);
    std::vector<Box> boxes;
    if (name == "Workbench") {
        // The two small boxes start at y = 0.85, the height of the body, so they rest on the
        // worktop.
        boxes = {B({0, 0, 0}, {1, 0.85f, 1}, Tile(atlas, Planks), Tile(atlas, LogSide)),
                 B({0.1f, 0.85f, 0.1f}, {0.45f, 0.95f, 0.4f}, Flat(iron)),
                 B({0.6f, 0.85f, 0.55f}, {0.9f, 0.9f, 0.9f}, Flat(darkWood))};
    } else if (name == "Fireplace") {
        // Each layer starts at the height where the one below ends (0.3, 0.45, 0.75) and is
        // narrower, so the top of the lower layer stays visible around it.
        boxes = {B({0, 0, 0}, {1, 0.3f, 1}, Tile(atlas, Cobble)),
                 B({0.25f, 0.3f, 0.3f}, {0.75f, 0.45f, 0.7f}, Flat(darkWood)),
                 B({0.35f, 0.45f, 0.4f}, {0.65f, 0.75f, 0.6f}, Flat(Hex(0xf07a1a))),
                 B({0.43f, 0.75f, 0.46f}, {0.57f, 0.95f, 0.54f}, Flat(Hex(0xffd54a)))};
    } else if (name == "Chest") {
        boxes = Chest(wood, darkWood, iron);
    } else if (name == "SpecialChest") {
        boxes = Chest(Hex(0x3b5fb0), gold, gold);
    } else if (name == "Bed") {
        // The bed is 2 long in z, so it runs down to the left on screen, and the pillow at low z
        // lies at the far end. A tile painter stretches a single tile over the whole face, so the
        // blanket shows one tile drawn out to about twice its width.
        boxes = {B({0, 0, 0}, {1, 0.3f, 2}, Flat(darkWood)),
                 B({0.02f, 0.3f, 0.02f}, {0.98f, 0.45f, 1.98f}, Tile(atlas, WoolRed)),
                 B({0.1f, 0.45f, 0.1f}, {0.9f, 0.58f, 0.6f}, Tile(atlas, WoolWhite))};
    } else if (name == "Door") {
        // The handle stands out on the +Z side, which is the one seen on the left. On the opposite
        // side the door itself would hide it.
        boxes = {B({0, 0, 0.4f}, {1, 2, 0.6f}, Tile(atlas, Planks)),
                 B({0.75f, 0.9f, 0.6f}, {0.88f, 1.05f, 0.7f}, Flat(iron))};
    } else if (name == "Table") {
        boxes = {B({0, 0.75f, 0}, {1, 0.9f, 1}, Tile(atlas, Planks))};
        // The legs are 0.15 wide, so starts at 0.05 and 0.8 leave the same 0.05 gap at both sides:
        // 0.8 + 0.15 = 0.95. They end at 0.75, where the top begins.
        for (float x : {0.05f, 0.8f})
            for (float z : {0.05f, 0.8f}) boxes.push_back(B({x, 0, z}, {x + 0.15f, 0.75f, z + 0.15f}, Flat(darkWood)));
    } else if (name == "Chair") {
        // The backrest stands at low z, the side away from the viewer, so it rises behind the seat
        // without covering it.
        boxes = {B({0.15f, 0.45f, 0.15f}, {0.85f, 0.55f, 0.85f}, Tile(atlas, Planks)),
                 B({0.15f, 0.55f, 0.15f}, {0.85f, 1.2f, 0.27f}, Tile(atlas, Planks))};
        // Legs 0.12 wide starting at 0.73 end at 0.85, flush with the seat's edge.
        for (float x : {0.15f, 0.73f})
            for (float z : {0.15f, 0.73f}) boxes.push_back(B({x, 0, z}, {x + 0.12f, 0.45f, z + 0.12f}, Flat(darkWood)));
    } else if (name == "Shelf") {
        // A back panel and two side walls leave the +Z side open, so the goods on the boards can
        // be seen from the left.
        boxes = {B({0, 0, 0}, {1, 1.6f, 0.1f}, Flat(darkWood)), B({0, 0, 0}, {0.08f, 1.6f, 0.5f}, Flat(darkWood)),
                 B({0.92f, 0, 0}, {1, 1.6f, 0.5f}, Flat(darkWood))};
        for (float y : {0.0f, 0.75f, 1.5f}) boxes.push_back(B({0, y, 0}, {1, y + 0.1f, 0.5f}, Tile(atlas, Planks)));
        // Each item starts at a board's upper surface: 0.75 + 0.1 = 0.85 here, and 0 + 0.1 = 0.1
        // for the next one. Moving a board means moving its item as well.
        boxes.push_back(B({0.15f, 0.85f, 0.15f}, {0.35f, 1.15f, 0.4f}, Flat(Hex(0x3b7dd8))));
        boxes.push_back(B({0.55f, 0.1f, 0.15f}, {0.8f, 0.4f, 0.4f}, Flat(Hex(0xc0392b))));
    } else if (name == "Boat") {
        // Four plank walls stand on the floor at y = 0.25 around an open middle. The seat runs
        // from z = 0.12 to 0.88, exactly the gap between the long walls, and its top at 0.45 stays
        // below their rim at 0.6.
        boxes = {B({0, 0, 0.1f}, {2.4f, 0.25f, 0.9f}, Flat(darkWood)),
                 B({0, 0.25f, 0}, {2.4f, 0.6f, 0.12f}, Tile(atlas, Planks)),
                 B({0, 0.25f, 0.88f}, {2.4f, 0.6f, 1}, Tile(atlas, Planks)),
                 B({0, 0.25f, 0}, {0.12f, 0.6f, 1}, Tile(atlas, Planks)),
                 B({2.28f, 0.25f, 0}, {2.4f, 0.6f, 1}, Tile(atlas, Planks)),
                 B({1.1f, 0.25f, 0.12f}, {1.4f, 0.45f, 0.88f}, Flat(wood))};
    } else {
        return false;
    }
    // The margin of 4 is in pixels, not box units, so it takes up a larger share of a small icon.
    DrawBoxes(image, boxes, 4);
    return true;
}

namespace {

// 16 x 16 pixel art: each character names a palette colour, '.' is empty.
struct Art {
    // There must be 16 rows of at least 16 characters, because DrawSprite indexes them without
    // checking. The pointers refer to string literals, so copying an Art stays cheap and the copy
    // remains valid.
    std::vector<const char*> rows;
    // A character with no entry here is left transparent. That is all that makes '.' empty, so a
    // mistyped letter leaves a hole and gives no error.
    std::map<char, Rgba> palette;
};

const std::map<std::string, Art>& Sprites() {
    const Rgba handle = Hex(0x7a4f2a), handleDark = Hex(0x553519), steel = Hex(0xc9d1d9), steelDark = Hex(0x7d8791);
    // Filled on the first call only and never changed afterwards, so references and pointers into
    // it stay valid for the rest of the run. In the tools, 's' and 'S' must stand for the metal,
    // as TierArt recolours exactly those two; elsewhere the letters are free, and SailCloth uses
    // 's' for its stripes.
    static const std::map<std::string, Art> sprites = {
        {"Axe",
         {{"................", "......ss........", ".....sSSs.......", "....sSSSSs......", "....sSSSShh.....",
           ".....sSShH......", "......shH.......", ".......hH.......", "........hH......", ".........hH.....",
           "..........hH....", "...........hH...", "............hH..", ".............hH.", "..............h.",
           "................"},
          {{'s', steelDark}, {'S', steel}, {'h', handle}, {'H', handleDark}}}},
        {"Pickaxe",
         {{"................", "....ssssss......", "...sSSSSSSs.....", "..sS....hSSs....", "..s....hH.sSs...",
           ".......hH...sS..", "......hH.....s..", ".....hH.........", "....hH..........", "...hH...........",
           "..hH............", ".hH.............", "hH..............", "H...............", "................",
           "................"},
          {{'s', steelDark}, {'S', steel}, {'h', handle}, {'H', handleDark}}}},
        {"Shovel",
         {{"................", "..........sss...", ".........sSSSs..", "........sSSSSs..", "........sSSSs...",
           ".........sSs....", "........hH......", ".......hH.......", "......hH........", ".....hH.........",
           "....hH..........", "...hH...........", "..hHH...........", ".hHHH...........", "..HH............",
           "................"},
          {{'s', steelDark}, {'S', steel}, {'h', handle}, {'H', handleDark}}}},
        {"Sword",
         {{"................", "..............s.", ".............sS.", "............sSs.", "...........sSs..",
           "..........sSs...", ".........sSs....", "........sSs.....", "...g...sSs......", "....g.sSs.......",
           ".....gSs........", "......hg........", ".....hH.g.......", "....hH..........", "...HH...........",
           "................"},
          {{'s', steelDark}, {'S', steel}, {'h', handle}, {'H', handleDark}, {'g', Hex(0xd4a017)}}}},
        {"RawMeat",
         {{"................", "................", "......rrrr......", "....rrRRRRrr....", "...rRRRwRRRRr...",
           "..rRRRwwRRRRRr..", "..rRRRRwRRRRRr..", ".rRRRRRRRRRRRRr.", ".rRRRRRRRRRwwRr.", ".rRRRRRRRRRwRRr.",
           "..rRRRRRRRRRRr..", "...rRRRRRRRRr...", "....rrRRRRrr....", "......rrrr......", "................",
           "................"},
          {{'r', Hex(0x9b1c1c)}, {'R', Hex(0xd9534f)}, {'w', Hex(0xf3d6d0)}}}},
        {"CookedMeat",
         {{"................", "................", "......bbbb......", "....bbBBBBbb....", "...bBBBcBBBBb...",
           "..bBBBccBBBBBb..", "..bBBBBcBBBBBb..", ".bBBBBBBBBBBBBb.", ".bBBBBBBBBBBcBb.", ".bBBBBBBBBBBBBb.",
           "..bBBBBBBBBBBb..", "...bBBBBBBBBb...", "....bbBBBBbb....", "......bbbb......", "................",
           "................"},
          {{'b', Hex(0x5a2e12)}, {'B', Hex(0x9a5a2a)}, {'c', Hex(0xd49a5a)}}}},
        {"Fruit",
         {{"................", "........l.......", ".......lL.......", "......s.LL......", ".......s........",
           "....aaaaaaaa....", "...aAAAAAAAAa...", "..aAAwAAAAAAAa..", "..aAwAAAAAAAAa..", "..aAAAAAAAAAAa..",
           "..aAAAAAAAAAAa..", "..aAAAAAAAAAAa..", "...aAAAAAAAAa...", "....aaAAAAaa....", "......aaaa......",
           "................"},
          {{'a', Hex(0xa8201a)}, {'A', Hex(0xe0392b)}, {'w', Hex(0xf7b2a8)}, {'l', Hex(0x2e7d32)}, {'L', Hex(0x66bb6a)},
           {'s', Hex(0x6d4c41)}}}},
        {"Stick",
         {{"................", "..............h.", ".............hH.", "............hH..", "...........hH...",
           "..........hH....", ".........hH.....", "........hHk.....", ".......hH..k....", "......hH........",
           ".....hH.........", "....hH..........", "...hH...........", "..hH............", "..H.............",
           "................"},
          {{'h', handle}, {'H', handleDark}, {'k', Hex(0x4e7a2a)}}}},
        {"Rope",
         {{"................", "................", ".....rrrrrr.....", "....rRRRRRRr....", "...rRrrrrrrRr...",
           "..rRr......rRr..", "..rRr.rrrr.rRr..", "..rRr.rRRr.rRr..", "..rRr.rRRr.rRr..", "..rRr.rrrr.rRr..",
           "..rRr......rRr..", "...rRrrrrrrRr...", "....rRRRRRRr.r..", ".....rrrrrr..rR.", "..............r.",
           "................"},
          {{'r', Hex(0x8a6d3b)}, {'R', Hex(0xc9a66b)}}}},
        {"SailCloth",
         {{"................", "................", "..cccccccccccc..", "..cCCCCCCCCCCc..", "..cCCCCCCCCCCc..",
           "..cCCCCCCCCCCc..", "..ssssssssssss..", "..cCCCCCCCCCCc..", "..cCCCCCCCCCCc..", "..cCCCCCCCCCCc..",
           "..ssssssssssss..", "..cCCCCCCCCCCc..", "..cCCCCCCCCCCc..", "..cccccccccccc..", "................",
           "................"},
          {{'c', Hex(0xb9b09a)}, {'C', Hex(0xf1ece0)}, {'s', Hex(0xb3362b)}}}},
        {"IronIngot",
         {{"................", "................", "................", "................", "................",
           ".....llllll.....", "....lLLLLLLl....", "...lLLLLLLLLl...", "..sSSSSSSSSSSs..", "..sSSSSSSSSSSs..",
           "..sSSSSSSSSSSs..", "..ssssssssssss..", "................", "................", "................",
           "................"},
          {{'l', steelDark}, {'L', Hex(0xe3e8ee)}, {'s', Hex(0x5d6670)}, {'S', steel}}}},
        {"RoastedFruit",
         {{"................", "........l.......", ".......lL.......", "......s.LL......", ".......s........",
           "....aaaaaaaa....", "...aAAAAAAAAa...", "..aAAwAAAAAAAa..", "..aAwAAbAAAAAa..", "..aAAAAAAAbAAa..",
           "..aAAbAAAAAAAa..", "..aAAAAAAbAAAa..", "...aAAAAAAAAa...", "....aaAAAAaa....", "......aaaa......",
           "................"},
          {{'a', Hex(0x6e2a12)}, {'A', Hex(0xa8502a)}, {'w', Hex(0xe0a070)}, {'b', Hex(0x3c1a0a)},
           {'l', Hex(0x556b2f)}, {'L', Hex(0x7a8a3a)}, {'s', Hex(0x4e342e)}}}},
        {"MeatSkewer",
         {{"................", ".............h..", "............h...", "..........bbb...", ".........bBBBb..",
           ".........bBcBb..", "........bbBBb...", ".......bBBbb....", "......bBcBb.....", "......bBBBb.....",
           ".....bbBbb......", "....bBBBb.......", "....bBcb........", "...hbbb.........", "..h.............",
           ".h.............."},
          {{'b', Hex(0x5a2e12)}, {'B', Hex(0x9a5a2a)}, {'c', Hex(0xd49a5a)}, {'h', handle}}}},
    };
    return sprites;
}

// The wooden and stone tools: the shipped (iron) tool's art with its metal recoloured.
const Art* TierArt(const std::string& name) {
    // Holds variants already made. Adding to a std::map does not move its other entries, so
    // pointers returned earlier stay good as the cache grows.
    static std::map<std::string, Art> tiers;
    if (auto it = tiers.find(name); it != tiers.end()) return &it->second;
    const struct {
        const char* prefix;
        Rgba dark, light;
    } looks[] = {{"Wooden", Hex(0x8b5e34), Hex(0xc89b62)}, {"Stone", Hex(0x555555), Hex(0x8e8e8c)}};
    for (const auto& look : looks) {
        const std::string prefix = look.prefix;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind(prefix, 0) != 0) continue;
        // "WoodenAxe" loses its 6-letter prefix and finds "Axe". A name such as "StoneWall" leaves
        // "Wall", which has no art, so the result is null and nothing is cached.
        auto base = Sprites().find(name.substr(prefix.size()));
        if (base == Sprites().end()) return nullptr;
        // Works on a copy, because changing the shared entry would recolour the iron tool as well.
        Art art = base->second;
        art.palette['s'] = look.dark;
        art.palette['S'] = look.light;
        return &tiers.emplace(name, std::move(art)).first->second;
    }
    return nullptr;
}

}  // namespace

bool DrawSprite(Image& image, const std::string& name) {
    auto it = Sprites().find(name);
    // An exact name wins; the prefixed variants are tried only when the table has no entry.
    const Art* found = it != Sprites().end() ? &it->second : TierArt(name);
    if (!found) return false;
    const Art& art = *found;
    // Whole-number scaling keeps the pixels square and sharp. Width 48 gives 3 by 3 blocks; width
    // 40 gives 2, so the art fills just the upper left 32 pixels; below 16 the scale is 0 and
    // nothing is drawn. The height is not checked and must be at least 16 times the scale.
    const int scale = image.width / 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            auto c = art.palette.find(art.rows[static_cast<std::size_t>(y)][x]);
            // Empty cells are skipped, not cleared, so anything already in the image shows
            // through.
            if (c == art.palette.end()) continue;
            for (int sy = 0; sy < scale; ++sy)
                for (int sx = 0; sx < scale; ++sx) image.at(x * scale + sx, y * scale + sy) = c->second;
        }
    return true;
}

}  // namespace Icons

// The enemy models: the shark, the golem and the boar as parts of boxes and wedges
// with pivots, and the clips that swim, walk, attack and die with them. Writes one
// model and one clip set per enemy; --check compares with the committed files.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

// Serves for points and sizes in model space as well as for rotations, which are angles in degrees
// about x, y and z. The figures face +z: heads and snouts lie at positive z, tails at negative z.
struct V3 {
    float x, y, z;
};
// Channels run from 0 to 1. There is no alpha here; Box appends a fixed 1.
struct Rgb {
    float r, g, b;
};

// The floats are widened to double when stored, so 0.1f is written as 0.10000000149011612. Since
// --check compares text, changing these fields to double would make the committed files differ
// even though the shapes stay the same.
json Vec(V3 v) { return json::array({v.x, v.y, v.z}); }

// Shape and Rotation are written only when they differ from a plain, unturned box. The json type
// keeps keys in the order they are first assigned, so the order of the statements here is the
// order in the file, and swapping two of them makes --check fail.
json Box(V3 from, V3 to, Rgb c, const char* shape = "Box", V3 rotation = {0, 0, 0}) {
    json b;
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (std::string(shape) != "Box") b["Shape"] = shape;
    b["From"] = Vec(from);
    b["To"] = Vec(to);
    if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0) b["Rotation"] = Vec(rotation);
    b["Color"] = json::array({c.r, c.g, c.b, 1.0f});
    return b;
}

// Mirrors a box across x = 0.
json MirrorBox(V3 from, V3 to, Rgb c) { return Box({-to.x, from.y, from.z}, {-from.x, to.y, to.z}, c); }

// The pivot and the boxes are both given in model space, not relative to the parent. The shark's
// jaw, for instance, has its pivot at y -0.84 and a box from -0.96 to -0.82, although it hangs
// from the head. An empty parent marks a root part and leaves the key out; a null one is not
// allowed, because its first character is read.
json Part(const char* name, const char* parent, V3 pivot, std::vector<json> boxes) {
    json p;
    p["Name"] = name;
    if (parent[0]) p["Parent"] = parent;
    p["Pivot"] = Vec(pivot);
    p["Boxes"] = boxes;
    return p;
}

// One pose of a part: t in seconds from the start of the clip, the rotation, and an optional
// shift. The default for off lets most keys be written with just a time and a rotation.
struct Key {
    float t;
    V3 rot;
    V3 off = {0, 0, 0};
};

// The part name has to match a Part of the same enemy's model letter for letter, as nothing here
// compares the two. Keys are written in the order given, so callers list them by rising time.
json Track(const char* part, std::vector<Key> keys) {
    json t;
    t["Part"] = part;
    // Starting from an explicit array makes an empty key list come out as [] and not as null.
    json ks = json::array();
    for (const Key& k : keys) {
        json j;
        j["Time"] = k.t;
        j["Rotation"] = Vec(k.rot);
        // A missing Offset stands for no shift. The golem's Gather clip ends on such a key, which
        // brings the torso back from its raised position.
        if (k.off.x != 0 || k.off.y != 0 || k.off.z != 0) j["Offset"] = Vec(k.off);
        ks.push_back(j);
    }
    t["Keys"] = ks;
    return t;
}

// A looping swing of a part about x: forward, back, forward.
json Swing(const char* part, float period, float degrees, float phase = 0.0f) {
    // The phase is a switch, not a shift in time: any value but 0 flips the sign. With period 1.4,
    // 22 degrees and phase 1 the keys are -22 at 0, 22 at 0.7 and -22 at 1.4. The first and last
    // keys are equal, so the loop closes without a jump.
    const float a = degrees * (phase == 0.0f ? 1.0f : -1.0f);
    return Track(part, {{0.0f, {a, 0, 0}}, {period * 0.5f, {-a, 0, 0}}, {period, {a, 0, 0}}});
}

// Optional settings reach the file only when they are set, so a clip without triggers has no
// Triggers key at all. A clip can be tied to triggers, to a bool through whileBool, or to both, as
// the shark's Swim is. The strings must not be null, since their first characters are read.
json Clip(const char* name, float duration, bool loop, std::vector<std::string> triggers, std::vector<json> tracks,
          const char* whileBool = "", bool hold = false, const char* endEvent = "") {
    json c;
    c["Name"] = name;
    c["Duration"] = duration;
    c["Loop"] = loop;
    if (!triggers.empty()) c["Triggers"] = triggers;
    if (whileBool[0]) c["WhileBool"] = whileBool;
    if (hold) c["HoldLastPose"] = true;
    if (endEvent[0]) c["EndEvent"] = endEvent;
    c["Tracks"] = tracks;
    return c;
}

// The animation path is relative to the Data folder and must name the clip file that main writes
// for the same enemy; renaming one means renaming the other.
json Model(const char* animation, V3 colliderCenter, V3 colliderSize, std::vector<json> parts) {
    json m;
    m["$type"] = "EnemyModelData";
    m["Animation"] = animation;
    m["ColliderCenter"] = Vec(colliderCenter);
    m["ColliderSize"] = Vec(colliderSize);
    m["Parts"] = parts;
    return m;
}

// The default clip must be the name of one of the clips passed in. The blend time of 0.2 is shared
// by the whole set.
json Clips(const char* defaultClip, std::vector<json> clips) {
    json s;
    s["$type"] = "PartAnimationSet";
    s["DefaultClip"] = defaultClip;
    s["BlendTime"] = 0.2f;
    s["Clips"] = clips;
    return s;
}

// --- Shark: the body rides below the water line (0.58 under its origin), the fin above it.

const Rgb SharkBack{0.36f, 0.45f, 0.55f}, SharkBelly{0.86f, 0.88f, 0.86f}, SharkFin{0.3f, 0.38f, 0.47f},
    Black{0.05f, 0.05f, 0.06f}, Teeth{0.97f, 0.97f, 0.92f}, Mouth{0.55f, 0.18f, 0.2f};

// The collider is centred at y -0.62 with height 0.7, so it spans -0.97 to -0.27, and its length
// of 2.4 spans z -1.2 to 1.2. It covers the trunk but not the extremities: the back fin rises to
// 0.42 and the tail fin reaches z -1.38.
json SharkModel() {
    return Model("Enemies/Models/SharkAnimation.json", {0, -0.62f, 0}, {0.8f, 0.7f, 2.4f},
                 {Part("Body", "", {0, -0.68f, 0},
                       {Box({-0.3f, -0.92f, -0.7f}, {0.3f, -0.44f, 0.62f}, SharkBack),
                        Box({-0.26f, -0.98f, -0.6f}, {0.26f, -0.84f, 0.58f}, SharkBelly),
                        Box({-0.5f, -0.86f, 0.05f}, {-0.3f, -0.8f, 0.35f}, SharkFin),
                        Box({0.3f, -0.86f, 0.05f}, {0.5f, -0.8f, 0.35f}, SharkFin)}),
                  Part("Fin", "Body", {0, -0.44f, 0.0f},
                       {Box({-0.05f, -0.44f, -0.35f}, {0.05f, 0.42f, 0.32f}, SharkFin, "Wedge")}),
                  Part("Head", "Body", {0, -0.68f, 0.62f},
                       {Box({-0.26f, -0.8f, 0.62f}, {0.26f, -0.46f, 1.02f}, SharkBack),
                        Box({-0.2f, -0.72f, 1.02f}, {0.2f, -0.5f, 1.18f}, SharkBack),
                        Box({-0.27f, -0.6f, 0.85f}, {-0.25f, -0.54f, 0.93f}, Black),
                        Box({0.25f, -0.6f, 0.85f}, {0.27f, -0.54f, 0.93f}, Black),
                        Box({-0.2f, -0.82f, 0.7f}, {0.2f, -0.78f, 1.05f}, Mouth)}),
                  Part("Jaw", "Head", {0, -0.84f, 0.68f},
                       {Box({-0.22f, -0.96f, 0.66f}, {0.22f, -0.82f, 1.06f}, SharkBelly),
                        Box({-0.18f, -0.82f, 0.72f}, {0.18f, -0.78f, 1.04f}, Teeth)}),
                  Part("Tail", "Body", {0, -0.68f, -0.7f},
                       {Box({-0.16f, -0.84f, -1.15f}, {0.16f, -0.52f, -0.7f}, SharkBack)}),
                  Part("TailFin", "Tail", {0, -0.68f, -1.15f},
                       {Box({-0.04f, -1.02f, -1.38f}, {0.04f, -0.3f, -1.12f}, SharkFin)})});
}

json SharkClips() {
    // Body and tail turn about y in opposite directions. In sway(1.6f, 4, 18) the body stands at 4
    // and the tail at -18 at the start, at -4 and 18 after 0.8 seconds, and back at the first
    // values at 1.6, ready to loop.
    auto sway = [](float period, float body, float tail) {
        return std::vector<json>{
            Track("Body", {{0, {0, body, 0}}, {period * 0.5f, {0, -body, 0}}, {period, {0, body, 0}}}),
            Track("Tail", {{0, {0, -tail, 0}}, {period * 0.5f, {0, tail, 0}}, {period, {0, -tail, 0}}}),
            Track("TailFin", {{0, {0, -tail, 0}}, {period * 0.5f, {0, tail, 0}}, {period, {0, -tail, 0}}})};
    };
    // Attack opens the jaw to 35 degrees by 0.15, holds it until 0.35 and returns to rest at 0.5,
    // its full duration. Death rolls the body by 180 degrees about z and holds that pose; its end
    // event, DeathAnimEnd, has the same name in all three enemies.
    return Clips("Swim",
                 {Clip("Swim", 1.6f, true, {"Patrol", "Idle"}, sway(1.6f, 4, 18), "Patrol"),
                  Clip("Chase", 0.7f, true, {}, sway(0.7f, 6, 30), "Chase"),
                  Clip("Attack", 0.5f, false, {"Attack"},
                       {Track("Jaw", {{0, {0, 0, 0}}, {0.15f, {35, 0, 0}}, {0.35f, {35, 0, 0}}, {0.5f, {0, 0, 0}}}),
                        Track("Head", {{0, {0, 0, 0}}, {0.2f, {-12, 0, 0}, {0, 0.12f, 0.25f}}, {0.5f, {0, 0, 0}}})}),
                  Clip("Death", 1.2f, false, {"Death"},
                       {Track("Body", {{0, {0, 0, 0}}, {1.2f, {0, 0, 180}, {0, -0.25f, 0}}}),
                        Track("Jaw", {{0, {0, 0, 0}}, {1.2f, {20, 0, 0}}})},
                       "", true, "DeathAnimEnd")});
}

// --- Golem: a hunched figure of stone with mossy shoulders and glowing eyes.

const Rgb Stone{0.5f, 0.5f, 0.52f}, DarkStone{0.36f, 0.36f, 0.38f}, Moss{0.3f, 0.48f, 0.22f}, Glow{0.45f, 0.92f, 1.0f};

// The collider reaches from y 0 at the feet to 1.9 at the top of the head. Its half width is 0.65,
// so the fists, which go out to 0.92, stick out at the sides. The legs are roots and not children
// of the torso, so the torso can lean and sink without dragging them along.
json GolemModel() {
    return Model("Enemies/Models/GolemAnimation.json", {0, 0.95f, 0}, {1.3f, 1.9f, 0.9f},
                 {Part("Torso", "", {0, 0.75f, 0},
                       {Box({-0.52f, 0.72f, -0.32f}, {0.52f, 1.52f, 0.32f}, Stone),
                        Box({-0.4f, 0.8f, 0.32f}, {0.4f, 1.3f, 0.38f}, DarkStone),
                        Box({-0.56f, 1.4f, -0.3f}, {-0.2f, 1.56f, 0.3f}, Moss),
                        Box({0.2f, 1.4f, -0.3f}, {0.56f, 1.56f, 0.3f}, Moss),
                        Box({-0.3f, 0.62f, -0.22f}, {0.3f, 0.74f, 0.22f}, DarkStone)}),
                  Part("Head", "Torso", {0, 1.52f, 0.05f},
                       {Box({-0.24f, 1.52f, -0.16f}, {0.24f, 1.9f, 0.28f}, Stone),
                        Box({-0.16f, 1.7f, 0.28f}, {-0.06f, 1.76f, 0.3f}, Glow),
                        Box({0.06f, 1.7f, 0.28f}, {0.16f, 1.76f, 0.3f}, Glow),
                        Box({-0.26f, 1.62f, 0.22f}, {0.26f, 1.66f, 0.3f}, DarkStone)}),
                  Part("ArmL", "Torso", {-0.66f, 1.42f, 0},
                       {Box({-0.86f, 0.74f, -0.18f}, {-0.5f, 1.54f, 0.18f}, Stone),
                        Box({-0.9f, 1.3f, -0.22f}, {-0.5f, 1.58f, 0.22f}, Moss)}),
                  Part("FistL", "ArmL", {-0.68f, 0.55f, 0},
                       {Box({-0.92f, 0.36f, -0.24f}, {-0.44f, 0.76f, 0.24f}, DarkStone)}),
                  Part("ArmR", "Torso", {0.66f, 1.42f, 0},
                       {Box({0.5f, 0.74f, -0.18f}, {0.86f, 1.54f, 0.18f}, Stone),
                        Box({0.5f, 1.3f, -0.22f}, {0.9f, 1.58f, 0.22f}, Moss)}),
                  Part("FistR", "ArmR", {0.68f, 0.55f, 0},
                       {Box({0.44f, 0.36f, -0.24f}, {0.92f, 0.76f, 0.24f}, DarkStone)}),
                  Part("LegL", "", {-0.26f, 0.7f, 0}, {Box({-0.46f, 0.0f, -0.22f}, {-0.08f, 0.72f, 0.22f}, DarkStone)}),
                  Part("LegR", "", {0.26f, 0.7f, 0}, {Box({0.08f, 0.0f, -0.22f}, {0.46f, 0.72f, 0.22f}, DarkStone)})});
}

json GolemClips() {
    // Single keys at time 0 describe a still pose. The Gather clip opens with the same numbers, so
    // the golem rises without a jump; change them in both places.
    const std::vector<json> dormant = {Track("Torso", {{0, {28, 0, 0}, {0, -0.35f, 0.1f}}}),
                                       Track("Head", {{0, {30, 0, 0}}}),
                                       Track("ArmL", {{0, {-20, 0, 8}}}),
                                       Track("ArmR", {{0, {-20, 0, -8}}})};
    // Each arm swings with the leg of the other side. In walk(1.4f, 22, 14) the start is LegL 22,
    // ArmR 14, LegR -22 and ArmL -14, while the torso rocks 3 degrees to either side about z.
    auto walk = [](float period, float legs, float arms) {
        return std::vector<json>{Swing("LegL", period, legs), Swing("LegR", period, legs, 1),
                                 Swing("ArmL", period, arms, 1), Swing("ArmR", period, arms),
                                 Track("Torso", {{0, {0, 0, 3}}, {period * 0.5f, {0, 0, -3}}, {period, {0, 0, 3}}})};
    };
    // Stance, held by the bool Attacking, rests with the arms at -40 and the torso at 8. Attack
    // and StrongAttack begin and end their tracks on those values, so a blow starts from the
    // stance and falls back into it smoothly; a new stance angle has to be carried into both.
    // Death needs tracks of its own for the legs, because they do not hang from the torso.
    return Clips("Dormant",
                 {Clip("Dormant", 2.0f, true, {}, dormant),
                  Clip("Gather", 4.3f, false, {"Gather"},
                       {Track("Torso", {{0, {28, 0, 0}, {0, -0.35f, 0.1f}}, {3.0f, {-8, 0, 0}, {0, 0.05f, 0}}, {4.3f, {0, 0, 0}}}),
                        Track("Head", {{0, {30, 0, 0}}, {2.0f, {30, 0, 0}}, {3.2f, {-15, 0, 0}}, {4.3f, {0, 0, 0}}}),
                        Track("ArmL", {{0, {-20, 0, 8}}, {3.0f, {-150, 0, 20}}, {4.3f, {0, 0, 0}}}),
                        Track("ArmR", {{0, {-20, 0, -8}}, {3.0f, {-150, 0, -20}}, {4.3f, {0, 0, 0}}})}),
                  Clip("Idle", 3.0f, true, {"Idle"},
                       {Track("Torso", {{0, {0, 0, 0}}, {1.5f, {3, 0, 0}, {0, -0.03f, 0}}, {3.0f, {0, 0, 0}}}),
                        Track("Head", {{0, {0, -10, 0}}, {1.5f, {0, 10, 0}}, {3.0f, {0, -10, 0}}})}),
                  Clip("Walk", 1.4f, true, {"Patrol"}, walk(1.4f, 22, 14)),
                  Clip("Chase", 1.0f, true, {"Chase"}, walk(1.0f, 30, 22)),
                  Clip("Stance", 1.2f, true, {},
                       {Track("ArmL", {{0, {-40, 0, 10}}, {0.6f, {-48, 0, 10}}, {1.2f, {-40, 0, 10}}}),
                        Track("ArmR", {{0, {-40, 0, -10}}, {0.6f, {-48, 0, -10}}, {1.2f, {-40, 0, -10}}}),
                        Track("Torso", {{0, {8, 0, 0}}})},
                       "Attacking"),
                  Clip("Attack", 0.7f, false, {"Attack"},
                       {Track("ArmR", {{0, {-40, 0, -10}}, {0.25f, {-150, 0, -10}}, {0.45f, {-60, 0, 0}}, {0.7f, {-40, 0, -10}}}),
                        Track("Torso", {{0, {8, 0, 0}}, {0.25f, {-6, 18, 0}}, {0.45f, {14, -12, 0}}, {0.7f, {8, 0, 0}}})}),
                  Clip("StrongAttack", 0.8f, false, {"StrongAttack"},
                       {Track("ArmL", {{0, {-40, 0, 10}}, {0.3f, {-170, 0, 10}}, {0.5f, {-75, 0, 0}}, {0.8f, {-40, 0, 10}}}),
                        Track("ArmR", {{0, {-40, 0, -10}}, {0.3f, {-170, 0, -10}}, {0.5f, {-75, 0, 0}}, {0.8f, {-40, 0, -10}}}),
                        Track("Torso", {{0, {8, 0, 0}}, {0.3f, {-12, 0, 0}}, {0.5f, {30, 0, 0}, {0, -0.2f, 0}}, {0.8f, {8, 0, 0}}})}),
                  Clip("Death", 1.4f, false, {"Death"},
                       {Track("Torso", {{0, {0, 0, 0}}, {1.4f, {-80, 0, 0}, {0, -0.45f, -0.5f}}}),
                        Track("LegL", {{0, {0, 0, 0}}, {1.4f, {-70, 0, 0}, {0, -0.35f, 0}}}),
                        Track("LegR", {{0, {0, 0, 0}}, {1.4f, {-70, 0, 0}, {0, -0.35f, 0}}}),
                        Track("ArmL", {{0, {0, 0, 0}}, {1.4f, {-90, 0, 30}}}),
                        Track("ArmR", {{0, {0, 0, 0}}, {1.4f, {-90, 0, -30}}})},
                       "", true, "DeathAnimEnd")});
}

// --- Boar: a stocky brown body with a bristly ridge, a pink snout and white tusks.

const Rgb Hide{0.45f, 0.3f, 0.19f}, DarkHide{0.3f, 0.19f, 0.12f}, Snout{0.85f, 0.56f, 0.55f}, Tusk{0.96f, 0.94f, 0.86f},
    Hoof{0.16f, 0.12f, 0.1f};

json BoarModel() {
    // x and z are the centre of the leg. For LegFL at (-0.18, 0.28) the upper box spans x -0.26 to
    // -0.10 and z 0.20 to 0.36. The hoof is 0.005 wider on each side and overlaps the upper box
    // between y 0.06 and 0.07, so their faces do not coincide. The pivot at 0.32 sits just below
    // the leg's top, where it meets the body.
    auto leg = [](const char* name, float x, float z) {
        return Part(name, "Body", {x, 0.32f, z},
                    {Box({x - 0.08f, 0.06f, z - 0.08f}, {x + 0.08f, 0.34f, z + 0.08f}, DarkHide),
                     Box({x - 0.085f, 0.0f, z - 0.085f}, {x + 0.085f, 0.07f, z + 0.085f}, Hoof)});
    };
    // The collider spans y 0 to 0.84, from the hooves to the tips of the ears, and z -0.6 to 0.8,
    // so the snout, ending near 0.88, reaches a little beyond it.
    return Model("Enemies/Models/BoarAnimation.json", {0, 0.42f, 0.1f}, {0.7f, 0.84f, 1.4f},
                 {Part("Body", "", {0, 0.5f, 0},
                       {Box({-0.3f, 0.28f, -0.5f}, {0.3f, 0.74f, 0.42f}, Hide),
                        Box({-0.1f, 0.74f, -0.42f}, {0.1f, 0.82f, 0.4f}, DarkHide),
                        Box({-0.26f, 0.24f, -0.42f}, {0.26f, 0.3f, 0.34f}, DarkHide),
                        Box({-0.03f, 0.55f, -0.62f}, {0.03f, 0.7f, -0.5f}, DarkHide)}),
                  Part("Head", "Body", {0, 0.56f, 0.42f},
                       {Box({-0.22f, 0.36f, 0.4f}, {0.22f, 0.72f, 0.74f}, Hide),
                        Box({-0.13f, 0.38f, 0.74f}, {0.13f, 0.56f, 0.88f}, Snout),
                        Box({-0.08f, 0.44f, 0.88f}, {-0.03f, 0.5f, 0.89f}, Hoof),
                        Box({0.03f, 0.44f, 0.88f}, {0.08f, 0.5f, 0.89f}, Hoof),
                        Box({-0.16f, 0.38f, 0.8f}, {-0.12f, 0.52f, 0.84f}, Tusk),
                        Box({0.12f, 0.38f, 0.8f}, {0.16f, 0.52f, 0.84f}, Tusk),
                        Box({-0.18f, 0.6f, 0.74f}, {-0.1f, 0.65f, 0.75f}, Black),
                        Box({0.1f, 0.6f, 0.74f}, {0.18f, 0.65f, 0.75f}, Black),
                        MirrorBox({0.12f, 0.72f, 0.46f}, {0.22f, 0.84f, 0.54f}, DarkHide),
                        Box({0.12f, 0.72f, 0.46f}, {0.22f, 0.84f, 0.54f}, DarkHide)}),
                  leg("LegFL", -0.18f, 0.28f), leg("LegFR", 0.18f, 0.28f), leg("LegBL", -0.18f, -0.36f),
                  leg("LegBR", 0.18f, -0.36f)});
}

json BoarClips() {
    // Diagonal legs move together: LegFL with LegBR, and LegFR with LegBL against them. The body
    // rises twice per period, halfway between the leg keys. For period 0.7 the peaks come at 0.175
    // and 0.525, and it is back at rest height at 0, 0.35 and 0.7.
    auto trot = [](float period, float legs, float bob) {
        return std::vector<json>{Swing("LegFL", period, legs), Swing("LegBR", period, legs), Swing("LegFR", period, legs, 1),
                                 Swing("LegBL", period, legs, 1),
                                 Track("Body", {{0, {0, 0, 0}}, {period * 0.25f, {0, 0, 0}, {0, bob, 0}},
                                                {period * 0.5f, {0, 0, 0}}, {period * 0.75f, {0, 0, 0}, {0, bob, 0}},
                                                {period, {0, 0, 0}}})};
    };
    // In Attack the head dips to 25 degrees and is tossed up to -25 at 0.3, the moment the body is
    // furthest forward, 0.12 along z. Death needs no leg tracks, since the legs are children of
    // the body that tips over by 90 degrees.
    return Clips("Idle",
                 {Clip("Idle", 2.4f, true, {"Idle"},
                       {Track("Head", {{0, {0, 0, 0}}, {0.8f, {18, 0, 0}}, {1.6f, {18, 8, 0}}, {2.4f, {0, 0, 0}}})}),
                  Clip("Walk", 0.7f, true, {"Patrol"}, trot(0.7f, 24, 0.02f)),
                  Clip("Run", 0.4f, true, {"Chase"}, trot(0.4f, 38, 0.05f)),
                  Clip("Attack", 0.5f, false, {"Attack"},
                       {Track("Head", {{0, {0, 0, 0}}, {0.15f, {25, 0, 0}}, {0.3f, {-25, 0, 0}, {0, 0.02f, 0.12f}}, {0.5f, {0, 0, 0}}}),
                        Track("Body", {{0, {0, 0, 0}}, {0.3f, {-6, 0, 0}, {0, 0, 0.12f}}, {0.5f, {0, 0, 0}}})}),
                  Clip("Death", 0.9f, false, {"Death"},
                       {Track("Body", {{0, {0, 0, 0}}, {0.9f, {0, 0, 90}, {0, -0.22f, 0}}}),
                        Track("Head", {{0, {0, 0, 0}}, {0.9f, {10, 0, 0}}})},
                       "", true, "DeathAnimEnd")});
}

// Both modes build the same text first, so a check compares exactly what a run would write, down
// to the indent of one space and the final newline. Check mode changes nothing on disk.
bool Emit(const std::string& path, const json& content, bool check) {
    const std::string text = content.dump(1) + "\n";
    if (check) {
        // Binary mode keeps line ends untouched here and when writing, so the comparison sees the
        // same bytes on each platform.
        std::ifstream in(path, std::ios::binary);
        std::stringstream current;
        current << in.rdbuf();
        // A file that cannot be opened counts as different, so a missing file fails the check too.
        if (!in || current.str() != text) {
            std::cerr << "enemymodeler: " << path << " differs from what the tool writes\n";
            return false;
        }
        return true;
    }
    // The new text goes to a neighbour of the target, which keeps both in one directory for the
    // rename. That directory must already exist; it is not created here.
    const std::string temp = path + ".tmp";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << "enemymodeler: cannot write " << temp << "\n";
            return false;
        }
    }
    // On POSIX systems this replaces an existing target in one step, so a reader sees either the
    // old or the new file, not half of one. If it fails, the .tmp file stays behind.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::cerr << "enemymodeler: cannot replace " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The macro comes from the build and applies when no directory is given. Of several
    // directories on the command line the last one counts.
    std::string assets = ENEMYMODELER_DEFAULT_ASSETS;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg == "--help" || arg == "-h") {
            // Help returns straight from the loop, before any model is built or written.
            std::cout << "usage: enemymodeler [ASSETS_DIR] [--check]\n";
            return 0;
        } else assets = arg;
    }
    const std::string dir = assets + "/Data/Enemies/Models/";
    bool ok = true;
    // The &= evaluates its right side even when ok is already false, so all six files are handled
    // and one check run names each file that differs. Writing ok = ok && Emit(...) would stop at
    // the first failure.
    ok &= Emit(dir + "Shark.json", SharkModel(), check);
    ok &= Emit(dir + "SharkAnimation.json", SharkClips(), check);
    ok &= Emit(dir + "Golem.json", GolemModel(), check);
    ok &= Emit(dir + "GolemAnimation.json", GolemClips(), check);
    ok &= Emit(dir + "Boar.json", BoarModel(), check);
    ok &= Emit(dir + "BoarAnimation.json", BoarClips(), check);
    // A differing or unwritten file gives exit code 1, which lets a script or build step act on
    // the check.
    return ok ? 0 : 1;
}

// The island characters as blocky figures standing on the floor of their cell,
// centred on it and facing +z: each with its own colours, hair and one or two
// things that tell them apart (a hat, a beard, an apron, a lamp helmet).
#include "Models.h"

namespace Modeler {

namespace {

// CharacterModels fills the colours by position, so their order here is part of the contract:
// swapping two of them recolours the figures without a compile error. The flags are set by name
// afterwards. All accessories share the one extra colour, so a figure with two of them wears both
// in the same colour.
struct Look {
    glm::vec4 skin, hair, shirt, trousers, shoes, eyes = Hex(0x2a1f1a);
    bool longHair = false, bald = false, beard = false, bun = false, shorts = false;
    bool strawHat = false, apron = false, leatherApron = false, helmet = false, headband = false, coat = false,
         vest = false;
    glm::vec4 extra{1.0f};  // the colour of the hat, apron, vest or band
};

Model Figure(const Look& k) {
    Model m;
    // Feet, legs, body, arms and hands.
    for (float x : {-0.2f, 0.02f}) {
        // The two x values mirror each other: the legs span -0.2 to -0.02 and 0.02 to 0.2. The
        // shoe reaches further to +z than to -z, which makes the toes point forward.
        m.push_back(Box({x, 0.0f, -0.11f}, {x + 0.18f, 0.1f, 0.13f}, k.shoes));
        if (k.shorts) {
            m.push_back(Box({x + 0.01f, 0.1f, -0.08f}, {x + 0.17f, 0.5f, 0.08f}, k.skin));
            m.push_back(Box({x, 0.5f, -0.1f}, {x + 0.18f, 0.82f, 0.1f}, k.trousers));
        } else {
            m.push_back(Box({x, 0.1f, -0.1f}, {x + 0.18f, 0.82f, 0.1f}, k.trousers));
        }
    }
    m.push_back(Box({-0.26f, 0.8f, -0.14f}, {0.26f, 1.46f, 0.14f}, k.shirt));
    // Stands 0.005 out from the shirt at front and back; with equal depths the two faces would lie
    // in the same plane.
    m.push_back(Box({-0.26f, 0.8f, -0.145f}, {0.26f, 0.86f, 0.145f}, Shade(k.trousers, 0.7f)));  // belt
    for (float x : {-0.38f, 0.26f}) {
        // Only the coat has sleeves. A vest leaves the arms in the shirt's colour.
        m.push_back(Box({x, 0.9f, -0.1f}, {x + 0.12f, 1.44f, 0.1f}, k.coat ? Shade(k.extra, 0.9f) : Shade(k.shirt, 0.92f)));
        m.push_back(Box({x + 0.005f, 0.78f, -0.07f}, {x + 0.115f, 0.9f, 0.07f}, k.skin));
    }
    if (k.coat) {
        // Two halves with a gap of 0.06 that lets the shirt show. At a depth of 0.15 they also
        // cover the belt, which ends at 0.145.
        m.push_back(Box({-0.27f, 0.62f, -0.15f}, {-0.03f, 1.46f, 0.15f}, k.extra));
        m.push_back(Box({0.03f, 0.62f, -0.15f}, {0.27f, 1.46f, 0.15f}, k.extra));
        for (float y : {0.9f, 1.1f, 1.3f}) m.push_back(Box({0.04f, y, 0.15f}, {0.08f, y + 0.04f, 0.16f}, Hex(0xd8c06a)));
    }
    if (k.vest) {
        // Starts at 0.86, the top edge of the belt, so the belt stays visible below it.
        m.push_back(Box({-0.265f, 0.86f, -0.145f}, {-0.06f, 1.44f, 0.145f}, k.extra));
        m.push_back(Box({0.06f, 0.86f, -0.145f}, {0.265f, 1.44f, 0.145f}, k.extra));
    }
    if (k.apron) m.push_back(Box({-0.2f, 0.5f, 0.14f}, {0.2f, 1.3f, 0.17f}, k.extra));
    if (k.leatherApron) {
        m.push_back(Box({-0.22f, 0.4f, 0.14f}, {0.22f, 1.38f, 0.18f}, k.extra));
        m.push_back(Box({-0.06f, 1.0f, 0.18f}, {0.06f, 1.08f, 0.19f}, Hex(0x8d949c)));  // a buckle
    }
    // Head and face.
    m.push_back(Box({-0.2f, 1.46f, -0.2f}, {0.2f, 1.86f, 0.2f}, k.skin));
    for (float x : {-0.13f, 0.05f}) {
        m.push_back(Box({x, 1.64f, 0.2f}, {x + 0.08f, 1.71f, 0.21f}, Hex(0xf5f5f0)));
        // Each layer of the face ends a little further forward than the one below (skin 0.2, white
        // 0.21, pupil 0.215). Portrait paints in order of that front face, so the steps also keep
        // the pupils on top there.
        m.push_back(Box({x + 0.03f, 1.64f, 0.21f}, {x + 0.07f, 1.7f, 0.215f}, k.eyes));
    }
    m.push_back(Box({-0.025f, 1.57f, 0.2f}, {0.025f, 1.64f, 0.23f}, Shade(k.skin, 0.9f)));  // nose
    m.push_back(Box({-0.07f, 1.52f, 0.2f}, {0.07f, 1.545f, 0.21f}, Hex(0x8a3b32)));        // mouth
    if (!k.beard) m.push_back(Box({-0.14f, 1.72f, 0.2f}, {0.14f, 1.74f, 0.21f}, Shade(k.hair, 0.9f)));  // brows
    // Hair.
    if (!k.bald) {
        // The hair sits 0.01 outside the head on each side and begins at 1.8, which leaves the
        // forehead and the brows at 1.72 free.
        m.push_back(Box({-0.21f, 1.8f, -0.21f}, {0.21f, 1.92f, 0.21f}, k.hair));
        m.push_back(Box({-0.21f, 1.5f, -0.21f}, {0.21f, 1.8f, -0.12f}, k.hair));
        for (float x : {-0.21f, 0.16f}) m.push_back(Box({x, 1.68f, -0.12f}, {x + 0.05f, 1.8f, 0.14f}, k.hair));
    } else {
        for (float x : {-0.21f, 0.17f}) m.push_back(Box({x, 1.58f, -0.16f}, {x + 0.04f, 1.72f, 0.06f}, k.hair));
    }
    // Long hair carries on from 1.5, where the back hair ends. Neither this nor the bun looks at
    // bald, so a bald figure with one of these flags would still get it.
    if (k.longHair) m.push_back(Box({-0.21f, 1.18f, -0.22f}, {0.21f, 1.5f, -0.14f}, k.hair));
    if (k.bun) m.push_back(Box({-0.08f, 1.82f, -0.26f}, {0.08f, 1.98f, -0.12f}, k.hair));
    if (k.beard) {
        // This box encloses the mouth, which ends at z 0.21 against 0.22 here, so a bearded figure
        // shows the moustache instead.
        m.push_back(Box({-0.2f, 1.36f, 0.12f}, {0.2f, 1.56f, 0.22f}, k.hair));
        m.push_back(Box({-0.2f, 1.56f, 0.14f}, {-0.1f, 1.64f, 0.21f}, k.hair));
        m.push_back(Box({0.1f, 1.56f, 0.14f}, {0.2f, 1.64f, 0.21f}, k.hair));
        m.push_back(Box({-0.1f, 1.545f, 0.2f}, {0.1f, 1.565f, 0.225f}, Shade(k.hair, 0.85f)));  // moustache
    }
    if (k.strawHat) {
        // The brim at 1.9 cuts into the hair, whose top is 1.92, so no gap opens between them. The
        // crown ends at 2.08, the highest point of any figure; Portrait's view ends at 2.12, so a
        // taller hat would be cropped there.
        m.push_back(Box({-0.34f, 1.9f, -0.34f}, {0.34f, 1.94f, 0.34f}, k.extra));
        m.push_back(Box({-0.2f, 1.94f, -0.2f}, {0.2f, 2.08f, 0.2f}, k.extra));
        m.push_back(Box({-0.205f, 1.94f, -0.205f}, {0.205f, 1.98f, 0.205f}, Hex(0xa8322a)));
    }
    if (k.helmet) {
        m.push_back(Box({-0.23f, 1.84f, -0.23f}, {0.23f, 2.0f, 0.23f}, k.extra));
        // The brim reaches 0.27 in front but 0.25 behind, forming a small peak under the lamp.
        m.push_back(Box({-0.25f, 1.82f, -0.25f}, {0.25f, 1.86f, 0.27f}, Shade(k.extra, 0.85f)));
        m.push_back(Box({-0.06f, 1.88f, 0.23f}, {0.06f, 1.98f, 0.27f}, Hex(0xfff2a8)));  // the lamp
    }
    // Covers the lower edge of the hair at 1.8 and stands 0.005 out from it.
    if (k.headband) m.push_back(Box({-0.215f, 1.76f, -0.215f}, {0.215f, 1.81f, 0.215f}, k.extra));
    return m;
}

}  // namespace

// Each Look gets five colours in field order, or six where the eyes differ from the default, then
// its flags and the extra colour.
std::vector<NamedModel> CharacterModels() {
    const glm::vec4 fair = Hex(0xf1c9a5), tan = Hex(0xd9a066), brown = Hex(0x9c6a44), deep = Hex(0x6b4630);
    Look mara{fair, Hex(0xb9b9b9), Hex(0xe8e4da), Hex(0x2e3440), Hex(0x3b2a1e)};
    mara.bun = true;
    mara.coat = true;
    mara.extra = Hex(0x2d4f7c);
    Look tobin{tan, Hex(0x4a2e1a), Hex(0xc0392b), Hex(0x6b4a2b), Hex(0x5a3b22)};
    tobin.shorts = true;
    tobin.strawHat = true;
    tobin.extra = Hex(0xe3c26a);
    Look ansel{fair, Hex(0xeeeeea), Hex(0xd8cfb8), Hex(0x4d4a42), Hex(0x2e2420)};
    ansel.bald = true;
    ansel.beard = true;
    ansel.vest = true;
    ansel.extra = Hex(0x4f6b3a);
    Look pip{brown, Hex(0x1e1a18), Hex(0xe07b2a), Hex(0x34495e), Hex(0x2b2b2b)};
    pip.apron = true;
    pip.bun = true;
    pip.extra = Hex(0xf4f1ea);
    Look sela{fair, Hex(0xb5432a), Hex(0xf0c93a), Hex(0x3d5a80), Hex(0x6b4a2b), Hex(0x2f6b4f)};
    sela.longHair = true;
    sela.headband = true;
    sela.extra = Hex(0x2a9d8f);
    Look brann{deep, Hex(0x2a1a12), Hex(0x8a8f94), Hex(0x3b3b3b), Hex(0x1e1e1e)};
    brann.beard = true;
    brann.leatherApron = true;
    brann.extra = Hex(0x7a4a26);
    // Shirt and trousers share one colour, so the suit reads as one piece, broken only by the
    // darker belt.
    Look ilsa{tan, Hex(0x5a3a22), Hex(0x5c6e7a), Hex(0x5c6e7a), Hex(0x3b2a1e), Hex(0x3a5a8a)};
    ilsa.helmet = true;
    ilsa.longHair = true;
    ilsa.extra = Hex(0xe8b83a);
    Look wren{brown, Hex(0x6b3e22), Hex(0x2a9d8f), Hex(0x8a6a44), Hex(0x4a3222)};
    wren.vest = true;
    wren.extra = Hex(0x9c6b3c);
    return {{"Characters/Mara", Figure(mara)},   {"Characters/Tobin", Figure(tobin)}, {"Characters/Ansel", Figure(ansel)},
            {"Characters/Pip", Figure(pip)},     {"Characters/Sela", Figure(sela)},   {"Characters/Brann", Figure(brann)},
            {"Characters/Ilsa", Figure(ilsa)},   {"Characters/Wren", Figure(wren)}};
}

// Expects the bare name, without the "Characters/" prefix of the model path. A name not listed,
// such as Wren, gets the last colour.
glm::vec4 Backdrop(const std::string& name) {
    if (name == "Mara" || name == "Tobin") return Hex(0x6fb7c9);   // the cove's sea
    if (name == "Ansel" || name == "Pip") return Hex(0xc9a76f);    // driftwood
    if (name == "Sela") return Hex(0x9fc96f);                      // windswept grass
    if (name == "Brann" || name == "Ilsa") return Hex(0xc9786f);   // the peak's glow
    return Hex(0xb3a3d6);
}

}  // namespace Modeler

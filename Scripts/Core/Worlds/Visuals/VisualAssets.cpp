/*
 * Supplies block settings and materials to the visuals. BlockSettings looks in the hub, then the
 * asset database, then a built-in default. The Create functions each make a new material per call,
 * so a change to one leaves the others alone, while the outline's frame texture is shared between
 * its materials.
 */
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Worlds::Visuals {

const Blocks::WorldBlockSettingsData& BlockSettings() {
    // Static, so the returned reference stays valid after the call.
    static const Blocks::WorldBlockSettingsData fallback;
    // The hub is asked on each call, so its settings take over as soon as it has them.
    if (auto* hub = Game::GameHub::One(); hub && hub->BlockSettings) return *hub->BlockSettings;
    if (auto* db = Engine::AssetDatabase::Current()) {
        std::string error;
        if (auto* settings = db->TryLoad<Blocks::WorldBlockSettingsData>(BlockSettingsPath, error)) return *settings;
        static bool logged = false;
        if (!logged) Engine::Log::Error("Block visuals: " + error + "; using the built-in block settings");
        // Only the message is limited to once; the load is tried again on later calls.
        logged = true;
    }
    return fallback;
}

std::shared_ptr<Engine::Material> CreateAtlasMaterial() {
    auto atlas = Engine::Texture2D::LoadAsset("Textures/blocks_atlas.png");
    // Point sampling keeps texels sharp and does not blend in the neighbouring tile at a tile's
    // edge.
    if (atlas) atlas->SetFilterMode(Engine::FilterMode::Point);
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "BlockAtlas");
    material->SetMainTexture(atlas);
    return material;
}

std::shared_ptr<Engine::Material> CreateCrackMaterial() {
    return std::make_shared<Engine::Material>(Engine::Shader::Find("Crack"), "BlockCrack");
}

std::shared_ptr<Engine::Material> CreateOutlineMaterial() {
    // One texture for every highlight: 16 px with a 1 px dark border, clear inside.
    static std::weak_ptr<Engine::Texture2D> cached;
    // Reuses the frame while something still holds it; once the last holder is gone the lock fails
    // and it is drawn afresh.
    std::shared_ptr<Engine::Texture2D> frame = cached.lock();
    if (!frame) {
        constexpr int size = 16;
        frame = std::make_shared<Engine::Texture2D>(size, size, Engine::Color(0, 0, 0, 0));
        // Only the outer ring is written, x or y at 0 or 15; the other pixels keep the clear
        // colour from the constructor.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (x == 0 || y == 0 || x == size - 1 || y == size - 1) frame->SetPixel(x, y, Engine::Color(0.05f, 0.05f, 0.05f, 0.85f));
        frame->SetFilterMode(Engine::FilterMode::Point);
        frame->SetWrapMode(Engine::TextureWrapMode::Clamp);
        frame->Apply();
        cached = frame;
    }
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("UnlitTransparent"), "BlockHighlight");
    material->SetMainTexture(frame);
    return material;
}

std::shared_ptr<Engine::Material> CreateGlowMaterial() {
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("UnlitTransparent"), "ItemGlow");
    // The low alpha, 0.18, leaves the item's own colours showing through the warm white.
    material->SetColor(Engine::Color(1.0f, 1.0f, 0.85f, 0.18f));
    return material;
}

}  // namespace Tolvarin::Core::Worlds::Visuals

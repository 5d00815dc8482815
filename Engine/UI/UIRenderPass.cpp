/*
 * Turns the frame's draw list into renderer commands. Install ties Draw to the pipeline's UI pass;
 * Draw has UISystem build the list, copies its vertices into one mesh, and then asks MaterialFor
 * for each batch's material before issuing a command. MaterialFor also brings the renderer's copy
 * of the batch's texture up to date. The mesh, scratch arrays, materials and textures live in one
 * PassState and are reused from frame to frame.
 */
#include "Engine/UI/UIRenderPass.h"

#include <map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

// The renderer's copy of one UI texture. version is the TextureData version last uploaded; 0 means
// nothing uploaded yet, since a new TextureData starts at 1.
struct GpuTexture {
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Material> material;
    std::uint32_t version = 0;
};

// The vectors are members so their capacity carries over between frames. shaderMissing remembers a
// failed lookup, so it is tried and logged once, not every frame.
struct PassState {
    Subscription sub;
    std::shared_ptr<Shader> shader;
    bool shaderMissing = false;
    std::map<TextureId, GpuTexture> textures;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    int drawCalls = 0;
};

PassState& P() {
    static PassState p;
    return p;
}

// Copies a UI texture into a renderer texture (rows flipped: the renderer keeps them
// bottom first; alpha-only glyph pages become white with that alpha).
void Upload(const TextureData& src, Texture2D& dst) {
    std::uint8_t* out = dst.data();
    for (int y = 0; y < src.height; ++y) {
        int dy = src.height - 1 - y;
        for (int x = 0; x < src.width; ++x) {
            // The target has four bytes per pixel whatever the source format. In a 2 by 3 image,
            // source pixel x 1, y 0 has i = 1 and dy = 2, so it lands at byte (2 * 2 + 1) * 4 =
            // 20.
            std::size_t o = (static_cast<std::size_t>(dy) * static_cast<std::size_t>(src.width) + static_cast<std::size_t>(x)) * 4;
            std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(src.width) + static_cast<std::size_t>(x);
            if (src.format == TextureFormat::Alpha8) {
                out[o] = out[o + 1] = out[o + 2] = 255;
                out[o + 3] = src.pixels[i];
            } else {
                for (int k = 0; k < 4; ++k) out[o + static_cast<std::size_t>(k)] = src.pixels[i * 4 + static_cast<std::size_t>(k)];
            }
        }
    }
    dst.Apply();
}

// Returns null when the id is not in the UITextures registry, and Draw then skips that batch. The
// projection is set on every call because the screen size may differ from the last frame.
Material* MaterialFor(TextureId id, const glm::mat4& projection) {
    auto& p = P();
    GpuTexture& g = p.textures[id];
    if (!g.material) {
        g.material = std::make_shared<Material>(p.shader, "UI");
        // Screen projection and no fog for the UI, whatever the cameras set globally.
        g.material->SetVector("_FogParams", glm::vec4(0.0f));
        g.material->SetVector("_CameraPos", glm::vec4(0.0f));
    }
    g.material->SetMatrix("_MatrixVP", projection);
    if (id == 0) {
        if (!g.texture) {
            g.texture = Texture2D::white();
            g.material->SetMainTexture(g.texture);
        }
        // Id 0 must return here: the registry numbers from 1, so looking it up would give null and
        // drop untextured quads.
        return g.material.get();
    }
    const TextureData* data = UITextures::Get(id);
    if (!data) return nullptr;
    // A changed size needs a new texture object; a change of pixels alone keeps the object and its
    // material binding.
    if (!g.texture || g.texture->width() != data->width || g.texture->height() != data->height) {
        g.texture = std::make_shared<Texture2D>(data->width, data->height);
        g.texture->SetFilterMode(FilterMode::Bilinear);
        g.texture->SetWrapMode(TextureWrapMode::Clamp);
        g.texture->SetName(data->name);
        g.material->SetMainTexture(g.texture);
        // The new texture has no pixels from the source yet, so the version check below must fail
        // and upload them.
        g.version = 0;
    }
    if (g.version != data->version) {
        Upload(*data, *g.texture);
        g.version = data->version;
    }
    return g.material.get();
}

}  // namespace

void UIRenderPass::Install() {
    auto& p = P();
    if (p.sub.Active()) return;
    p.sub = RenderPipeline::uiPass().Subscribe([](Renderer& r) { Draw(r, Screen::width(), Screen::height()); });
}

const Mesh* UIRenderPass::lastMesh() { return P().mesh.get(); }
int UIRenderPass::lastDrawCalls() { return P().drawCalls; }

void UIRenderPass::Draw(Renderer& renderer, int width, int height) {
    auto& p = P();
    // Reset before the early returns, so a frame that draws nothing reports 0. The mesh is not
    // cleared on those paths and keeps its earlier contents.
    p.drawCalls = 0;
    const UIDrawList& list = UISystem::BuildDrawList();
    if (list.batches().empty()) return;
    if (!p.shader && !p.shaderMissing) {
        p.shader = Shader::Find("UnlitTransparent");
        p.shaderMissing = !p.shader;
        if (p.shaderMissing) Log::Error("UI pass: no UnlitTransparent shader, the UI is not drawn");
    }
    if (!p.shader) return;

    const auto& v = list.vertices();
    p.positions.resize(v.size());
    p.uvs.resize(v.size());
    p.colors.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        p.positions[i] = glm::vec3(v[i].position, 0.0f);
        // Matches the row flip in Upload: the UI's top row, v = 0, is stored last and so is found
        // at v = 1.
        p.uvs[i] = glm::vec2(v[i].uv.x, 1.0f - v[i].uv.y);
        p.colors[i] = Color::FromVec4(v[i].color);
    }
    Mesh& mesh = *p.mesh;
    mesh.Clear();
    mesh.SetVertices(p.positions);
    mesh.SetUVs(p.uvs);
    mesh.SetColors(p.colors);
    const auto& batches = list.batches();
    mesh.SetSubMeshCount(static_cast<int>(batches.size()));
    for (std::size_t b = 0; b < batches.size(); ++b) {
        p.indices.clear();
        for (std::uint32_t q = 0; q < batches[b].quadCount; ++q) {
            // Quads own four consecutive vertices in the shared arrays. With firstQuad 3 and q 2,
            // base is 20 and the triangles are 20, 21, 22 and 20, 22, 23.
            std::uint32_t base = (batches[b].firstQuad + q) * 4;
            p.indices.insert(p.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        mesh.SetTriangles(p.indices, static_cast<int>(b));
    }
    // Maps canvas pixels straight to clip space with the origin at the bottom-left: on an 800 by
    // 600 screen, (400, 300) becomes (0, 0).
    glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    static const glm::mat4 identity(1.0f);
    // Batches go out in list order, back to front, which blending depends on. A skipped batch does
    // not shift the sub-mesh numbers of the others.
    for (std::size_t b = 0; b < batches.size(); ++b) {
        Material* m = MaterialFor(batches[b].texture, projection);
        if (!m) continue;
        DrawCommand cmd;
        cmd.mesh = &mesh;
        cmd.subMesh = static_cast<int>(b);
        cmd.material = m;
        cmd.matrices = &identity;
        renderer.Draw(cmd);
        ++p.drawCalls;
    }
}

}  // namespace Engine

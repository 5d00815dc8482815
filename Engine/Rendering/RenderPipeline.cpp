#include "Engine/Rendering/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CullingGrid.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {
namespace {

// Queues above this are blended and drawn back to front, after the sky.
constexpr int LastOpaqueQueue = 2500;

struct Item {
    int queue;
    const Material* material;
    const Mesh* mesh;
    int subMesh;
    const glm::mat4* matrices;
    int count;
    bool instanced;
    const PropertySheet* properties;
    float distance;
    std::size_t firstIndex = 0, indexCount = 0;  // a run of the sub-mesh (0: all of it)
};

bool g_skipUnseen = true;
bool g_gridCulling = true;

// Whether some triangle of the group can face a camera at eye (in the mesh's space):
// a face looking along d through point p faces the eye only when d.eye > d.p, and the
// group's box holds every such p, so the eye is behind them all when d.eye is at most
// the box's least d.p. Turned diagonal planes are not exact in floats: their keys are
// snapped, and the tests allow the snap.
float FacingMargin(const FacingGroup& g) { return g.facing < FirstDiagonalFacing ? 0.0f : FacingSnap; }

bool MayFace(const FacingGroup& g, const glm::vec3& eye) {
    if (g.facing >= AnyFacing) return true;
    const glm::vec3 d = FacingDirection(g.facing);
    float least = 0.0f;
    for (int k = 0; k < 3; ++k) least += d[k] * (d[k] > 0.0f ? g.lo[k] : g.hi[k]);
    return glm::dot(d, eye) > least - FacingMargin(g);
}

struct Run {
    std::size_t first = 0, count = 0;
};

// The box of a step's faces: the group's box within the step's slab, the points whose
// key along the facing lies between the step's key and the next whole number.
Bounds StepBox(const FacingGroup& g, const FacingStep& step) {
    glm::vec3 lo = g.lo, hi = g.hi;
    const glm::vec3 d = FacingDirection(g.facing);
    if (g.facing < FirstDiagonalFacing) {
        const int axis = g.facing / 2;
        const float from = d[axis] > 0.0f ? step.key : -step.key - 1.0f;
        lo[axis] = std::max(lo[axis], from);
        hi[axis] = std::min(hi[axis], from + 1.0f);
    } else {
        // key = sx x + sz z: within the box, each coordinate is bounded by the other's range.
        const float sx = d.x, sz = d.z;
        const float zLeast = std::min(sz * g.lo.z, sz * g.hi.z), zMost = std::max(sz * g.lo.z, sz * g.hi.z);
        const float xLeast = std::min(sx * g.lo.x, sx * g.hi.x), xMost = std::max(sx * g.lo.x, sx * g.hi.x);
        // sx x lies in [key - zMost, key + 1 - zLeast]; likewise sz z.
        const float xa = sx * (step.key - zMost), xb = sx * (step.key + 1.0f - zLeast);
        const float za = sz * (step.key - xMost), zb = sz * (step.key + 1.0f - xLeast);
        lo.x = std::max(lo.x, std::min(xa, xb));
        hi.x = std::min(hi.x, std::max(xa, xb));
        lo.z = std::max(lo.z, std::min(za, zb));
        hi.z = std::min(hi.z, std::max(za, zb));
    }
    const glm::vec3 margin(FacingMargin(g));
    return Bounds::FromMinMax(lo - margin, glm::max(lo, hi) + margin);
}

// The part of a group that may face the eye and be in view (frustum in the mesh's
// space, or null): all or nothing without steps, else the steps whose key is below the
// eye's (a tail of a falling group, a head of a rising one), less the steps at either
// end of that run that lie out of view (steps are slabs, and the slabs a convex view
// meets are one run).
Run FacingPart(const FacingGroup& g, std::span<const FacingStep> steps, const glm::vec3& eye, const Frustum* view) {
    if (g.count == 0 || !MayFace(g, eye)) return {g.first, 0};
    if (g.stepCount == 0 || g.facing >= AnyFacing) return {g.first, g.count};
    const float e = glm::dot(FacingDirection(g.facing), eye) + FacingMargin(g);
    const FacingStep* step = steps.data() + g.firstStep;
    std::uint32_t from = 0, to = g.stepCount;
    if (g.facing % 2 == 0) {
        while (from < to && step[from].key >= e) ++from;
    } else {
        to = 0;
        while (to < g.stepCount && step[to].key < e) ++to;
    }
    if (view) {
        while (from < to && !view->Intersects(StepBox(g, step[from]))) ++from;
        while (to > from && !view->Intersects(StepBox(g, step[to - 1]))) --to;
    }
    if (from == to) return {g.first, 0};
    const std::uint32_t begin = step[from].offset, end = to == g.stepCount ? g.count : step[to].offset;
    return {g.first + begin, end - begin};
}

std::size_t g_mergeGap = RenderPipeline::DefaultMergeGap;

struct FrameScratch {
    std::vector<Item> items;
    std::vector<glm::mat4> matrices;  // one per drawn renderer; reserved ahead so pointers hold
};

FrameScratch& Scratch() {
    static FrameScratch s;
    return s;
}

const Mesh& FullScreenTriangle() {
    static const std::unique_ptr<Mesh> mesh = [] {
        auto m = std::make_unique<Mesh>("FullScreenTriangle");
        std::vector<glm::vec3> v{{-1, -1, 1}, {-1, 3, 1}, {3, -1, 1}};
        m->SetVertices(v);
        m->SetTriangles({0, 1, 2});
        return m;
    }();
    return *mesh;
}

struct Ids {
    int matrixV = PropertyToID("_MatrixV");
    int matrixP = PropertyToID("_MatrixP");
    int matrixVP = PropertyToID("_MatrixVP");
    int matrixInvVP = PropertyToID("_MatrixInvVP");
    int cameraPos = PropertyToID("_CameraPos");
    int projection = PropertyToID("_ProjectionParams");
    int ambientSky = PropertyToID("_AmbientSky");
    int ambientEquator = PropertyToID("_AmbientEquator");
    int ambientGround = PropertyToID("_AmbientGround");
    int fogColor = PropertyToID("_FogColor");
    int fogParams = PropertyToID("_FogParams");
    int lightDir[2] = {PropertyToID("_LightDir0"), PropertyToID("_LightDir1")};
    int lightColor[2] = {PropertyToID("_LightColor0"), PropertyToID("_LightColor1")};
    int time = PropertyToID("_Time");
};

const Ids& GetIds() {
    static const Ids ids;
    return ids;
}

// Where the fog becomes solid. The quality level draws the world nearer or farther;
// the fog follows it.
float FogEnd() {
    const auto& rs = RenderSettings::state();
    return std::max(rs.fogEndDistance, rs.fogStartDistance + 1e-3f) * QualitySettings::drawDistanceScale();
}

// Whether every material of the renderer turns to fog past the fog's end and the box
// lies wholly past it (shaders fog by the distance to the eye), so nothing of it shows.
bool CoveredByFog(const MeshRenderer& r, const Bounds& world, const glm::vec3& eye, float fogEnd) {
    if (fogEnd <= 0.0f || world.SqrDistance(eye) <= fogEnd * fogEnd) return false;
    const auto& materials = r.sharedMaterials();
    return !materials.empty() && std::all_of(materials.begin(), materials.end(), [](const auto& m) {
        return m && m->shader() && m->shader()->state().fogCovers;
    });
}

void SetViewGlobals(const Camera& cam) {
    const Ids& id = GetIds();
    PropertySheet& g = Shader::globals();
    glm::mat4 v = cam.worldToCameraMatrix();
    glm::mat4 p = cam.projectionMatrix();
    glm::mat4 vp = p * v;
    g.SetMatrix(id.matrixV, v);
    g.SetMatrix(id.matrixP, p);
    g.SetMatrix(id.matrixVP, vp);
    g.SetMatrix(id.matrixInvVP, glm::inverse(vp));
    g.SetVector(id.cameraPos, glm::vec4(cam.transform().position(), 1.0f));
    g.SetVector(id.projection, glm::vec4(cam.nearClipPlane(), cam.farClipPlane(), cam.orthographic() ? 1.0f : 0.0f, 0.0f));

    const auto& rs = RenderSettings::state();
    const float ai = rs.ambientIntensity;
    Color sky = rs.ambientSkyColor * ai;
    bool flat = rs.ambientMode == AmbientMode::Flat;
    g.SetColor(id.ambientSky, sky);
    g.SetColor(id.ambientEquator, flat ? sky : rs.ambientEquatorColor * ai);
    g.SetColor(id.ambientGround, flat ? sky : rs.ambientGroundColor * ai);
    g.SetColor(id.fogColor, rs.fogColor);
    g.SetVector(id.fogParams, glm::vec4(rs.fogStartDistance * QualitySettings::drawDistanceScale(), FogEnd(), rs.fog ? 1.0f : 0.0f, 0.0f));

    auto lights = Light::activeLights();
    for (int i = 0; i < Light::MaxDirectional; ++i) {
        if (i < static_cast<int>(lights.size())) {
            Light* l = lights[static_cast<std::size_t>(i)];
            // Shaders want the direction toward the light.
            g.SetVector(id.lightDir[i], glm::vec4(-l->transform().forward(), 1.0f));
            g.SetColor(id.lightColor[i], l->color() * l->intensity());
        } else {
            g.SetVector(id.lightDir[i], glm::vec4(0, 1, 0, 0));
            g.SetVector(id.lightColor[i], glm::vec4(0.0f));
        }
    }
    float t = Time::time();
    g.SetVector(id.time, glm::vec4(t, std::sin(t), std::cos(t), Time::deltaTime()));
}

// Whether a layer's cull distance puts the box out of sight.
bool BeyondLayerDistance(const Camera& cam, const Bounds& b, float distance, const glm::vec3& camPos, const glm::vec3& forward) {
    if (distance <= 0.0f) return false;
    if (cam.layerCullSpherical()) return b.SqrDistance(camPos) > distance * distance;
    float nearest = glm::dot(b.center - camPos, forward) - glm::dot(glm::abs(forward), b.extents);
    return nearest > distance;
}

// eye: the camera in the mesh's space, or null (orthographic: every facing may show);
// view: the frustum in the mesh's space.
void AddRendererItems(const MeshRenderer& r, const Mesh& mesh, const glm::mat4* matrix, float distance, const glm::vec3* eye,
                      const Frustum* view, std::vector<Item>& items) {
    const auto& mats = r.sharedMaterials();
    const int subCount = mesh.subMeshCount();
    for (std::size_t i = 0; i < mats.size(); ++i) {
        const Material* m = mats[i].get();
        if (!m || !m->shader()) continue;
        int sub = std::min(static_cast<int>(i), subCount - 1);
        const Item whole{m->renderQueue(), m, &mesh, sub, matrix, 1, false, nullptr, distance};
        const auto groups = mesh.FacingGroups(sub);
        if (groups.empty() || !eye || !g_skipUnseen || m->shader()->state().cull != CullMode::Back) {
            items.push_back(whole);
            continue;
        }
        // What the camera is behind would be culled by the GPU anyway: the parts that
        // may face it are drawn as runs, neighbours merged when the gap is small.
        Run runs[FacingGroupCount];
        std::size_t runCount = 0, drawn = 0, total = 0;
        const auto steps = mesh.FacingSteps(sub);
        for (const FacingGroup& g : groups) {
            total += g.count;
            const Run part = FacingPart(g, steps, *eye, view);
            if (part.count == 0) continue;
            drawn += part.count;
            if (runCount > 0 && part.first - (runs[runCount - 1].first + runs[runCount - 1].count) <= g_mergeGap) {
                runs[runCount - 1].count = part.first + part.count - runs[runCount - 1].first;
            } else if (runCount < FacingGroupCount) {
                runs[runCount++] = part;
            }
        }
        if (drawn == total) {
            items.push_back(whole);
            continue;
        }
        for (std::size_t k = 0; k < runCount; ++k) {
            Item run = whole;
            run.firstIndex = runs[k].first;
            run.indexCount = runs[k].count;
            items.push_back(run);
        }
    }
}

void DrawItems(Renderer& renderer, const std::vector<Item>& items, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const Item& it = items[i];
        DrawCommand cmd;
        cmd.mesh = it.mesh;
        cmd.subMesh = it.subMesh;
        cmd.material = it.material;
        cmd.properties = it.properties;
        cmd.matrices = it.matrices;
        cmd.instanceCount = it.count;
        cmd.instanced = it.instanced;
        cmd.firstIndex = it.firstIndex;
        cmd.indexCount = it.indexCount;
        renderer.Draw(cmd);
    }
}

}  // namespace

void RenderPipeline::SetSkipUnseen(bool on) { g_skipUnseen = on; }
bool RenderPipeline::SkipsUnseen() { return g_skipUnseen; }
void RenderPipeline::SetMergeGap(std::size_t indices) { g_mergeGap = indices; }
void RenderPipeline::SetGridCulling(bool on) { g_gridCulling = on; }
bool RenderPipeline::GridCulling() { return g_gridCulling; }

Event<Renderer&>& RenderPipeline::uiPass() {
    static Event<Renderer&> e;
    return e;
}

void RenderPipeline::RenderCamera(Renderer& renderer, Camera& cam, int) {
    FrameScratch& s = Scratch();
    s.items.clear();
    s.matrices.clear();
    renderer.NoteCamera();

    ViewSetup view;
    view.target = cam.targetTexture().get();
    const int tw = view.target ? view.target->width() : Screen::width();
    const int th = view.target ? view.target->height() : Screen::height();
    const glm::vec4& rect = cam.rect();
    view.x = static_cast<int>(rect.x * static_cast<float>(tw));
    view.y = static_cast<int>(rect.y * static_cast<float>(th));
    view.width = cam.pixelWidth();
    view.height = cam.pixelHeight();
    const auto flags = cam.clearFlags();
    const auto& sky = RenderSettings::skybox();
    const bool drawSky = flags == CameraClearFlags::Skybox && sky && sky->shader();
    view.clearColor = flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
    view.clearDepth = flags != CameraClearFlags::Nothing;
    view.background = cam.backgroundColor();
    renderer.BeginView(view);
    SetViewGlobals(cam);

    const glm::mat4 viewProjection = cam.viewProjectionMatrix();
    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    const glm::vec3 camPos = cam.transform().position();
    const glm::vec3 forward = cam.transform().forward();
    const std::uint32_t mask = cam.cullingMask();
    const float reach = QualitySettings::drawDistanceScale();
    const auto& layerCull = cam.layerCullDistances();
    const float fogEnd = g_skipUnseen && RenderSettings::state().fog ? FogEnd() : 0.0f;

    const auto& renderers = MeshRenderer::active();
    const auto& pending = Graphics::pending();
    const auto& places = MeshRenderer::activePlaces();
    s.matrices.reserve(renderers.size() + pending.size());
    int culled = 0;
    // A grid's block out of sight takes every renderer in it along: each one's mesh is
    // inside its block, so none of them could have passed on its own. The renderers
    // are still walked in their own order, so what is drawn comes out the same.
    if (g_gridCulling) {
        for (const CullingGrid* grid : CullingGrid::all()) grid->Look(frustum);
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        const MeshRenderer::GridPlace& place = places[i];
        if (place.grid && g_gridCulling && !place.grid->InSight(place.block)) {
            // NOTE: counted without looking at the mesh (that is what the block saves), so a
            // chunk still waiting for its first build counts as culled too; off the mask it
            // does not, as with the one-by-one test.
            culled += static_cast<int>((mask >> (r->gameObject()->layer() & 31)) & 1u);
            continue;
        }
        GameObject* go = r->gameObject();
        if (!r->isActiveAndEnabled()) continue;
        const int layer = go->layer() & 31;
        if (!(mask & (1u << layer))) continue;
        const Mesh* mesh = r->mesh();
        if (!mesh || mesh->indexCount() == 0) continue;
        // Both are kept by the object while it does not move, so a still world costs little.
        const Bounds& wb = r->WorldBounds(*mesh);
        if (BeyondLayerDistance(cam, wb, layerCull[static_cast<std::size_t>(layer)] * reach, camPos, forward) || !frustum.Intersects(wb) ||
            CoveredByFog(*r, wb, camPos, fogEnd)) {
            ++culled;
            continue;
        }
        s.matrices.push_back(r->transform().localToWorldMatrix());
        const glm::mat4& m = s.matrices.back();
        glm::vec3 eye(0.0f);
        Frustum view;
        const bool facing = !cam.orthographic() && mesh->HasFacingGroups();
        // Steps out of view are looked for only in meshes the view cuts through.
        const bool cut = facing && !frustum.Contains(wb);
        if (facing) eye = glm::vec3(r->transform().worldToLocalMatrix() * glm::vec4(camPos, 1.0f));
        if (cut) view = Frustum::FromMatrix(viewProjection * m);
        AddRendererItems(*r, *mesh, &m, glm::dot(wb.center - camPos, forward), facing ? &eye : nullptr, cut ? &view : nullptr, s.items);
    }
    for (const ImmediateDraw& d : pending) {
        if (d.camera && d.camera != &cam) continue;
        if (!(mask & (1u << (d.layer & 31)))) continue;
        if (!d.material->shader() || d.mesh->indexCount() == 0) continue;
        float distance = 0.0f;
        if (!d.instanced) {
            const Bounds wb = d.mesh->bounds().Transformed(d.matrices.front());
            if (!frustum.Intersects(wb)) {
                ++culled;
                continue;
            }
            distance = glm::dot(wb.center - camPos, forward);
        }
        int sub = std::clamp(d.subMesh, 0, d.mesh->subMeshCount() - 1);
        s.items.push_back({d.material->renderQueue(), d.material.get(), d.mesh.get(), sub, d.matrices.data(),
                           static_cast<int>(d.matrices.size()), d.instanced, d.properties.get(), distance});
    }
    renderer.NoteCulled(culled);

    // Opaque: by queue, then material (fewer state changes), then front to back.
    // Blended: by queue, then back to front.
    std::sort(s.items.begin(), s.items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue <= LastOpaqueQueue) {
            if (a.material != b.material) return a.material < b.material;
            return a.distance < b.distance;
        }
        return a.distance > b.distance;
    });
    auto firstBlended = std::find_if(s.items.begin(), s.items.end(), [](const Item& i) { return i.queue > LastOpaqueQueue; });
    const auto split = static_cast<std::size_t>(firstBlended - s.items.begin());
    DrawItems(renderer, s.items, 0, split);
    if (drawSky) {
        static const glm::mat4 identity(1.0f);
        DrawCommand cmd;
        cmd.mesh = &FullScreenTriangle();
        cmd.material = sky.get();
        cmd.matrices = &identity;
        renderer.Draw(cmd);
    }
    DrawItems(renderer, s.items, split, s.items.size());
    renderer.EndView();
}

void RenderPipeline::RenderFrame(Renderer& renderer, int width, int height) {
    renderer.BeginFrame(width, height);
    auto cameras = Camera::allCameras();
    bool screenCleared = false;
    int index = 0;
    for (Camera* cam : cameras) {
        if (!cam->targetTexture()) {
            if (!screenCleared && cam->clearFlags() != CameraClearFlags::Skybox && cam->clearFlags() != CameraClearFlags::SolidColor) {
                // A first screen camera that keeps the old picture still needs a clean slate.
                ViewSetup clear;
                clear.width = width;
                clear.height = height;
                clear.background = noCameraColor;
                renderer.BeginView(clear);
                renderer.EndView();
            }
            screenCleared = true;
        }
        RenderCamera(renderer, *cam, index++);
    }
    ViewSetup ui;
    ui.width = width;
    ui.height = height;
    ui.clearColor = !screenCleared;
    ui.clearDepth = true;
    ui.background = noCameraColor;
    renderer.BeginView(ui);
    uiPass().Invoke(renderer);
    renderer.EndView();
    Graphics::ClearPending();
    renderer.EndFrame();
}

}  // namespace Engine

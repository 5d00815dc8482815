// A headless runtime with the null renderer, the shipped shaders and helpers to put
// textured cubes and a camera in the scene.
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Shader.h"
#include "Support/RuntimeFixture.h"

namespace TestSupport {

class RenderFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        // Comes first because the subscription below needs the runtime.
        RuntimeFixture::SetUp();
        // Settings and queued draws are global, so whatever an earlier test left is dropped before
        // this one starts.
        Engine::RenderSettings::Reset();
        Engine::Graphics::ClearPending();
        renderer = std::make_unique<Engine::NullRenderer>();
        cube = std::make_shared<Engine::Mesh>("cube");
        Engine::Primitives::Box(*cube, glm::vec3(-0.5f), glm::vec3(0.5f));
        lit = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "lit");
        // The callback looks renderer up through this on each call, so it must be unsubscribed
        // before renderer is reset.
        renderSub = runtime->onRender.Subscribe([this] { Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720); });
    }
    void TearDown() override {
        // Unsubscribing while the runtime still exists keeps its shutdown from drawing another
        // frame. The queue and the settings are cleared next, and the renderer goes last, after
        // the mesh and material it has drawn.
        renderSub.Reset();
        RuntimeFixture::TearDown();
        Engine::Graphics::ClearPending();
        Engine::RenderSettings::Reset();
        cube.reset();
        lit.reset();
        renderer.reset();
    }

    Engine::Camera* AddCamera(const glm::vec3& position = {0, 0, 0}) {
        auto* go = Engine::GameObject::Create("camera");
        go->transform().SetPosition(position);
        return go->AddComponent<Engine::Camera>();
    }

    // A null mesh or material falls back to the shared cube and lit, so null cannot ask for a cube
    // without a material; a test clears the list afterwards with SetSharedMaterials({}).
    Engine::MeshRenderer* AddCube(const glm::vec3& position, std::shared_ptr<Engine::Material> material = nullptr,
                                  int layer = 0, std::shared_ptr<Engine::Mesh> mesh = nullptr) {
        auto* go = Engine::GameObject::Create("cube");
        go->SetLayer(layer);
        go->transform().SetPosition(position);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh ? mesh : cube);
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        r->SetSharedMaterial(material ? material : lit);
        return r;
    }

    // Draws one 1280 x 720 frame directly, without stepping the runtime as Frames does. It hands
    // back a reference, not a copy, so read the counts before rendering again.
    const Engine::RenderStats& Render() {
        Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
        return renderer->lastFrame();
    }

    std::unique_ptr<Engine::NullRenderer> renderer;
    Engine::Subscription renderSub;  // Frames() draws each frame
    std::shared_ptr<Engine::Mesh> cube;
    std::shared_ptr<Engine::Material> lit;
};

}  // namespace TestSupport

// A small CPU particle system of mesh particles: bursts (and an optional steady
// rate) from a sphere, gravity, a lifetime, and one instanced draw per particle mesh.
// Each particle picks one of the renderer's meshes when it is born, so rewriting
// those meshes' UVs (a block's tile for shatter pieces) restyles the next burst.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Color.h"

namespace Engine {

class Material;
class Mesh;

struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleSettings {
    float duration = 1.0f;             // seconds one play lasts
    bool loop = false;
    bool playOnEnable = false;
    int burstCount = 10;               // particles emitted at the start of each play
    float rateOverTime = 0.0f;         // further particles per second while playing
    int maxParticles = 100;
    ParticleRange startLifetime{0.6f, 1.0f};
    ParticleRange startSpeed{1.5f, 3.0f};
    ParticleRange startSize{0.1f, 0.2f};
    ParticleRange angularSpeed{-360.0f, 360.0f};  // degrees per second
    float gravityModifier = 1.0f;      // times 9.81 m/s^2 down
    float shapeRadius = 0.3f;          // particles start inside this sphere, flying outward
    bool shrinkOverLifetime = true;
    int layer = 0;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 axis{0, 1, 0};
    float angle = 0.0f;
    float angularSpeed = 0.0f;
    float size = 1.0f;
    float lifetime = 1.0f;
    float age = 0.0f;
    int mesh = 0;
};

class ParticleSystem : public Component {
public:
    ParticleSettings& settings() { return _settings; }
    const ParticleSettings& settings() const { return _settings; }

    void SetMeshes(std::vector<std::shared_ptr<Mesh>> meshes) { _meshes = std::move(meshes); }
    const std::vector<std::shared_ptr<Mesh>>& meshes() const { return _meshes; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    // Starts a play: the burst, then the rate until the duration ends.
    void Play();
    // No new particles; the living ones finish.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    // Playing or with particles still alive.
    bool isAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    // Advances by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    float Range(const ParticleRange& r);
    ParticleSettings _settings;
    std::vector<std::shared_ptr<Mesh>> _meshes;
    std::shared_ptr<Material> _material;
    std::vector<Particle> _particles;
    std::vector<glm::mat4> _matrices;  // kept between frames
    std::mt19937 _random{12345u};
    bool _playing = false;
    float _playTime = 0.0f;
    float _emitCarry = 0.0f;
};

}  // namespace Engine

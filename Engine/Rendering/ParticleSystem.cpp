/*
 * Simulates particles on the CPU and queues them for instanced drawing. Update ages and moves them
 * through Simulate, which also emits while a play runs; LateUpdate then turns the survivors into
 * matrices, one draw per mesh. Particles live in world space, so those already born do not follow
 * the object. Play and the steady rate both go through Emit, which enforces the particle limit.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

float ParticleSystem::Range(const ParticleRange& r) {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return r.min + (r.max - r.min) * d(_random);
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0.0f;
    _emitCarry = 0.0f;
    Emit(_settings.burstCount);
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = gameObject() ? transform().position() : glm::vec3(0.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
        glm::vec3 dir;
        do {
            // Points outside the unit sphere are redrawn, which spreads starts evenly through its
            // volume; points almost at the centre are too, since they have no usable direction to
            // normalise.
            dir = {unit(_random), unit(_random), unit(_random)};
        } while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-4f);
        Particle p;
        p.position = origin + dir * _settings.shapeRadius;
        p.velocity = glm::normalize(dir) * Range(_settings.startSpeed);
        // The small offset keeps an all-zero draw from being normalised.
        p.axis = glm::normalize(glm::vec3(unit(_random), unit(_random), unit(_random)) + glm::vec3(0, 1e-3f, 0));
        p.angle = Range({0.0f, 360.0f});
        p.angularSpeed = Range(_settings.angularSpeed);
        p.size = Range(_settings.startSize);
        // The floor keeps the division by lifetime in LateUpdate away from zero.
        p.lifetime = std::max(Range(_settings.startLifetime), 1e-3f);
        p.mesh = _meshes.empty() ? 0 : static_cast<int>(_random() % _meshes.size());
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (_playing) {
        _playTime += dt;
        if (_settings.rateOverTime > 0.0f) {
            _emitCarry += _settings.rateOverTime * dt;
            int n = static_cast<int>(_emitCarry);
            // The fraction is carried over so that low rates still emit: at 10 per second and
            // steps of 0.016 s, the seventh step reaches 1.12, emits one and keeps 0.12.
            _emitCarry -= static_cast<float>(n);
            Emit(n);
        }
        if (_playTime >= _settings.duration) {
            // Restarting sets the play time and the carry back to zero, so any overshoot past the
            // duration is dropped, and the burst fires again.
            if (_settings.loop) Play();
            else _playing = false;
        }
    }
    const glm::vec3 gravity(0.0f, -9.81f * _settings.gravityModifier, 0.0f);
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.angularSpeed * dt;
    }
    // Removing the expired here keeps age below lifetime for the rest, so the shrink factor in
    // LateUpdate stays above zero.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::LateUpdate() {
    if (_particles.empty() || _meshes.empty() || !_material) return;
    for (std::size_t m = 0; m < _meshes.size(); ++m) {
        if (!_meshes[m]) continue;
        _matrices.clear();
        for (const auto& p : _particles) {
            // A particle whose index lies past the end of a shorter list set later is simulated
            // but not drawn.
            if (static_cast<std::size_t>(p.mesh) != m) continue;
            float size = p.size;
            if (_settings.shrinkOverLifetime) size *= 1.0f - p.age / p.lifetime;
            glm::mat4 t = glm::translate(glm::mat4(1.0f), p.position);
            t = glm::rotate(t, glm::radians(p.angle), p.axis);
            _matrices.push_back(glm::scale(t, glm::vec3(size)));
        }
        if (!_matrices.empty()) Graphics::DrawMeshInstanced(_meshes[m], 0, _material, _matrices, _settings.layer);
    }
}

}  // namespace Engine

/*
 * Builds a tree of volume groups from asset data and turns decibel settings into linear gain.
 * Named parameters point at groups: SetFloat stores a clamped level in the group and raises
 * changed, and listeners can then read Gain, which multiplies levels up to the root. A group must
 * exist before a child or parameter can name it.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/Log.h"

namespace Engine {

ENGINE_REGISTER_ASSET(AudioMixerData);

void AudioMixerData::Group::Read(const AssetReader& r) {
    r.Field("Name", Name);
    r.Optional("Parent", Parent);
}

void AudioMixerData::ExposedParameter::Read(const AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Group", Group);
}

void AudioMixerData::Read(const AssetReader& r) {
    r.Field("Groups", Groups);
    r.Optional("ExposedParameters", ExposedParameters);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Multiplying linear gains adds decibels: -20 dB under a parent at -20 dB gives 0.1 * 0.1 =
    // 0.01. One silent ancestor makes the result 0.
    for (const AudioMixerGroup* g = this; g; g = g->_parent) gain *= AudioMixer::DecibelToLinear(g->_volumeDb);
    return gain;
}

AudioMixer::AudioMixer(const AudioMixerData& data) {
    for (const auto& g : data.Groups) AddGroup(g.Name, g.Parent);
    for (const auto& p : data.ExposedParameters) ExposeVolume(p.Name, p.Group);
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    if (auto* existing = FindGroup(name)) return existing;
    AudioMixerGroup* parentGroup = nullptr;
    // Only groups already added are found, so a parent has to be listed before its children. This
    // also rules out cycles, which Gain would walk forever.
    if (!parent.empty() && !(parentGroup = FindGroup(parent)))
        Log::Warning("Audio mixer: group " + name + " names the unknown parent " + parent + "; it hangs at the root");
    auto group = std::make_unique<AudioMixerGroup>();
    group->_name = name;
    group->_parent = parentGroup;
    // Held by unique_ptr, so a group keeps its address as the vector grows; _parent and _exposed
    // store raw pointers to it.
    _groups.push_back(std::move(group));
    return _groups.back().get();
}

void AudioMixer::ExposeVolume(const std::string& parameter, const std::string& group) {
    if (auto* g = FindGroup(group)) _exposed[parameter] = g;
    else Log::Warning("Audio mixer: parameter " + parameter + " names the unknown group " + group);
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : _groups)
        if (g->_name == name) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) return false;
    // std::clamp would let NaN through, so a non-finite value, even +infinity, becomes silence.
    if (!std::isfinite(decibels)) decibels = -144.0f;
    it->second->_volumeDb = std::clamp(decibels, -144.0f, 20.0f);
    changed.Invoke();
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) return false;
    decibels = it->second->_volumeDb;
    return true;
}

float AudioMixer::DecibelToLinear(float db) {
    // -144 dB is the mixer's silence; make it exactly nothing.
    return db <= -144.0f ? 0.0f : std::pow(10.0f, db / 20.0f);
}

}  // namespace Engine

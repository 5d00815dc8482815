// Mixer groups in a tree (each group's gain multiplies its parent's) with volume
// parameters exposed by name in decibels. The layout is a data asset; the running
// mixer built from it holds the current values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Event.h"

namespace Engine {

class AssetReader;

class AudioMixerData : public DataAsset {
public:
    struct Group {
        std::string Name;
        std::string Parent;  // empty for the root
        void Read(const AssetReader& r);
    };
    struct ExposedParameter {
        std::string Name;
        std::string Group;  // the group whose volume it sets
        void Read(const AssetReader& r);
    };
    std::vector<Group> Groups;
    std::vector<ExposedParameter> ExposedParameters;

    void Read(const AssetReader& r) override;
};

class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }
    AudioMixerGroup* parent() const { return _parent; }
    float volumeDb() const { return _volumeDb; }
    // The linear gain of this group times that of every group above it.
    float Gain() const;

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixerGroup* _parent = nullptr;
    float _volumeDb = 0.0f;
};

class AudioMixer {
public:
    // Unknown parents and parameters naming unknown groups are logged and left out.
    explicit AudioMixer(const AudioMixerData& data);
    AudioMixer() = default;

    AudioMixerGroup* AddGroup(const std::string& name, const std::string& parent = {});
    void ExposeVolume(const std::string& parameter, const std::string& group);

    AudioMixerGroup* FindGroup(const std::string& name) const;
    // False when no such parameter is exposed; the value is clamped to -144..+20 dB.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    // Raised after any volume changed, so sources can apply their new gain.
    Event<> changed;

    static float DecibelToLinear(float db);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, AudioMixerGroup*> _exposed;
};

}  // namespace Engine

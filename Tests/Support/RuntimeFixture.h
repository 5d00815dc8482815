// A headless runtime at a fixed 1/60 s step with its own data folder and the
// shipped assets and string tables (English selected), for tests that drive components or scenes frame by frame.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/RawInput.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Support/TempDir.h"

namespace TestSupport {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Paths::SetPersistentDataPath(dataDir.str());
        Engine::Paths::SetAssetsPath(TOLVARIN_SOURCE_DIR "/Assets");
        Engine::PlayerPrefs::Reload();
        Engine::RawInput::Get().Reset();
        Engine::Audio::Open(true, false);  // a fresh recording device
        assets = std::make_unique<Engine::AssetDatabase>(TOLVARIN_SOURCE_DIR "/Assets/Data");
        Engine::AssetDatabase::SetCurrent(assets.get());
        Engine::Localization::Initialize(TOLVARIN_SOURCE_DIR "/Assets/Localization");
        runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
    }
    void TearDown() override {
        runtime.reset();
        Engine::Localization::Shutdown();
        Engine::Audio::Close();
        Engine::AssetDatabase::SetCurrent(nullptr);
        assets.reset();
        Engine::PlayerPrefs::Reload();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step();
    }

    TempDir dataDir;
    std::unique_ptr<Engine::AssetDatabase> assets;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace TestSupport

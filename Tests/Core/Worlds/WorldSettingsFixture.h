// Loads world settings written as JSON into a temporary Data folder, the way the
// game loads its own.
#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Support/TempDir.h"

namespace TestSupport {

class WorldSettingsFixture {
public:
    WorldSettingsFixture() : _assets(std::make_unique<Engine::AssetDatabase>(_dir.path())) {}

    // Fields of the asset as JSON members without braces, e.g. R"("ChunksCount": [1, 2, 3])".
    Tolvarin::Core::Worlds::Data::WorldSettingsData* Load(const std::string& fields, std::string* error = nullptr) {
        std::string name = "World" + std::to_string(_count++) + ".json";
        std::string text = R"({"$type": "WorldSettingsData")" + (fields.empty() ? "" : ", " + fields) + "}";
        if (!Engine::Files::WriteAtomic(_dir / name, text)) return nullptr;
        std::string ignored;
        return _assets->TryLoad<Tolvarin::Core::Worlds::Data::WorldSettingsData>(name, error ? *error : ignored);
    }

private:
    TempDir _dir;
    std::unique_ptr<Engine::AssetDatabase> _assets;
    int _count = 0;
};

}  // namespace TestSupport

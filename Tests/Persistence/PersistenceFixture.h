// A temporary data folder, a fresh save-method installation and captured log lines
// for the storage tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Support/TempDir.h"

namespace TestSupport {

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Paths::SetPersistentDataPath(dataDir.str());
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    void TearDown() override { Corvane::Tools::CvnStorageInitializer::Reset(); }

    // The shipped defaults with some fields replaced, read the way the asset is read.
    static std::unique_ptr<Tolvarin::Core::Persistence::PersistenceSettingsData> Settings(const nlohmann::json& fields = {}) {
        auto s = std::make_unique<Tolvarin::Core::Persistence::PersistenceSettingsData>();
        nlohmann::json j = fields.is_null() ? nlohmann::json::object() : fields;
        Engine::AssetReader reader(j, "test settings", "", nullptr);
        s->Read(reader);
        return s;
    }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(Engine::Files::ReadAll(p, bytes)) << p;
        return bytes;
    }
    static void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(Engine::Files::WriteAtomic(p, bytes));
    }
    // Every file below the data folder whose name contains the text.
    std::vector<std::filesystem::path> FilesNamed(const std::string& part) const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dataDir.path()))
            if (e.path().filename().string().find(part) != std::string::npos) out.push_back(e.path());
        return out;
    }

    TempDir dataDir;
    Engine::LogCapture log;
};

}  // namespace TestSupport

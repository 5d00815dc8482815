// A small locale list with string tables in a temporary folder, started as the
// running localization for one test and shut down after it.
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Files.h"
#include "Support/TempDir.h"

namespace TestSupport {

class LocaleFolder {
public:
    // English and German, one "Game" table each; tables maps "<code>/<Table>" to JSON.
    explicit LocaleFolder(const std::map<std::string, std::string>& tables = DefaultTables(),
                          const std::string& list = DefaultList()) {
        Write(Engine::Localization::LocalesFileName, list);
        for (const auto& [name, json] : tables) Write(name + ".json", json);
    }
    ~LocaleFolder() { Engine::Localization::Shutdown(); }

    bool Start() { return Engine::Localization::Initialize(dir.str()); }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / relative).parent_path());
        ASSERT_TRUE(Engine::Files::WriteAtomic(dir / relative, text));
    }

    static std::string DefaultList() {
        return R"({"defaultTable": "Game",
                   "fonts": {"Latin": {"regular": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]}},
                   "locales": [{"code": "en", "name": "English", "font": "Latin"},
                               {"code": "de", "name": "Deutsch", "font": "Latin", "groupSeparator": ".",
                                "decimalSeparator": ","}]})";
    }
    static std::map<std::string, std::string> DefaultTables() {
        return {{"en/Game", R"({"Hello": "Hello", "OnlyEnglish": "Only English", "Count": "{0} of {1}"})"},
                {"de/Game", R"({"Hello": "Hallo", "Count": "{0} von {1}"})"}};
    }

    TempDir dir;
};

}  // namespace TestSupport

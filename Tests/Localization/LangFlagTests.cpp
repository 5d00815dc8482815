// The executable's language: --lang, the stored "Language" choice, and what the
// state snapshot says about them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/PlayerPrefs.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

// Each row starts the real executable on its own data folder, so stored choices cannot leak from
// one row to the next.
TEST(LangFlagTest, TheRunTakesTheFlagOverTheStoredChoiceAndKeepsEnglishForAnUnknownCode) {
    const struct {
        const char* name;
        int stored;  // -100: nothing stored
        std::vector<std::string> flags;
        const char* code;
        const char* logged;
    } cases[] = {
        {"first run", -100, {}, "en", nullptr},
        {"stored German", 1, {}, "de", nullptr},
        {"flag over stored", 1, {"--lang", "ja"}, "ja", nullptr},
        {"flag ignoring case", -100, {"--lang", "PT-br"}, "pt-BR", nullptr},
        {"unknown code", -100, {"--lang", "xx"}, "en", "Failed to set locale xx"},
        {"stored index too large", 9, {}, "en", "Failed to set locale 9"},
    };
    for (const auto& c : cases) {
        TestSupport::TempDir dir;
        if (c.stored != -100) {
            // The choice has to be on disk before the run, in the same folder that is passed as
            // --data-dir.
            Engine::PreferenceStore prefs((dir / Engine::PreferenceStore::FileName).string());
            prefs.SetInt("Language", c.stored);
            ASSERT_TRUE(prefs.Save());
        }
        std::vector<std::string> args = {"--headless", "--data-dir", dir.str(), "--frames", "2", "--state-out", (dir / "s.json").string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        auto r = TestSupport::RunGame(args);
        // An unknown language must not end the run with an error. The check also stops here before
        // a state file that may not exist is read.
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
        auto state = nlohmann::json::parse(TestSupport::ReadText(dir / "s.json"));
        EXPECT_EQ(state["locale"]["code"], c.code) << c.name;
        // A null logged only means that no message is looked for; it does not demand a quiet run.
        if (c.logged) {
            EXPECT_NE(r.err.find(c.logged), std::string::npos) << c.name << ": " << r.err;
        }
        if (c.stored != -100) {
            // A new store reads the file again after the run. With 1 stored and --lang ja given,
            // the game shows ja but the file still says 1. The default of -1 would reveal a lost
            // entry.
            Engine::PreferenceStore after((dir / Engine::PreferenceStore::FileName).string());
            EXPECT_EQ(after.GetInt("Language", -1), c.stored) << c.name << ": the run leaves the stored choice alone";
        }
    }
}

}  // namespace

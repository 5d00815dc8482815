// The scripted equipment session of scene 2 that the headless and the window runs
// share: with a log, an axe and a workbench in the quick bar, the player puts the log
// on the ground ahead, digs it with bare hands, puts it back and digs it with the
// axe, then places the workbench there with a tap.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/Files.h"
#include "Modules/Inventory/SerializedInventory.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManagerMethod.h"

namespace TestSupport::EquipmentSession {

constexpr const char* Script = R"(# walk forward for half a second, then look 45 degrees down at the ground ahead
1.5 key down w
2.0 key up w
2.5 mouse move 0 -450
# a tap puts the log from the first slot onto the ground ahead
3.0 mouse down leftButton
3.05 mouse up leftButton
# an empty slot: bare hands dig the log (fast digging, the creative boost: 2 hits, 0.56 s)
3.5 key down 4
3.55 key up 4
4.0 mouse down leftButton
5.2 mouse up leftButton
# the log flew back into the first slot: put it back, then dig it with the axe (2 hits, 0.56 s)
10.5 key down 1
10.55 key up 1
11.0 mouse down leftButton
11.05 mouse up leftButton
11.5 key down 2
11.55 key up 2
12.0 mouse down leftButton
13.0 mouse up leftButton
# the workbench's preview stands where the log was; a tap places it
14.5 key down 3
14.55 key up 3
15.5 mouse down leftButton
15.55 mouse up leftButton
16.5 quit
)";
// The window's shorter look at the same bar: the hand empty, then the axe, then the
// workbench's preview on the ground ahead.
constexpr const char* ShowScript = R"(1.5 key down w
2.0 key up w
2.5 mouse move 0 -450
2.7 key down 4
2.75 key up 4
3.2 key down 2
3.25 key up 2
3.7 key down 3
3.75 key up 3
)";
constexpr int FrameShowEmpty = 186;    // 3.1 s
constexpr int FrameShowAxe = 216;      // 3.6 s
constexpr int FrameShowPreview = 246;  // 4.1 s
constexpr const char* FixedDt = "0.0166666667";
constexpr int FrameBareHandsDig = 270;  // 4.5 s: the bare-hand dig is under way
constexpr int FrameAxeDig = 750;        // 12.5 s: the axe dig (from 12.3 s) is under way
constexpr int FrameAxeDone = 792;       // 13.2 s: the axe has broken the log (12.86 s)
constexpr int FramePreview = 910;       // 15.17 s: the workbench's preview is shown
constexpr int LogId = 8, AxeId = 201, WorkbenchId = 301;

// Writes the quick bar [Log, Axe, Workbench, -, -, -] into dataDir's creative folder.
inline void WriteQuickBar(const std::filesystem::path& dataDir) {
    const std::string previous = Engine::Paths::PersistentDataPath();
    auto previousMethod = Corvane::Tools::CvnSaveLoadManager::saveLoadMethod;
    Engine::Paths::SetPersistentDataPath(dataDir.string());
    Corvane::Tools::CvnSaveLoadManager::saveLoadMethod = std::make_shared<Corvane::Tools::CvnSaveLoadManagerMethodBinary>();
    Corvane::Stockroom::SerializedInventory bar;
    bar.ContentType = {std::string("8_Log"), std::string("201_Axe"), std::string("301_Workbench"), std::string(),
                       std::string(), std::string()};
    bar.ContentQuantity = {1, 1, 1, 0, 0, 0};
    std::string error;
    EXPECT_TRUE(Corvane::Tools::CvnSaveLoadManager::SaveObject(Corvane::Stockroom::SerializedInventorySaveObject(bar),
                                                              "QuickBarInventory_Player1.inventory", "CreativeMode/", error))
        << error;
    Corvane::Tools::CvnSaveLoadManager::saveLoadMethod = previousMethod;
    Engine::Paths::SetPersistentDataPath(previous);
    // The first-run control hints were seen already, so only the hand changes the view.
    std::ofstream(dataDir / "prefs.json") << R"({"ShowCreativeHints": {"int": 0}})";
}

inline bool HasThing(const nlohmann::json& state, int id) {
    for (const auto& thing : state["things"])
        if (thing["id"] == id) return true;
    return false;
}

// The snapshots of one session stopped mid bare-hand dig, mid axe dig, after the axe
// dig and at its end: in creative fast digging breaks the log in two hits whatever is
// in hand, and the workbench stands in the world.
inline void ExpectFastDiggingAndTheWorkbenchStands(const nlohmann::json& bare, const nlohmann::json& axe,
                                                       const nlohmann::json& axeDone, const nlohmann::json& played) {
    ASSERT_TRUE(bare["player"]["dig"].is_object()) << "digging the log with bare hands: " << bare["player"].dump();
    EXPECT_EQ(bare["player"]["dig"]["itemId"], LogId);
    EXPECT_TRUE(bare["player"]["inHand"].is_null()) << bare["player"].dump();
    const double bareSeconds = bare["player"]["dig"]["seconds"].get<double>();
    EXPECT_NEAR(bareSeconds, 0.56, 1e-3) << "two hits with bare hands";
    ASSERT_TRUE(axe["player"]["dig"].is_object()) << "digging the log with the axe: " << axe["player"].dump();
    EXPECT_EQ(axe["player"]["dig"]["itemId"], LogId);
    EXPECT_EQ(axe["player"]["inHand"]["id"], AxeId) << axe["player"].dump();
    const double axeSeconds = axe["player"]["dig"]["seconds"].get<double>();
    EXPECT_NEAR(axeSeconds, 0.56, 1e-3) << "two hits with the axe too";
    // The axe broke the log within a second of the hold.
    EXPECT_TRUE(axeDone["player"]["dig"].is_null()) << axeDone["player"].dump();
    EXPECT_NE(axeDone["player"]["aim"], axe["player"]["aim"]) << "the log is gone from the aimed cell";

    int logs = 0;
    for (const auto& slot : played["inventories"]["quickBar"])
        if (slot.is_object() && slot["item"] == "8_Log") logs += slot["quantity"].get<int>();
    EXPECT_EQ(logs, 1) << "the log dug by the axe flew back into the quick bar: " << played["inventories"].dump();

    EXPECT_TRUE(HasThing(played, WorkbenchId)) << played["things"].dump();
    for (const auto& slot : played["inventories"]["quickBar"])
        EXPECT_FALSE(slot.is_object() && slot["item"] == "301_Workbench") << "the workbench left the quick bar";
}

}  // namespace TestSupport::EquipmentSession

// The inventory screen of scene 2 open with 30 filled slots: the screens' layout and
// draw-list build of one frame, and one frame of a drag (the pointer moving a
// lifted stack over the grid, then the same layout and draw list).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "App/Scenes.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UITestDriver.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/Dude.h"

namespace {

// Sets up the state both benchmarks share: it loads the scenes, fills the player's two inventories
// and opens the inventory screen. The benchmarks then reach the interface through the static
// UISystem and UITestDriver calls, so the object must stay alive while they run even where they
// barely use it. One benchmark times layout and draw list with no input, the other adds a pointer
// move before the same two calls. Neither steps the runtime while timing.
struct OpenInventory {
    OpenInventory() : assets(TOLVARIN_DEFAULT_ASSETS_DIR "/Data"), runtime(1.0 / 60.0) {
        const auto data = std::filesystem::temp_directory_path() / "tolvarin-inventory-bench";
        // Starts from an empty data directory, so files left by an earlier run cannot change what
        // the scenes load. This has to happen before the first scene loads.
        std::filesystem::remove_all(data);
        Engine::Paths::SetPersistentDataPath(data.string());
        Engine::Paths::SetAssetsPath(TOLVARIN_DEFAULT_ASSETS_DIR);
        Engine::AssetDatabase::SetCurrent(&assets);
        Engine::Screen::SetSize(1280, 720);
        Tolvarin::App::RegisterScenes(runtime);
        runtime.LoadSceneNow(0);
        runtime.Step();
        runtime.LoadSceneNow(2);
        for (int i = 0; i < 5; ++i) runtime.Step();
        auto* dude = runtime.FindObjectOfType<Tolvarin::Player::Dude>();
        auto* main = dude->_inventory->MainInventory();
        auto* bar = dude->_inventory->QuickBarInventory();
        const auto& items = Tolvarin::Game::GameHub::One()->AllItems->GetItems();
        // Every slot of both inventories filled, with counts of one and two digits.
        std::size_t next = 0;
        // The casts give both pointers the same base type, which the braced list needs to deduce
        // its element type.
        for (auto* inventory : {static_cast<Corvane::Stockroom::Inventory*>(main), static_cast<Corvane::Stockroom::Inventory*>(bar)})
            for (std::size_t i = 0; i < inventory->Content.size(); ++i) {
                // next is not reset between the inventories, so the second carries on in the item
                // list where the first stopped, and wraps at its end.
                const auto* item = items[next++ % items.size()];
                // The count stays between 1 and the item's maximum stack: slot 2 with a maximum of
                // 10 gives 1 + 14 % 10 = 5, and a maximum of 1 always gives 1. Both arguments must
                // carry the same count.
                inventory->AddItemAt(Corvane::Stockroom::InventoryItem(item, 1 + static_cast<int>(i * 7 % item->MaximumStack())),
                                     1 + static_cast<int>(i * 7 % item->MaximumStack()), static_cast<int>(i));
            }
        filled = main->NumberOfFilledSlots() + bar->NumberOfFilledSlots();
        Tolvarin::Game::GameHub::FindEvents()->OpenInventoryEvent->Notify();
        // Thirty steps of 1/60 s let half a second of game time pass after the event before
        // anything is timed.
        for (int i = 0; i < 30; ++i) runtime.Step();
    }
    ~OpenInventory() {
        // Runs before the members are destroyed, while the asset database is still current. The
        // runtime then goes before assets, because it is declared after it.
        runtime.Shutdown();
        Engine::AssetDatabase::SetCurrent(nullptr);
    }
    Engine::AssetDatabase assets;
    Engine::Runtime runtime;
    int filled = 0;
};

void BM_InventoryScreenFrame(benchmark::State& state) {
    OpenInventory screen;
    const Engine::UIDrawList* list = nullptr;
    for (auto _ : state) {
        Engine::UISystem::UpdateLayout();
        list = &Engine::UISystem::BuildDrawList();
        benchmark::DoNotOptimize(list);
    }
    state.counters["filledSlots"] = screen.filled;
}
BENCHMARK(BM_InventoryScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_InventoryScreenDragFrame(benchmark::State& state) {
    OpenInventory screen;
    glm::vec2 from, to;
    Engine::UITestDriver::ScreenCenter("MainInventory/Slot 0", from);
    Engine::UITestDriver::ScreenCenter("MainInventory/Slot 29", to);
    Engine::EventSystem& events = Engine::UITestDriver::Events();
    events.PointerMove(-1, from);
    events.PointerDown(-1, from);
    // Done before the loop, so each timed iteration is a move within a running drag and none
    // includes the lift.
    events.PointerMove(-1, from + glm::vec2(30.0f, 0.0f));  // past the drag threshold: the stack is lifted
    int step = 0;
    for (auto _ : state) {
        // Steps 0 to 63 map to exactly 0 to 1, so the pointer reaches both slot centres. Step 64
        // jumps back to the start.
        const float t = static_cast<float>(step++ % 64) / 63.0f;
        events.PointerMove(-1, from + (to - from) * t);
        Engine::UISystem::UpdateLayout();
        benchmark::DoNotOptimize(&Engine::UISystem::BuildDrawList());
    }
    // Releases over the slot where the drag began, outside the timed loop and before the screen is
    // torn down.
    events.PointerUp(-1, from);
}
BENCHMARK(BM_InventoryScreenDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

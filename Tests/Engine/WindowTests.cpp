// Window tests: the real binary with a window under a virtual X server. They are
// labelled "window" in CTest and skip themselves where no display exists.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    }
    TestSupport::TempDir dir;
};

TEST_F(WindowTest, TenFramesLeaveAScreenshotThatIsNotBlank) {
    std::string shot = (dir / "shot.png").string();
    auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--frames", "10", "--fixed-dt", "0.02",
                                   "--screenshot", shot, "--state-out", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, rgba, w, h, &error)) << error;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // Blank means nothing was drawn: all black, or all of one dark value.
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 60) ++lit;
    }
    EXPECT_GT(lit, rgba.size() / 4 * 9 / 10) << "most of the frame shows the sky colour";
    // The menu's daytime sky shows above its island: blue dominates in the top corner.
    std::size_t corner = (static_cast<std::size_t>(h / 16) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w - w / 16)) * 4;
    EXPECT_GT(rgba[corner + 2], rgba[corner]) << "sky blue, not grey or black";
    EXPECT_NE(TestSupport::ReadText(dir / "s.json").find("\"frameCount\": 10"), std::string::npos);
}

std::vector<std::string>* g_hooks = nullptr;

// Plays the desktop's part: on frame 3 it minimises, restores, blurs and closes the window.
class WindowUser : public Engine::Component {
public:
    void Update() override {
        if (Engine::Time::frameCount() != 3) return;
        g_hooks->push_back("closing");
        for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = what;
            SDL_PushEvent(&e);
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    // Only what follows our own events: another test's window may take the focus first.
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override {
        if (!focused) Note("blur");
    }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) {
        if (!g_hooks->empty()) g_hooks->push_back(what);
    }
};

TEST_F(WindowTest, ClosingTheWindowRunsTheQuitHooksAndDestroysPersistentObjects) {
    std::vector<std::string> hooks;
    g_hooks = &hooks;
    Engine::ApplicationOptions options;
    options.dataDir = (dir / "data").string();
    options.fixedDt = 0.02;
    options.stateOut = (dir / "s.json").string();
    int status = Engine::Application(options).Run([](Engine::Runtime& runtime) {
        runtime.RegisterScene(0, "Window", [] {
            auto* go = Engine::GameObject::Create("Desktop");
            go->AddComponent<WindowUser>();
            Engine::DontDestroyOnLoad(go);
        });
    });
    g_hooks = nullptr;
    EXPECT_EQ(status, 0);
    // A real focus change may slip in beside ours, so blur is only required to be there.
    std::vector<std::string> rest;
    for (auto& h : hooks) {
        if (h != "blur") rest.push_back(h);
    }
    EXPECT_EQ(rest, (std::vector<std::string>{"closing", "pause", "resume", "quit", "destroy"}));
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "blur"), hooks.end());
    EXPECT_NE(TestSupport::ReadText(dir / "s.json").find("\"frameCount\": 4"), std::string::npos)
        << "the frame that saw the close was the last";
}

}  // namespace

namespace {

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenEndsTheRunWithStatus1) {
    // A file where the screenshot's folder would be: the write cannot succeed.
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "taken", std::string("x")));
    auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--frames", "2", "--fixed-dt", "0.02", "--screenshot",
                                   (dir / "taken").string() + "/shot.png"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("Screenshot not written"), std::string::npos) << r.err;
}

}  // namespace

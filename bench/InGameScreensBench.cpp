// One 25-question flags session played through the in-play screens at 1280 x 720, drawn by the
// frame renderer into the null renderer (the screens, their meshes and the draw lists, no pixels)
// or offscreen by SDL's software renderer (pixels too), by a scripted player who taps the right answer 0.6 s after each
// question starts waiting: the whole booted game, the real content and pictures. Figures, main
// thread CPU time of each frame from the first question to the change to the results (the
// pictures' loads included: their decoding on a worker thread is not main-thread time, so the
// frames wait for it without counting the wait):
//   cpuPerFrameMs    the mean frame
//   worstFrameMs     the slowest frame
//   peakMemoryMiB    the process's peak resident memory at the end (VmHWM), which includes the
//                    booted front end; run one language per process for a clean figure
// The first argument is the language (0 English, 1 Japanese: the CJK font), the second the
// renderer (0 null, 1 software).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/platform/OnlineServices.h"
#include "framework/ui/Screen.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/quiz/QuestionManager.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/TitleState.h"
#include "game/ui/InGameScreen_Buttons.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float AnswerDelay = 0.6f;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's peak resident memory, in MiB.
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

Korvo::GameStateSystem& States() { return *Korvo::Systems::Get<Korvo::GameStateSystem>(); }

template <class Done>
void StepUntil(Engine::Runtime& runtime, Done done) {
    for (int frames = 0; frames < 20000; ++frames) {
        if (done()) {
            return;
        }
        if (Engine::AddressableImages::PendingLoads() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        runtime.Step(FrameTime);
    }
    throw std::runtime_error("the game never got there");
}

void BM_InGameSession(benchmark::State& state) {
    const bool japanese = state.range(0) == 1;
    const bool software = state.range(1) == 1;
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [japanese] {
        return japanese ? Korvo::Language::Language::Japanese : Korvo::Language::Language::EnglishGB;
    };
    TemporaryDirectory folder("zemlo-ingame-bench");
    Engine::PersistentStore store(folder.Path());
    Korvo::Systems::ResetForTests();
    EntryPoint::ResetForTests();
    Korvo::OnlineServices::ResetForTests();
    store.MakeCurrent();
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    auto runtime = std::make_unique<Engine::Runtime>();
    std::unique_ptr<Engine::Renderer> renderer;
    if (software) {
        renderer = Engine::SdlRenderer::Offscreen({1280, 720});
    } else {
        renderer = std::make_unique<Engine::NullRenderer>(Engine::Vector2Int{1280, 720});
    }
    auto frames = std::make_unique<Engine::FrameRenderer>(*renderer);
    Engine::StartupSequence startup;
    ZemloApplication::Prepare(startup);
    startup.Run(ZemloApplication::FirstScene);
    auto input = std::make_unique<Engine::HeadlessInput>();
    const Engine::InputDevicePtr touch = input->AddTouchscreen();
    StepUntil(*runtime, [] { return States().CurrentGameState() == &States().GetState<GameStates::TitleState>(); });
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    saveGame->userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
    saveGame->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    saveGame->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    States().GetState<GameStates::TitleState>().ProceedToNextState();
    auto& inGame = States().GetState<GameStates::InGameState>();

    Zemlo::UI::InGameScreen_Buttons* buttons = nullptr;
    double cpu = 0;
    double worst = 0;
    double counted = 0;
    for (auto _ : state) {
        States().GetState<GameStates::GameSelectState>().ProceedToNextState("flags");
        States().GetState<GameStates::PreGameState>().ProceedToNextState(false);
        StepUntil(*runtime, [&] { return States().CurrentGameState() == &inGame; });
        for (Korvo::UI::Screen* screen : Korvo::UI::Screen::GetAllScreens()) {
            if (auto* found = dynamic_cast<Zemlo::UI::InGameScreen_Buttons*>(screen)) {
                buttons = found;
            }
        }
        double sessionCpu = 0;
        int sessionFrames = 0;
        while (States().CurrentGameState() == &inGame) {
            if (inGame.GetQuizState() == QuizState::WaitingForUserResponse && Engine::Time::GameTime() - inGame.timeOfLastStateChange > AnswerDelay &&
                Engine::Time::GameTime() - inGame.timeOfLastStateChange < AnswerDelay + FrameTime * 1.5f) {
                auto& button = buttons->answerButtons[QuestionManager::GetCurrentQuestion().correctAnswerIndex].button->GetTransform();
                const auto corners = static_cast<Engine::RectTransform&>(button).GetWorldCorners();
                input->Tap(touch, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
            }
            const double start = ThreadCpuSeconds();
            runtime->Step(FrameTime);
            const double spent = ThreadCpuSeconds() - start;
            sessionCpu += spent;
            worst = std::max(worst, spent);
            ++sessionFrames;
            if (Engine::AddressableImages::PendingLoads() > 0) {
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                state.ResumeTiming();
            }
        }
        state.SetIterationTime(sessionCpu / sessionFrames);
        cpu += sessionCpu;
        counted += sessionFrames;
        // Back to the game selection for the next session.
        States().ChangeState<GameStates::GameSelectState>();
        StepUntil(*runtime, [] { return States().CurrentGameState() == &States().GetState<GameStates::GameSelectState>(); });
    }
    state.counters["cpuPerFrameMs"] = cpu / counted * 1e3;
    state.counters["worstFrameMs"] = worst * 1e3;
    state.counters["framesPerSession"] = counted / static_cast<double>(state.iterations());
    state.counters["peakMemoryMiB"] = PeakMemoryMiB();

    input.reset();
    runtime->Shutdown();
    frames.reset();
    QuestionManager::Cleanup();
    Korvo::Loading::Libraries::ResetForTests();
    runtime.reset();
    Korvo::Systems::ResetForTests();
    EntryPoint::ResetForTests();
    Korvo::OnlineServices::ResetForTests();
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}
BENCHMARK(BM_InGameSession)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

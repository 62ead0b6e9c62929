// zemlo: starts the engine, runs the game's start-up sequence and drives the frame loop.

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/core/Vector2Int.h"
#include "engine/input/SdlInputDriver.h"
#include "engine/platform/DeviceVibration.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowPlacement.h"
#include "engine/render/WindowRenderer.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/BuildVersion.h"
#include "framework/core/Systems.h"
#include "framework/input/InputScript.h"
#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformProfile.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/platform/WindowDisplay.h"
#include "framework/ui/InputScriptPlayer.h"
#include "game/automation/Autoplay.h"
#include "game/ZemloApplication.h"
#include "StartupTrace.h"

namespace {

// Goes to standard output for --help and to standard error after a parsing fault. Nothing ties
// this text to ParseOptions, so a new option, limit or default has to be changed in both places.
constexpr const char* Usage =
    "Usage: zemlo [options]\n"
    "\n"
    "Without --headless or --offscreen, opens a window and runs until it is closed.\n"
    "\n"
    "Options:\n"
    "  --headless         run without window or sound, on a virtual clock, as fast as possible\n"
    "  --offscreen        draw in software into memory instead of a window (no display or sound\n"
    "                     device needed)\n"
    "  --size WxH         the window's size in points, or the offscreen image's in pixels\n"
    "                     (default 1280x720; 405x720, phone-shaped, with --platform android)\n"
    "  --renderer NAME    draw the window with 'accelerated' (OpenGL, vsync) or 'software' (SDL's\n"
    "                     software renderer into the window); by default accelerated where the\n"
    "                     machine has a GPU, software where it has none. ZEMLO_RENDERER=NAME in\n"
    "                     the environment does the same (auto: the default choice)\n"
    "  --frames N         stop after N frames\n"
    "  --screenshot FILE  write frame N (of --frames N) to FILE as a PNG and exit; the frames run\n"
    "                     on a virtual clock, as fast as possible\n"
    "  --input FILE       play the player's actions written in FILE (taps on named controls, keys,\n"
    "                     controller buttons, waits, screenshots; see below); with --headless or\n"
    "                     --offscreen the run ends when the script does\n"
    "  --autoplay N       play N whole games by itself through the screens, checking the game's rules\n"
    "                     as it goes; exits 1 with the seed and frame of the first fault\n"
    "  --seed S           the autoplay's choices (default: a new seed, printed)\n"
    "  --content DIR      read the built-in files from DIR (default: 'content' next to the program,\n"
    "                     else ../share/zemlo from it, where the game is installed)\n"
    "  --data-dir DIR     keep the player's progress in DIR (default: $XDG_DATA_HOME/zemlo,\n"
    "                     else ~/.local/share/zemlo)\n"
    "  --platform NAME    the hardware profile: desktop (default) or android\n"
    "  --version          print the version and exit\n"
    "  --help             print this help and exit\n"
    "\n"
    "An input script has one step per line ('#' starts a comment):\n"
    "  wait N             let N frames pass\n"
    "  tap NAME           tap the control called NAME once a screen shows it\n"
    "  key NAME           press a key: return, escape, space, upArrow, a, 1, ...\n"
    "  pad NAME           press a controller button: buttonSouth, buttonEast, start, ...\n"
    "  screenshot FILE    write the next frame to FILE as a PNG\n"
    "  quit               end the run\n"
    "\n"
    "Controls: click or tap an answer, or press 1 to 4; the arrow keys (or W A S D) move the\n"
    "highlight, Return or Space chooses, Escape goes back and pauses a game, F11 switches full\n"
    "screen. With a controller the sticks or the d-pad move the highlight, the south button\n"
    "chooses, the east button goes back, Start pauses, and the four face buttons answer.\n"
    "\n"
    "The data folder keeps the player's progress (the save record, the settings, the local game\n"
    "service's scores and achievements) and the window's place, size and full-screen state.\n";

// The phone's portrait shape, in points, for the Android profile's window.
constexpr Engine::Vector2Int PhoneWindowSize{405, 720};

// A frame on the virtual clock (headless, screenshots) is one sixtieth of a second.
constexpr float VirtualFrameSeconds = 1.0f / 60.0f;

// What the command line asked for, as checked by ParseOptions. An empty optional means the option
// wasn't given, which differs from any value: without `frames` a run has no frame limit, while
// --frames 0 runs no frame at all.
struct Options {
    bool headless = false;
    bool offscreen = false;
    bool version = false;
    bool help = false;
    Engine::Vector2Int size{1280, 720};
    // Tells a size that was asked for from the default, even when both are 1280x720. A size asked
    // for is kept by main on the Android profile, and RunWindowed neither replaces it with the
    // last placement nor scales it.
    bool sizeGiven = false;
    std::optional<long> frames;
    std::optional<Engine::WindowRenderer> renderer;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> dataDir;
    std::optional<Korvo::Input::InputScript> input;
    std::optional<int> autoplay;
    std::optional<std::uint32_t> seed;
};

// Reads a whole number from `low` to `high`; none for anything else.
std::optional<long> ParseWhole(const std::string& text, long low, long high) {
    std::size_t used = 0;
    long value = 0;
    try {
        // stol throws for text without a leading number, the empty text included, and for a number
        // too large for a long; both end as no value.
        value = std::stol(text, &used);
    } catch (...) {
        return std::nullopt;
    }
    // stol stops at the first character that doesn't belong to the number: "12x" gives 12 with 2
    // of 3 characters used, and is refused here.
    if (used != text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Reads "WxH" with both sides whole numbers from 1 to 16384.
std::optional<Engine::Vector2Int> ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    // Reads one side, with 0 standing for any fault. That value is free for the purpose because a
    // valid side is at least 1.
    auto side = [](const std::string& part) -> int {
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(part, &used);
        } catch (...) {
            return 0;
        }
        return used == part.size() && value >= 1 && value <= 16384 ? value : 0;
    };
    const int width = side(text.substr(0, x));
    // "1280x720" splits at index 4 into "1280" and "720". A second x stays in the height: "1x2x3"
    // leaves "2x3", of which stoi uses 1 character of 3, so the size is refused.
    const int height = side(text.substr(x + 1));
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    return Engine::Vector2Int{width, height};
}

// Parses the options; on a fault writes the reason to `error` and returns nothing.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // Starts at 1 because args[0] is the program's own name. An option given twice keeps its last
    // value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the argument after the option and moves `i` past it, so the loop doesn't read it
        // as an option too. It is taken whatever it looks like: in "--content --headless" the
        // folder is "--headless". The pointer leads into `args` and stays good while that vector
        // is unchanged.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "the option " + std::string(arg) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--size") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            const std::optional<Engine::Vector2Int> size = ParseSize(*text);
            if (!size) {
                error = "--size takes a width and a height, as 1280x720, not '" + *text + "'";
                return std::nullopt;
            }
            options.size = *size;
            options.sizeGiven = true;
        } else if (arg == "--renderer") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.renderer = Engine::ParseWindowRenderer(*text);
            if (!options.renderer) {
                error = "--renderer takes accelerated or software, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.screenshot = *text;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            std::size_t used = 0;
            // The start value matters for an empty text: stol throws, leaving 0 characters used of
            // 0, so only the negative count makes the test below refuse it.
            long frames = -1;
            try {
                frames = std::stol(*text, &used);
            } catch (...) {
                used = 0;
            }
            if (used != text->size() || frames < 0) {
                error = "--frames takes a whole number of frames, not '" + *text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--content") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.content = *text;
        } else if (arg == "--input") {
            const std::string* path = value();
            if (path == nullptr) {
                return std::nullopt;
            }
            // The script is loaded while the options are read, so an ArgumentError from it ends
            // the program with its message before the store, the runtime or a window is made.
            try {
                options.input = Korvo::Input::InputScript::Load(*path);
            } catch (const Engine::ArgumentError& e) {
                error = e.what();
                return std::nullopt;
            }
        } else if (arg == "--autoplay" || arg == "--seed") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            const bool games = arg == "--autoplay";
            // The ranges make the casts below exact: 1000000 fits an int and 4294967295 is the
            // largest 32-bit unsigned number. The upper limit for the seed needs a long wider than
            // 32 bits.
            const std::optional<long> number = ParseWhole(*text, games ? 1 : 0, games ? 1000000 : 4294967295L);
            if (!number) {
                error = games ? "--autoplay takes a number of games from 1 to 1000000, not '" + *text + "'"
                              : "--seed takes a whole number from 0 to 4294967295, not '" + *text + "'";
                return std::nullopt;
            }
            if (games) {
                options.autoplay = static_cast<int>(*number);
            } else {
                options.seed = static_cast<std::uint32_t>(*number);
            }
        } else if (arg == "--data-dir") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.dataDir = *text;
        } else if (arg == "--platform") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            if (*text != "desktop" && *text != "android") {
                error = "--platform takes desktop or android, not '" + *text + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Rules between options wait until all of them are read, so their order doesn't matter:
    // "--seed 7 --autoplay 3" is as good as the reverse. They also come before main looks at
    // --help and --version, so a forbidden combination is reported even beside those.
    if (options.headless && options.offscreen) {
        error = "--headless and --offscreen exclude each other";
        return std::nullopt;
    }
    if (options.renderer && (options.headless || options.offscreen)) {
        error = "--renderer chooses how the window is drawn: use it without --headless and --offscreen";
        return std::nullopt;
    }
    if (options.screenshot && options.headless) {
        error = "--screenshot needs something drawn: use it without --headless";
        return std::nullopt;
    }
    // Looks through the whole script beforehand, so a screenshot step near its end is refused at
    // once, with its file and line, and not after the frames before it have run. RunHeadless has
    // no step that would serve such a request.
    if (options.input && options.headless) {
        for (const Korvo::Input::InputScript::Step& step : options.input->Steps()) {
            if (step.action == Korvo::Input::InputScript::Action::Screenshot) {
                error = options.input->SourceName() + ":" + std::to_string(step.line) +
                        ": a screenshot needs something drawn: use the script without --headless";
                return std::nullopt;
            }
        }
    }
    if (options.autoplay && options.input) {
        error = "--autoplay and --input both play the game: use one";
        return std::nullopt;
    }
    if (options.seed && !options.autoplay) {
        error = "--seed chooses the autoplay's moves: use it with --autoplay";
        return std::nullopt;
    }
    // RunRendered relies on this: it dereferences `frames` whenever `screenshot` is set, and it
    // counts frames from 1, so a frame 0 would never come.
    if (options.screenshot && (!options.frames || *options.frames < 1)) {
        error = "--screenshot needs --frames N (at least 1) to say which frame to write";
        return std::nullopt;
    }
    return options;
}

// Finds the built-in files from the program's own place, not from the current folder. The link
// /proc/self/exe names the running program even when the shell found it through PATH, where
// argv[0] holds just the bare name.
std::filesystem::path DefaultContentRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // Without /proc, argv[0] is taken relative to the current folder, which finds the program
        // only if it was started by a path.
        exe = std::filesystem::absolute(argv0, ec);
    }
    // A build folder holds 'content' next to the program; an installation its share/ folder.
    const std::filesystem::path folder = exe.parent_path();
    // With the error code passed, a folder that can't be examined counts as absent instead of
    // throwing, and the installed place is used.
    if (std::filesystem::is_directory(folder / "content", ec)) {
        return folder / "content";
    }
    // Any ".." in the joined path is folded as text, without looking at the disk. The result is
    // returned whether or not the folder exists.
    return (folder / ZEMLO_INSTALLED_CONTENT).lexically_normal();
}

// The sound output of a run, current while it lives: the audio device (opened on a thread of its
// own, so the first frame never waits for it) for a window, the null output otherwise.
class RunAudio {
public:
    explicit RunAudio(bool device) {
        if (device) {
            output = std::make_unique<Engine::SdlAudioOutput>();
        } else {
            output = std::make_unique<Engine::NullAudioOutput>();
        }
        // SetCurrent gets a bare pointer; the ownership stays with `output` here.
        Engine::AudioOutput::SetCurrent(output.get());
    }
    // A destructor's body runs before the members are destroyed, so the current output is cleared
    // while the object it points to still exists.
    ~RunAudio() { Engine::AudioOutput::SetCurrent(nullptr); }
    // A second RunAudio would clear the current output when it went, even while the first was
    // still in use.
    RunAudio(const RunAudio&) = delete;
    RunAudio& operator=(const RunAudio&) = delete;

private:
    std::unique_ptr<Engine::AudioOutput> output;
};

// Global, so the environment is read and the file opened before main begins, and the steps marked
// in main, StartGame and the run functions share one file, closed after main returns.
StartupTrace trace;

// Written by the signal handler and read by the frame loops between frames; volatile
// std::sig_atomic_t is the type the language lets a handler write. Since the loop just ends, a
// stop by signal still saves the window's state and shuts the runtime down.
volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) { stopRequested = 1; }

// The player's store in --data-dir (or the default place).
std::unique_ptr<Engine::PersistentStore> OpenStore(const Options& options) {
    // RunWindowed calls this on a second thread while the main thread opens the window, so it
    // should stay free of state the two would share. The argument of value_or is evaluated even
    // when --data-dir is given.
    return std::make_unique<Engine::PersistentStore>(options.dataDir.value_or(Engine::PersistentStore::DefaultDataDirectory()));
}

// The autoplay of --autoplay, if any; made once the game has started.
std::optional<Korvo::Automation::Autoplay> MakeAutoplay(const Options& options) {
    std::optional<Korvo::Automation::Autoplay> autoplay;
    if (options.autoplay) {
        // The test is for a seed being present, so --seed 0 counts as given. A seed drawn here can
        // be read back from the autoplay, and ReportAutoplay prints it in the summary, so the run
        // can be asked for again.
        autoplay.emplace(*options.autoplay, options.seed ? *options.seed : std::random_device{}());
    }
    return autoplay;
}

// The autoplay's step before a frame, with a progress line every 100 games finished; false once it
// has finished.
bool StepAutoplay(Korvo::Automation::Autoplay& autoplay) {
    // The count stays the same over the many frames of a game. Comparing it with the count before
    // prints the line once, on the step from 99 to 100, and not on each frame while it stands at
    // 100, nor at 0 when the run begins.
    const int before = autoplay.GamesFinished();
    autoplay.BeforeFrame();
    if (autoplay.GamesFinished() != before && autoplay.GamesFinished() % 100 == 0) {
        std::fprintf(stderr, "zemlo: autoplay: %d games finished\n", autoplay.GamesFinished());
    }
    return !autoplay.IsFinished();
}

// Reports the autoplay's end on standard error; the exit status: 0 when every game was played
// and nothing was wrong.
int ReportAutoplay(const Korvo::Automation::Autoplay& autoplay) {
    // A fault in the rules decides the result first, however many games were finished.
    if (autoplay.Violation()) {
        std::fprintf(stderr, "zemlo: autoplay: %s\n", autoplay.Violation()->c_str());
        return 1;
    }
    std::fprintf(stderr,
                 "zemlo: autoplay: seed %u: %d of %d games finished (%d sessions begun, %d reviews of missed questions, %d of them "
                 "practised; %d settings changed, %d progress pages turned; %d taps, %d state calls)\n",
                 autoplay.Seed(), autoplay.GamesFinished(), autoplay.Games(), autoplay.SessionsStarted(), autoplay.ReviewsOpened(),
                 autoplay.ReviewsPractised(), autoplay.SettingsChanged(), autoplay.ProgressPagesTurned(), autoplay.Taps(),
                 autoplay.StateCalls());
    // A run can end early without a fault, through --frames, a signal or the game quitting. Then 3
    // games of 5 give status 1, so a shortened run doesn't pass for a full one.
    return autoplay.GamesFinished() >= autoplay.Games() ? 0 : 1;
}

// Runs the start-up sequence up to the first scene. Both callers have by then made the store
// current and built the runtime, the audio output and the frame renderer, and they enter their
// frame loop afterwards.
void StartGame() {
    Engine::StartupSequence startup;
    ZemloApplication::Prepare(startup);
    startup.Run(ZemloApplication::FirstScene);
    // Set once start-up is over, shortly before the loops that read the flag; this also replaces
    // any handler start-up may have installed for these two signals.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    trace.Mark("game");
}

// Runs the game without picture or sound, stepping it by a fixed sixtieth of a second with no
// waiting. Locals are destroyed in reverse order, so `frames` goes before the renderer it was
// given, and the store outlives the runtime.
int RunHeadless(const Options& options) {
    const std::unique_ptr<Engine::PersistentStore> store = OpenStore(options);
    store->MakeCurrent();
    Engine::Runtime runtime;
    const RunAudio audio(false);
    Engine::NullRenderer renderer(options.size);
    Engine::FrameRenderer frames(renderer);
    // Nothing is shown: only the canvases are laid out, for the taps' hit tests.
    frames.SetCamerasDrawn(false);
    StartGame();
    std::optional<Korvo::UI::InputScriptPlayer> script;
    if (options.input) {
        script.emplace(*options.input);
    }
    std::optional<Korvo::Automation::Autoplay> autoplay = MakeAutoplay(options);
    // Counts from 0, unlike RunRendered, but runs the same number of frames: --frames 3 steps
    // frames 0, 1 and 2. Without --frames the loop ends by a signal, a quit, or the end of the
    // script or the autoplay.
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (stopRequested || runtime.IsQuitRequested()) {
            break;
        }
        if (autoplay && !StepAutoplay(*autoplay)) {
            break;
        }
        if (script) {
            // Tested before the script's next step, so the frame on which the script finished has
            // still been run. With --frames the game goes on after the script, up to the count.
            if (script->IsFinished() && !options.frames) {
                break;
            }
            try {
                script->BeforeFrame();
            } catch (const Engine::Exception& e) {
                std::fprintf(stderr, "zemlo: %s\n", e.what());
                runtime.Shutdown();
                return 1;
            }
            if (script->IsQuitRequested()) {
                break;
            }
        }
        runtime.Step(VirtualFrameSeconds);
    }
    runtime.Shutdown();
    return autoplay ? ReportAutoplay(*autoplay) : 0;
}

// Writes the frame just drawn to each of `files`; false (after saying why) when it can't.
bool WriteCaptures(Engine::FrameRenderer& frames, const std::vector<std::filesystem::path>& files) {
    // Gives the picture asked for by RequestCapture before the step, or nothing if that frame
    // wasn't drawn. The message then reads files.front(), so the list must not be empty;
    // RunRendered calls this only when it has a file to write.
    const std::optional<Engine::RgbaImage> image = frames.TakeCapture();
    if (!image) {
        std::fprintf(stderr, "zemlo: the frame for %s was not drawn\n", files.front().c_str());
        return false;
    }
    // One picture can go to two files, when a script's screenshot falls on the frame --screenshot
    // names. A failure stops at that file: those before it stay written, those after it are not
    // tried.
    for (const std::filesystem::path& file : files) {
        try {
            Engine::PngFile::Write(file, *image);
        } catch (const Engine::Exception& e) {
            std::fprintf(stderr, "zemlo: can't write the screenshot %s: %s\n", file.c_str(), e.what());
            return false;
        }
    }
    return true;
}

// Keeps the window's place for the next run, and its size and full-screen state under the
// hardware module's keys, which the module applies at the next start.
void RememberWindow(Engine::PersistentStore& store, const Engine::Window& window) {
    Engine::WindowPlacement::Save(store, window.WindowedBounds());
    // Where the platform system or its hardware module is absent, only the window's place is kept.
    if (Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>(); platform && platform->hardware) {
        platform->hardware->SaveScreenResolutionToSaveGame();
    }
}

// Runs the game on `store` drawn by `renderer` (into `window`, if any) until it quits, is stopped
// or has run --frames; a screenshot run steps the virtual clock, any other run keeps to real
// time. `afterFirstFrame`, if any, runs once the first frame is presented.
int RunRendered(const Options& options, Engine::PersistentStore& store, Engine::Renderer& renderer, Engine::Window* window,
                const std::function<void()>& afterFirstFrame = {}) {
    store.MakeCurrent();
    trace.Mark("store");
    Engine::Runtime runtime;
    // A screenshot run gets the null output even with a window, as its virtual clock doesn't keep
    // the pace at which a device plays sound.
    const RunAudio audio(window != nullptr && !options.screenshot);
    Engine::FrameRenderer frames(renderer, window);
    // A window takes the desktop's devices; on a phone profile the mouse is a finger.
    std::unique_ptr<Engine::SdlInputDriver> input;
    if (window) {
        input = std::make_unique<Engine::SdlInputDriver>(!Korvo::PlatformProfile::Current().isMouseInputSupported);
        Korvo::WindowDisplay::Read(Korvo::Display::Main(), *window);
    }
    StartGame();
    // The hardware module's screen requests change the real window.
    if (Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>(); window && platform && platform->hardware) {
        // The handler keeps the bare window pointer. It stays good through the loop because
        // RunWindowed owns the window until this function has returned.
        platform->hardware->onScreenResolutionDidChange.Add([window] { Korvo::WindowDisplay::Apply(Korvo::Display::Main(), *window); });
        // Requests made during StartGame came before the handler was added, so they are applied
        // once by hand.
        Korvo::WindowDisplay::Apply(Korvo::Display::Main(), *window);
    }
    std::optional<Korvo::UI::InputScriptPlayer> script;
    if (options.input) {
        script.emplace(*options.input);
    }
    std::optional<Korvo::Automation::Autoplay> autoplay = MakeAutoplay(options);
    Engine::FramePacer pacer;
    // Screenshots, and scripts and autoplay without a window, step the virtual clock.
    const bool virtualClock = options.screenshot.has_value() || ((script || autoplay) && !window);
    // Set when the picture is requested, not when it is written. That is enough, because a failed
    // write returns from the loop at once; after the loop it is false only if frame N was never
    // reached.
    bool screenshotWritten = false;
    // Counts from 1, so that `frame` is the number --screenshot means: with --frames 5 the picture
    // is taken on the fifth and last pass.
    for (long frame = 1; !options.frames || frame <= *options.frames; ++frame) {
        if (stopRequested || runtime.IsQuitRequested()) {
            break;
        }
        if (autoplay && !StepAutoplay(*autoplay)) {
            break;
        }
        std::vector<std::filesystem::path> captures;
        if (script) {
            try {
                script->BeforeFrame();
            } catch (const Engine::Exception& e) {
                std::fprintf(stderr, "zemlo: %s\n", e.what());
                runtime.Shutdown();
                return 1;
            }
            if (script->IsQuitRequested()) {
                break;
            }
            // Asked for after the script's step and before the runtime's, so the picture shows the
            // frame about to be drawn.
            if (std::optional<std::filesystem::path> shot = script->TakeScreenshotRequest()) {
                captures.push_back(std::move(*shot));
            }
        }
        if (options.screenshot && frame == *options.frames) {
            captures.push_back(*options.screenshot);
            screenshotWritten = true;
        }
        if (!captures.empty()) {
            // Has to come before runtime.Step, which draws the frame; WriteCaptures fetches the
            // picture after it.
            frames.RequestCapture();
        }
        // Read anew for each frame, so a change of the target rate by the game counts from the
        // next frame on.
        pacer.SetFramesPerSecond(Engine::FrameSettings::Main().targetFrameRate);
        // On the virtual clock the pacer is left out altogether: BeginFrame isn't called here, nor
        // EndFrame below, so the two stay paired.
        runtime.Step(virtualClock ? VirtualFrameSeconds : pacer.BeginFrame());
        if (window) {
            Korvo::WindowDisplay::Read(Korvo::Display::Main(), *window);
        }
        if (!captures.empty() && !WriteCaptures(frames, captures)) {
            runtime.Shutdown();
            return 1;
        }
        // The mark comes before the callback, so the callback's work isn't counted in the time to
        // the first frame.
        if (frame == 1) {
            trace.Mark("first-frame");
            if (afterFirstFrame) {
                afterFirstFrame();
            }
        }
        if (!virtualClock) {
            // Tells the pacer whether presenting has already waited for the display. With vsync
            // that holds only for a frame that was drawn; a skipped one presented nothing, so it
            // passes false.
            pacer.EndFrame(frames.LastFrameDrawn() && renderer.PresentsWithVsync());
        }
        // Ends the run after the script's last frame when nobody is watching. In a window the game
        // stays open for the player, and with --frames it runs on to the count.
        if (script && script->IsFinished() && !window && !options.frames) {
            break;
        }
    }
    if (window) {
        // Done before Shutdown, while the game's hardware module can still be looked up. The early
        // returns for a script fault or a failed picture skip this, leaving the stored placement
        // as it was.
        RememberWindow(store, *window);
    }
    runtime.Shutdown();
    // Comes before the autoplay's report, so a missing picture gives status 1 even if all the
    // games were played.
    if (options.screenshot && !screenshotWritten) {
        std::fprintf(stderr, "zemlo: the game stopped before frame %ld; no screenshot was written\n", *options.frames);
        return 1;
    }
    return autoplay ? ReportAutoplay(*autoplay) : 0;
}

// Passing no window is what makes RunRendered use the null sound output, make no input driver and
// save no window state. Without a script, autoplay or screenshot the run still keeps to real time.
int RunOffscreen(const Options& options) {
    const std::unique_ptr<Engine::PersistentStore> store = OpenStore(options);
    const std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen(options.size);
    return RunRendered(options, *store, *renderer, nullptr);
}

// The game's icon from the built-in resources; without it the window keeps the desktop's default.
void SetIcon(Engine::Window& window) {
    const std::optional<std::filesystem::path> icon = Engine::Resources::Path("Icons/Zemlo.png");
    if (!icon) {
        Engine::Log::Warning("The window has no icon: Icons/Zemlo.png is missing from the built-in resources");
        return;
    }
    // A fault is logged and goes no further: this runs from inside the frame loop, where an
    // exception would end the game over a picture.
    try {
        window.SetIcon(Engine::PngFile::Read(*icon));
    } catch (const Engine::Exception& e) {
        Engine::Log::Warning(std::string("The window has no icon: ") + e.what());
    }
}

int RunWindowed(const Options& options) {
    Engine::WindowRenderer choice{};
    try {
        // ParseOptions has already checked a name given with --renderer. A choice refused here
        // ends the run before the store's thread is started.
        choice = Engine::ChooseWindowRenderer(options.renderer);
    } catch (const Engine::ArgumentError& e) {
        std::fprintf(stderr, "zemlo: %s\n", e.what());
        return 2;
    }
    // The store opens (creating its file for a new player) while the window is made.
    std::future<std::unique_ptr<Engine::PersistentStore>> opening = std::async(std::launch::async, OpenStore, std::cref(options));
    // Declared outside the try so that both last to the end of the run, and in this order so that
    // the renderer is destroyed before the window it draws into.
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    try {
        window = Engine::Window::Open("Zemlo", options.size, choice, false);
        trace.Mark("window");
        renderer = Engine::SdlRenderer::ForWindow(*window);
        trace.Mark("renderer");
    } catch (const Engine::Exception& e) {
        std::fprintf(stderr,
                     "zemlo: can't open the game's window. %s\n"
                     "Run it on a desktop, or use --offscreen or --headless where there is no display.\n",
                     e.what());
        // Leaving here still waits for OpenStore to finish, because a future from std::async
        // blocks in its destructor. That also keeps `options` alive for as long as the thread
        // refers to it.
        return 2;
    }
    Engine::EventToken shake;
    if (Korvo::PlatformProfile::Current().isDeviceVibrationSupported) {
        // The phone profile's window keeps the phone's shape and shakes when the phone vibrates.
        window->KeepAspectRatio(PhoneWindowSize);
        shake = Engine::DeviceVibration::onVibrate.Add([&window](float seconds) { window->Shake(seconds); });
    }
    // Placing the window is the first step that needs the store, so the two threads meet here. An
    // exception thrown while opening it is rethrown by get() and reaches the handler in main.
    const std::unique_ptr<Engine::PersistentStore> store = opening.get();
    // Where the window was last time, if that is still on a display; else the usual size, grown
    // by the display's scale (a size asked for on the command line is taken as it is).
    window->Place(Engine::WindowPlacement::Restore(
        options.sizeGiven ? std::nullopt : Engine::WindowPlacement::Load(*store), window->DisplayAreas(), options.size,
        options.sizeGiven ? 1.0f : Engine::WindowPlacement::ScaleForDpi(window->DisplayDpi())));
    // The icon is read and set only after the first frame, so decoding its picture doesn't delay
    // that frame. The reference to `window` holds because the callback runs inside this call.
    const int result = RunRendered(options, *store, *renderer, window.get(), [&window] { SetIcon(*window); });
    // The handler refers to the local `window`, so it has to be gone before this function returns
    // and the window is destroyed.
    Engine::DeviceVibration::onVibrate.Remove(shake);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    trace.Mark("main");
    // Large buffers (decoded pictures, SDL's copies of them) get mappings of their own, so that
    // one let go (a picture's pixels once the renderer holds its copy) goes back to the system at
    // once rather than staying in the heap of the loading thread that made it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The loading and decoding threads allocate briefly; with arenas of their own, what they free
    // stays resident in those arenas. Two arenas keep that memory shared with the main thread.
    mallopt(M_ARENA_MAX, 2);
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    const std::optional<Options> options = ParseOptions(args, error);
    if (!options) {
        // Status 2 means the run could not begin, through a bad command line, renderer choice or
        // window; status 1 means it began and failed.
        std::fprintf(stderr, "zemlo: %s\n\n%s", error.c_str(), Usage);
        return 2;
    }
    if (options->help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Must come before SelectFromCommandLine, which takes no arguments of its own; ParseOptions
    // checks the --platform name but doesn't keep it.
    Engine::Application::SetCommandLineArgs(args);
    // Set before --version is answered, because the version is looked up in the content root;
    // --content therefore affects it too.
    Engine::Application::SetContentRoot(options->content ? *options->content : DefaultContentRoot(argv[0]));
    if (options->version) {
        const std::string version = Korvo::Automation::BuildVersion::GetBuildVersion();
        std::printf("Zemlo %s\n", version.empty() ? "(version unknown: no BuildVersion.txt in the content root)" : version.c_str());
        return 0;
    }
    Korvo::PlatformProfile::SelectFromCommandLine();
    Options run = *options;
    // Compares addresses, so it asks whether the selected profile is the Android object itself,
    // not one with equal values. The profile must be selected before this.
    if (!run.sizeGiven && &Korvo::PlatformProfile::Current() == &Korvo::PlatformProfile::Android) {
        run.size = PhoneWindowSize;
    }
    try {
        if (run.headless) {
            return RunHeadless(run);
        }
        return run.offscreen ? RunOffscreen(run) : RunWindowed(run);
    } catch (...) {
        // Catching everything here also makes sure the stack is unwound, so the destructors of the
        // store, window and runtime run before the program exits.
        Engine::Log::Exception("the game", std::current_exception());
        return 1;
    }
}

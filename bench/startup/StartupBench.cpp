// Start-up of a windowed program as a new user sees it, on the X server named by $DISPLAY
// (bench/startup.sh runs it under Xvfb). Each launch is watched from outside through X:
//   map     launch -> the first top-level window is mapped
//   paint   launch -> the first drawing into a mapped top-level window (X Damage)
//   windows top-level windows the program had mapped by then (one: no window made twice)
//   rss     the process's peak resident memory 5 s after launch, in MiB
//   threads its threads at that point
//   idle    its CPU time from 2 s to 5 s after launch (a still screen), as a share of one core
//   step_*  Zemlo only: launch -> the end of each step of its start-up, as it reports them
//           through ZEMLO_STARTUP_TRACE (main entered, window, renderer, store, game started,
//           first frame presented)
// The benchmarks:
//   ZemloStartup/auto         Zemlo with its own choice of renderer (software where, as under
//                             Xvfb, the machine has no GPU)
//   ZemloStartup/new_player   the same, each launch on an empty data directory (its files are
//                             created: the first start of a new player)
//   ZemloStartup/software, /accelerated  the renderer forced either way
//   PairedStartup             every repetition launches Zemlo (auto) and KGeography one after
//                             the other, in alternating order, so that both are measured under
//                             the same machine load; counters zemlo_* and kgeo_*
// The manual time is Zemlo's paint. Except for new_player, both programs keep their files across
// launches (a returning player: Zemlo's data directory; KGeography's home directory with its
// caches), made by a first launch that is not measured.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MeasureUntil = std::chrono::seconds(5);
constexpr auto IdleFrom = std::chrono::seconds(2);
constexpr auto GiveUpAfter = std::chrono::seconds(20);

struct Launch {
    double mapMs = 0;
    double paintMs = 0;
    int windows = 0;
    double peakRssMiB = 0;
    int threads = 0;
    double idleCpuPercent = 0;
    std::vector<std::pair<std::string, double>> steps;
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Program {
    std::vector<std::string> argv;
    std::vector<std::string> env;
    std::filesystem::path trace; // where the program reports its start-up steps, if it does
};

// A line "Key:   value kB" of /proc/PID/status, as a number.
long StatusField(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    throw std::runtime_error("no " + key + " in /proc/" + std::to_string(pid) + "/status");
}

// User plus system CPU time of the process so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) {
            utime = std::stol(field);
        } else if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A window can go between an event and the request that follows it (SDL destroys its first
// window at once when it remakes it): such errors are expected and ignored.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class XWatch {
public:
    XWatch() {
        XSetErrorHandler(IgnoreXError);
        display = XOpenDisplay(nullptr);
        if (!display) {
            throw std::runtime_error("no X display: run under bench/startup.sh or set DISPLAY");
        }
        int error = 0;
        if (!XDamageQueryExtension(display, &damageEvent, &error)) {
            throw std::runtime_error("the X server has no Damage extension");
        }
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }
    ~XWatch() { XCloseDisplay(display); }
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // Follows the top-level windows until one that is mapped is drawn into, filling `launch`.
    void WaitForPaint(Clock::time_point start, pid_t pid, Launch& launch) {
        std::set<Window> created;
        std::set<Window> mapped;
        int mappedCount = 0;
        std::optional<Clock::time_point> firstMap;
        while (Clock::now() - start < GiveUpAfter) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                const Clock::time_point now = Clock::now();
                if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                    created.insert(event.xcreatewindow.window);
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                } else if (event.type == MapNotify && created.contains(event.xmap.window)) {
                    mapped.insert(event.xmap.window);
                    ++mappedCount;
                    if (!firstMap) {
                        firstMap = now;
                    }
                } else if (event.type == DestroyNotify) {
                    mapped.erase(event.xdestroywindow.window);
                } else if (event.type == damageEvent + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    XDamageSubtract(display, damage.damage, None, None);
                    if (mapped.contains(damage.drawable)) {
                        launch.mapMs = Milliseconds(*firstMap - start);
                        launch.paintMs = Milliseconds(now - start);
                        launch.windows = mappedCount;
                        return;
                    }
                }
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                throw std::runtime_error("the program ended before it drew a window");
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        throw std::runtime_error("no window was drawn within 20 s");
    }

private:
    Display* display = nullptr;
    int damageEvent = 0;
};

// Starts `argv` with `extraEnv` added to the environment, its output discarded.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> envText(extraEnv);
    for (char** e = environ; *e; ++e) {
        envText.emplace_back(*e);
    }
    std::vector<char*> env;
    for (std::string& e : envText) {
        env.push_back(e.data());
    }
    env.push_back(nullptr);
    std::vector<std::string> args(argv);
    std::vector<char*> arg;
    for (std::string& a : args) {
        arg.push_back(a.data());
    }
    arg.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arg[0], &actions, nullptr, arg.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("can't start " + argv[0]);
    }
    return pid;
}

// The steps of a trace file, "step microseconds" lines, in milliseconds since `start`.
std::vector<std::pair<std::string, double>> ReadSteps(const std::filesystem::path& trace, Clock::time_point start) {
    std::vector<std::pair<std::string, double>> steps;
    std::ifstream file(trace);
    std::string step;
    long long micros = 0;
    while (file >> step >> micros) {
        const Clock::time_point at{std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(micros))};
        steps.emplace_back(step, Milliseconds(at - start));
    }
    return steps;
}

Launch Measure(const Program& program) {
    std::vector<std::string> env = program.env;
    if (!program.trace.empty()) {
        std::filesystem::remove(program.trace);
        env.push_back("ZEMLO_STARTUP_TRACE=" + program.trace.string());
    }
    XWatch watch;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(program.argv, env);
    Launch launch;
    try {
        watch.WaitForPaint(start, pid, launch);
        std::this_thread::sleep_until(start + IdleFrom);
        const double cpuBefore = CpuSeconds(pid);
        std::this_thread::sleep_until(start + MeasureUntil);
        const double cpuAfter = CpuSeconds(pid);
        launch.idleCpuPercent = 100.0 * (cpuAfter - cpuBefore) / std::chrono::duration<double>(MeasureUntil - IdleFrom).count();
        launch.peakRssMiB = static_cast<double>(StatusField(pid, "VmHWM")) / 1024.0;
        launch.threads = static_cast<int>(StatusField(pid, "Threads"));
    } catch (...) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw;
    }
    kill(pid, SIGTERM);
    if (std::this_thread::sleep_for(std::chrono::milliseconds(500)); waitpid(pid, nullptr, WNOHANG) != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (!program.trace.empty()) {
        launch.steps = ReadSteps(program.trace, start);
    }
    return launch;
}

std::filesystem::path FreshDirectory(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zemlo-startup-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Zemlo with `renderer` on a data directory kept across launches, or an empty one if `newPlayer`.
Program Zemlo(const std::string& renderer, bool newPlayer = false) {
    static const std::filesystem::path kept = FreshDirectory("zemlo-data");
    const std::filesystem::path data = newPlayer ? FreshDirectory("zemlo-new-player") : kept;
    return {{ZEMLO_PROGRAM, "--data-dir", data.string()}, {"ZEMLO_RENDERER=" + renderer}, data / "startup-trace"};
}

Program KGeography() {
    static const std::filesystem::path home = FreshDirectory("kgeography-home");
    return {{"kgeography"},
            {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
             "XDG_CACHE_HOME=" + (home / ".cache").string(), "XDG_DATA_HOME=" + (home / ".local/share").string()},
            {}};
}

void Report(benchmark::State& state, const std::string& prefix, const Launch& launch) {
    state.counters[prefix + "map_ms"] = launch.mapMs;
    state.counters[prefix + "paint_ms"] = launch.paintMs;
    state.counters[prefix + "windows"] = launch.windows;
    state.counters[prefix + "rss_MiB"] = launch.peakRssMiB;
    state.counters[prefix + "threads"] = launch.threads;
    state.counters[prefix + "idle_cpu_pct"] = launch.idleCpuPercent;
    for (const auto& [step, ms] : launch.steps) {
        state.counters[prefix + "step_" + step + "_ms"] = ms;
    }
}

// Zemlo alone with `renderer` (auto, software, accelerated).
void BM_ZemloStartup(benchmark::State& state, const std::string& renderer, bool newPlayer) {
    Measure(Zemlo(renderer)); // warm the disk cache and the shader cache; make the kept files
    for (auto _ : state) {
        const Program zemlo = Zemlo(renderer, newPlayer);
        const Launch launch = Measure(zemlo);
        state.SetIterationTime(launch.paintMs / 1000.0);
        Report(state, "", launch);
    }
}

// Zemlo (its automatic renderer choice) and KGeography in pairs.
void BM_PairedStartup(benchmark::State& state) {
    const Program kgeography = KGeography();
    Measure(kgeography);
    Measure(Zemlo("auto"));
    bool zemloFirst = true;
    for (auto _ : state) {
        const Program zemlo = Zemlo("auto");
        Launch ours;
        Launch theirs;
        if (zemloFirst) {
            ours = Measure(zemlo);
            theirs = Measure(kgeography);
        } else {
            theirs = Measure(kgeography);
            ours = Measure(zemlo);
        }
        zemloFirst = !zemloFirst;
        state.SetIterationTime(ours.paintMs / 1000.0);
        Report(state, "zemlo_", ours);
        Report(state, "kgeo_", theirs);
        state.counters["paint_ratio"] = theirs.paintMs / ours.paintMs;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_ZemloStartup, auto, std::string("auto"), false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ZemloStartup, new_player, std::string("auto"), true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ZemloStartup, software, std::string("software"), false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ZemloStartup, accelerated, std::string("accelerated"), false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PairedStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

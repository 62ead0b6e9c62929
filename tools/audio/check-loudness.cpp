// zemlo-loudness: measures and checks the game's clips.
//
//   zemlo-loudness CLIPS_DIR    checks every clip under CLIPS_DIR/Music and CLIPS_DIR/SFX
//   zemlo-loudness FILE...      prints the figures of each file
//
// A music track must measure -18 LUFS integrated (within 1 LU) and loop without a click: the step
// from its last sample back to its first may be no larger than the largest step inside it. A
// sound effect must have its true peak at or below -1 dBTP. Clips are decoded as the game decodes
// them. Prints one line per clip; exits with 1 when any fails, and 2 on bad arguments.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Exceptions.h"
#include "tools/audio/Loudness.h"

namespace {

constexpr double MusicLoudness = -18.0;
constexpr double MusicTolerance = 1.0;
constexpr double EffectPeakLimit = -1.0;

namespace fs = std::filesystem;

// Whether going round from the last frame to the first steps no further than any step inside.
bool LoopsWithoutAClick(const Engine::AudioClip::Samples& samples) {
    const std::vector<std::int16_t>& s = samples.interleaved;
    const std::size_t frames = static_cast<std::size_t>(samples.Frames());
    if (frames < 2) {
        return false;
    }
    for (std::size_t channel = 0; channel < 2; ++channel) {
        int largest = 0;
        for (std::size_t i = 1; i < frames; ++i) {
            largest = std::max(largest, std::abs(s[i * 2 + channel] - s[(i - 1) * 2 + channel]));
        }
        if (std::abs(s[channel] - s[(frames - 1) * 2 + channel]) > largest) {
            return false;
        }
    }
    return true;
}

struct Figures {
    AudioTools::Loudness loudness;
    double seconds;
    bool loops;
};

Figures MeasureFile(const fs::path& file) {
    const Engine::AudioClipPtr clip = Engine::AudioClip::FromFile(file.filename().string(), file);
    const Engine::AudioClip::Samples& samples = clip->Decoded();
    return Figures{AudioTools::Measure(std::span<const std::int16_t>(samples.interleaved)), clip->Length(),
                   LoopsWithoutAClick(samples)};
}

std::vector<fs::path> ClipsIn(const fs::path& folder) {
    std::vector<fs::path> clips;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".ogg" || extension == ".wav")) {
                clips.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(clips);
    return clips;
}

int Check(const fs::path& root) {
    int faults = 0;
    int count = 0;
    for (const bool music : {true, false}) {
        const fs::path folder = root / (music ? "Music" : "SFX");
        for (const fs::path& file : ClipsIn(folder)) {
            ++count;
            const std::string name = fs::relative(file, root).string();
            try {
                const Figures f = MeasureFile(file);
                std::string verdict = "ok";
                if (music && std::abs(f.loudness.integratedLufs - MusicLoudness) > MusicTolerance) {
                    verdict = "FAIL: not within 1 LU of -18 LUFS";
                } else if (music && !f.loops) {
                    verdict = "FAIL: clicks where it loops";
                } else if (!music && f.loudness.truePeakDbtp > EffectPeakLimit) {
                    verdict = "FAIL: true peak above -1 dBTP";
                }
                if (verdict != "ok") {
                    ++faults;
                }
                std::printf("%-28s %6.2f s  %7.2f LUFS  %6.2f dBTP  %s\n", name.c_str(), f.seconds,
                            f.loudness.integratedLufs, f.loudness.truePeakDbtp, verdict.c_str());
            } catch (const Engine::Exception& e) {
                ++faults;
                std::printf("%-28s FAIL: %s\n", name.c_str(), e.what());
            }
        }
    }
    if (count == 0) {
        std::printf("no clips in %s/Music or %s/SFX\n", root.string().c_str(), root.string().c_str());
        return 1;
    }
    std::printf("%d clips, %d failing\n", count, faults);
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zemlo-loudness CLIPS_DIR | FILE...\n");
        return 2;
    }
    if (argc == 2 && fs::is_directory(argv[1])) {
        return Check(argv[1]);
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            const Figures f = MeasureFile(argv[i]);
            std::printf("%s %.2f s %.2f LUFS %.2f dBTP\n", argv[i], f.seconds, f.loudness.integratedLufs, f.loudness.truePeakDbtp);
        } catch (const Engine::Exception& e) {
            std::printf("%s FAIL: %s\n", argv[i], e.what());
            status = 1;
        }
    }
    return status;
}

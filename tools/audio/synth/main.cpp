// zemlo-synth: renders the game's music and sound effects into Ogg Vorbis files.
//
//   zemlo-synth OUTPUT_DIR
//
// writes OUTPUT_DIR/Music/<track>.ogg, each levelled to -18 LUFS integrated, and
// OUTPUT_DIR/SFX/<effect>.ogg, each levelled to its own true peak (at most -3 dBTP, leaving room
// for the encoder), and prints the figures. The output is committed under
// content/Resources/Audio/Clips; the build never runs this.

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/audio/Loudness.h"
#include "tools/audio/synth/Effects.h"
#include "tools/audio/synth/Music.h"
#include "tools/audio/synth/OggVorbisWriter.h"

namespace {

constexpr double MusicLoudness = -18.0;

// Turns the two channel arrays into left, right, left, right, the layout handed to the loudness
// meter. Both channels must hold Frames() samples.
std::vector<float> Interleave(const Synth::Buffer& buffer) {
    std::vector<float> samples;
    samples.reserve(buffer.Frames() * 2);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        samples.push_back(buffer.left[i]);
        samples.push_back(buffer.right[i]);
    }
    return samples;
}

AudioTools::Loudness Measure(const Synth::Buffer& buffer) {
    const std::vector<float> samples = Interleave(buffer);
    return AudioTools::Measure(std::span<const float>(samples));
}

// Keeps the low 32 bits of the hash of the name, so a clip's serial depends on its name and not on
// its samples. WriteOggVorbis then drops the top bit.
std::uint32_t Serial(const std::string& name) { return static_cast<std::uint32_t>(std::hash<std::string>{}(name)); }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zemlo-synth OUTPUT_DIR\n");
        // Status 2 marks a wrong command line; a failure while rendering or writing ends with 1
        // below.
        return 2;
    }
    const std::filesystem::path output = argv[1];
    try {
        std::filesystem::create_directories(output / "Music");
        std::filesystem::create_directories(output / "SFX");
        // The loop keeps the returned vector alive until it ends, so each track can be scaled in
        // place through the reference.
        for (Synth::MusicTrack& track : Synth::RenderMusic()) {
            const AudioTools::Loudness before = Measure(track.loop);
            // A difference in decibels becomes a factor on the samples: a loop measured at -24
            // LUFS needs 6 dB, and 10^(6/20) is about 2.
            track.loop.Scale(std::pow(10.0, (MusicLoudness - before.integratedLufs) / 20.0));
            // Measured again so that the printed figures describe the levelled samples handed to
            // the encoder.
            const AudioTools::Loudness after = Measure(track.loop);
            Synth::WriteOggVorbis(output / "Music" / (track.name + ".ogg"), track.loop, 0.45f, Serial(track.name));
            std::printf("Music/%-18s %6.2f s  %6.1f LUFS  %5.1f dBTP\n", track.name.c_str(),
                        static_cast<double>(track.loop.Frames()) / Synth::Rate, after.integratedLufs, after.truePeakDbtp);
        }
        for (Synth::SoundEffect& effect : Synth::RenderEffects()) {
            const AudioTools::Loudness before = Measure(effect.sound);
            // The same conversion as for music, but from true peak: an effect peaking at -9 dBTP
            // with a target of -3 is scaled by about 2.
            effect.sound.Scale(std::pow(10.0, (effect.peakDbtp - before.truePeakDbtp) / 20.0));
            const AudioTools::Loudness after = Measure(effect.sound);
            Synth::WriteOggVorbis(output / "SFX" / (effect.name + ".ogg"), effect.sound, 0.6f, Serial(effect.name));
            std::printf("SFX/%-20s %6.2f s  %5.1f dBTP\n", effect.name.c_str(),
                        static_cast<double>(effect.sound.Frames()) / Synth::Rate, after.truePeakDbtp);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zemlo-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}

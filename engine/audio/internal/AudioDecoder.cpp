#include "engine/audio/internal/AudioDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine::Detail {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& problem) {
    throw Exception("Can't decode the audio file " + file.string() + ": " + problem);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file, "it is missing or unreadable");
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail(file, "it could not be read to its end");
    }
    return bytes;
}

// Converts `size` bytes of `format` audio at `rate` with `channels` to the playback format.
AudioClip::Samples Convert(const std::filesystem::path& file, SDL_AudioFormat format, int channels, int rate,
                           const void* data, int size) {
    AudioClip::Samples samples;
    if (format == AUDIO_S16SYS && channels == AudioClip::Channels && rate == AudioClip::Frequency) {
        samples.interleaved.resize(static_cast<std::size_t>(size) / sizeof(std::int16_t));
        std::memcpy(samples.interleaved.data(), data, samples.interleaved.size() * sizeof(std::int16_t));
        return samples;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                                 AudioClip::Channels, AudioClip::Frequency);
    if (!stream) {
        Fail(file, std::string("its sample format can't be converted (") + SDL_GetError() + ")");
    }
    // The resampler holds back a little of the end; a tail of silence pushes it through, and the
    // result is cut to the converted length.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    const std::vector<Uint8> tail(static_cast<std::size_t>(frameBytes) * static_cast<std::size_t>(rate / 10), format == AUDIO_U8 ? 0x80 : 0);
    if (SDL_AudioStreamPut(stream, data, size) != 0 || SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) != 0 ||
        SDL_AudioStreamFlush(stream) != 0) {
        SDL_FreeAudioStream(stream);
        Fail(file, std::string("its samples can't be converted (") + SDL_GetError() + ")");
    }
    const auto frames = static_cast<std::size_t>(
        std::llround(static_cast<double>(size / frameBytes) * AudioClip::Frequency / static_cast<double>(rate)));
    const int available = SDL_AudioStreamAvailable(stream);
    samples.interleaved.resize(static_cast<std::size_t>(available) / sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(stream, samples.interleaved.data(), available);
    SDL_FreeAudioStream(stream);
    if (got < 0) {
        Fail(file, "its samples can't be converted");
    }
    samples.interleaved.resize(std::min(static_cast<std::size_t>(got) / sizeof(std::int16_t), frames * AudioClip::Channels));
    samples.interleaved.resize(samples.interleaved.size() - samples.interleaved.size() % AudioClip::Channels);
    return samples;
}

// libvorbisfile reads from memory through these callbacks.
struct MemoryFile {
    const std::string* bytes;
    std::size_t position = 0;
};

std::size_t ReadMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t left = file.bytes->size() - file.position;
    const std::size_t taken = wanted < left ? wanted : left;
    std::memcpy(destination, file.bytes->data() + file.position, taken);
    file.position += taken;
    return size == 0 ? 0 : taken / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file.position);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    file.position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

AudioClip::Samples DecodeVorbis(const std::filesystem::path& file, const std::string& bytes) {
    MemoryFile memory{&bytes};
    OggVorbis_File vorbis;
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&memory, &vorbis, nullptr, 0, callbacks) != 0) {
        Fail(file, "it is not an Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::string pcm;
    char buffer[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&vorbis, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            ov_clear(&vorbis);
            Fail(file, "its Vorbis data is damaged");
        }
        if (ov_info(&vorbis, -1)->channels != channels || ov_info(&vorbis, -1)->rate != rate) {
            ov_clear(&vorbis);
            Fail(file, "its channel count or rate changes part-way");
        }
        pcm.append(buffer, static_cast<std::size_t>(got));
    }
    ov_clear(&vorbis);
    if (pcm.empty()) {
        Fail(file, "it holds no samples");
    }
    return Convert(file, AUDIO_S16SYS, channels, rate, pcm.data(), static_cast<int>(pcm.size()));
}

AudioClip::Samples DecodeWav(const std::filesystem::path& file, const std::string& bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!reader || !SDL_LoadWAV_RW(reader, 1, &spec, &buffer, &length)) {
        Fail(file, std::string("it is not a WAV file SDL can read (") + SDL_GetError() + ")");
    }
    if (length == 0) {
        SDL_FreeWAV(buffer);
        Fail(file, "it holds no samples");
    }
    try {
        AudioClip::Samples samples = Convert(file, spec.format, spec.channels, spec.freq, buffer, static_cast<int>(length));
        SDL_FreeWAV(buffer);
        return samples;
    } catch (...) {
        SDL_FreeWAV(buffer);
        throw;
    }
}

} // namespace

AudioClip::Samples DecodeAudioFile(const std::filesystem::path& file) { return DecodeAudio(file, ReadBytes(file)); }

AudioClip::Samples DecodeAudio(const std::filesystem::path& file, const std::string& bytes) {
    if (bytes.size() > static_cast<std::size_t>(1) << 30) {
        Fail(file, "it is larger than 1 GiB");
    }
    if (bytes.starts_with("OggS")) {
        return DecodeVorbis(file, bytes);
    }
    if (bytes.starts_with("RIFF")) {
        return DecodeWav(file, bytes);
    }
    Fail(file, "it is neither Ogg Vorbis nor WAV");
}

} // namespace Engine::Detail

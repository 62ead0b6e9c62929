// libFuzzer target for the save data's decoders: BytePacking::Unpack (and under it the NRBF
// reader and the binding) and Base64::Decode. Every input must either be refused with
// FormatError or decode to something that encodes again to a fixed point.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "framework/util/BytePacking.h"
#include "tools/fuzz/FuzzRecord.h"

namespace {

using Engine::Serialization::FormatError;
using Bytes = std::vector<std::uint8_t>;

void UnpackRecord(std::span<const std::uint8_t> bytes) {
    try {
        const auto record = Korvo::BytePacking::Unpack<FuzzTypes::FuzzRecord>(bytes);
        // Packing what was unpacked must succeed and be stable under another round trip.
        const Bytes packed = Korvo::BytePacking::Pack(record);
        const Bytes again =
            Korvo::BytePacking::Pack(Korvo::BytePacking::Unpack<FuzzTypes::FuzzRecord>(packed));
        if (again != packed) {
            __builtin_trap();
        }
    } catch (const FormatError&) {
    }
}

void ReadAnyGraph(std::span<const std::uint8_t> bytes) {
    const auto allowAll = [](std::string_view, std::string_view) { return true; };
    try {
        const Bytes written = Engine::Serialization::WriteNrbf(
            Engine::Serialization::ReadNrbf(bytes, allowAll));
        const Bytes rewritten = Engine::Serialization::WriteNrbf(
            Engine::Serialization::ReadNrbf(written, allowAll));
        if (rewritten != written) {
            __builtin_trap();
        }
    } catch (const FormatError&) {
    }
}

void DecodeBase64(std::string_view text) {
    try {
        const Bytes bytes = Engine::Serialization::Base64::Decode(text);
        // Only canonical text decodes, so encoding gives the text back.
        if (Engine::Serialization::Base64::Encode(bytes) != text) {
            __builtin_trap();
        }
        UnpackRecord(bytes);
    } catch (const FormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    UnpackRecord(bytes);
    ReadAnyGraph(bytes);
    DecodeBase64(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

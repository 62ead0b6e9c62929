/*
 * Feeds a stereo buffer through libvorbis in chunks and writes the resulting Ogg pages to disk.
 * Samples pass from the analysis state to blocks, from blocks to packets, from packets to the Ogg
 * stream, and from there as pages to WritePage. The three header packets go in before any audio,
 * and the loop runs until libogg marks a page as the last.
 */
#include "tools/audio/synth/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Synth {

namespace {
void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}
} // namespace

void WriteOggVorbis(const std::filesystem::path& file, const Buffer& buffer, float quality, std::uint32_t serial) {
    std::ofstream out(file, std::ios::binary);
    if (!out) {
        throw std::runtime_error("can't write " + file.string());
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, Rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("libvorbisenc refuses quality " + std::to_string(quality));
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "zemlo-synth");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask clears the top bit, so the serial number fits a non-negative int.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // Flushing forces the headers out even though they don't fill a page, so the audio begins on a
    // page of its own, as Ogg Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        WritePage(out, page);
    }

    constexpr std::size_t Chunk = 4096;
    std::size_t position = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t count = std::min(Chunk, buffer.Frames() - position);
        // Zero frames tell libvorbis that the input is over. With 10000 frames the passes take
        // 4096, 4096, 1808 and then 0.
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(buffer.left.begin() + static_cast<std::ptrdiff_t>(position), count, channels[0]);
            std::copy_n(buffer.right.begin() + static_cast<std::ptrdiff_t>(position), count, channels[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    WritePage(out, page);
                    ended = ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    // The order matters: the block refers to the analysis state and that to the info, so the info
    // goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) {
        throw std::runtime_error("can't write " + file.string());
    }
}

} // namespace Synth

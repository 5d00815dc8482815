/*
 * Encodes one sound in memory and writes it out at the end. Samples go to the Vorbis encoder in
 * chunks, the encoder's packets go into an Ogg stream, and finished pages are appended to one byte
 * buffer. The three header packets must enter the stream before the first audio packet.
 */
#include "OggWriter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "Engine/Platform/Files.h"

bool WriteOggVorbis(const Sounds::Sound& sound, const std::string& path, std::string& error) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, sound.channels, Synth::Rate, sound.quality) != 0) {
        vorbis_info_clear(&vi);
        error = "the encoder refused the format";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "soundpainter");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x70a1d);
    std::vector<std::uint8_t> out;
    // A page points into the stream's own memory, valid only until the next call on it, so its
    // bytes are copied at once.
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    // Flushing closes the header pages early, so audio starts on a fresh page as the format
    // requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    const int frames = static_cast<int>(sound.samples.size()) / sound.channels;
    const int chunk = 4096;
    bool eos = false;
    // 10000 frames go in as 4096, 4096 and 1808; the next pass has n = 0, which tells the encoder
    // the input is over. The loop then ends on the page marked as last.
    for (int at = 0; !eos;) {
        int n = std::min(chunk, frames - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][i] = std::clamp(sound.samples[static_cast<std::size_t>((at + i) * sound.channels + c)], -1.0f, 1.0f);
            vorbis_analysis_wrote(&vd, n);
            at += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    append(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // vd refers to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return Engine::Files::WriteAtomic(path, out, &error);
}

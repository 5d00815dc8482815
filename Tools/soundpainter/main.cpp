// Writes every sound of the game into Assets/Sounds (or OUTPUT_DIR): the effects in
// mono, the ambience bed and the music in stereo, all Ogg Vorbis at modest quality.
// The same build gives the same files on every run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Effects.h"
#include "OggWriter.h"

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : SOUNDPAINTER_DEFAULT_OUT;
    if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
        std::fprintf(stderr, "usage: soundpainter [OUTPUT_DIR]\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    auto sounds = Sounds::Effects();
    sounds.push_back(Sounds::Ambience());
    sounds.push_back(Sounds::Music());
    int failed = 0;
    for (const auto& sound : sounds) {
        std::string error;
        auto path = out / sound.file;
        if (!WriteOggVorbis(sound, path.string(), error)) {
            std::fprintf(stderr, "soundpainter: %s not written: %s\n", path.c_str(), error.c_str());
            ++failed;
            continue;
        }
        std::printf("%s (%.2f s)\n", path.c_str(),
                    static_cast<double>(sound.samples.size()) / sound.channels / Synth::Rate);
    }
    return failed ? 1 : 0;
}

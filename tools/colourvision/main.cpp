// zemlo-colourvision: writes each picture as seen with protanopia, deuteranopia and tritanopia
// next to it ("answer.png" gives "answer-protanopia.png", ...), so that a screen's colours can be
// judged by eye for the common colour-vision deficiencies.
// Usage: zemlo-colourvision PICTURE.png...

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "tools/colourvision/ColourVision.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zemlo-colourvision PICTURE.png...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path picture = argv[i];
        try {
            const Engine::RgbaImage image = Engine::PngFile::Read(picture);
            for (const ColourVision::Deficiency deficiency : ColourVision::AllDeficiencies) {
                std::filesystem::path seen = picture;
                seen.replace_filename(picture.stem().string() + "-" + std::string(ColourVision::Name(deficiency)) + ".png");
                Engine::PngFile::Write(seen, ColourVision::Simulate(image, deficiency));
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "zemlo-colourvision: %s: %s\n", picture.string().c_str(), error.what());
            return 1;
        }
    }
    return 0;
}

// lumbrook-bake FOLDER: bakes the font and sprite atlases into FOLDER (the build runs it), so the
// game reads them at start instead of drawing them.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/gl/atlas_file.h"
#include "engine/render/gl/font.h"
#include "engine/render/gl/sprites.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lumbrook-bake FOLDER\n";
        return 2;
    }
    using namespace engine::render::gl;
    SetAtlasFolder(argv[1]);
    std::string error;
    FontAtlas font;
    if (!font.Load(FontAtlas::FindFontFiles(), error)) {
        std::cerr << "lumbrook-bake: no font to bake: " << error << "\n";
        return 1;
    }
    SpriteAtlas sprites;
    sprites.BuildOrLoad();
    // Only the atlases of today's inputs stay: each change of a font or of the drawing code
    // would otherwise leave another file behind.
    const std::filesystem::path current[] = {font.BakedFile(), sprites.BakedFile()};
    RemoveOtherAtlases(current);
    return 0;
}

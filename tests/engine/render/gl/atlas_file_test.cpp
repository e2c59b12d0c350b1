// Baked atlases: read back as they were drawn, and drawn again when the file is missing,
// damaged or made from other fonts.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/gl/atlas_file.h"
#include "engine/render/gl/font.h"
#include "engine/render/gl/sprites.h"

namespace engine::render::gl {
namespace {

namespace fs = std::filesystem;

// A fresh atlas folder for the test; the build's own comes back after it.
struct ScratchAtlasFolder {
    // Initialised before the constructor body switches folders, so it holds the folder to return
    // to.
    fs::path saved = AtlasFolder();
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::path(LUMBROOK_BINARY_DIR) / ("atlas_file_test_" + std::to_string(getpid()));
    ScratchAtlasFolder() {
        // Clears what an earlier scratch folder of the same name may have left. The folder is not
        // created here, so a test that writes files into it directly must do that first.
        fs::remove_all(folder);
        SetAtlasFolder(folder);
    }
    // Runs on an early return from a failed `ASSERT` or a skip as well, so later tests get the
    // usual folder back.
    ~ScratchAtlasFolder() {
        SetAtlasFolder(saved);
        fs::remove_all(folder);
    }
    std::vector<fs::path> Files(const std::string& kind) const {
        std::vector<fs::path> out;
        std::error_code ec;
        // The name must start with `kind`. A folder that does not exist yet gives an empty list,
        // not an exception.
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().filename().string().rfind(kind, 0) == 0) out.push_back(e.path());
        return out;
    }
};

void ExpectSameFont(const FontAtlas& a, const FontAtlas& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    EXPECT_EQ(a.pixels(), b.pixels());
    EXPECT_EQ(a.Spread(), b.Spread());
    // Tries each code point in each face, including pairs for which a face may have no glyph, so
    // both atlases must also agree on what `Find` returns then.
    for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Display, FontFace::Icons})
        for (char32_t cp : {U'A', U'g', U'?', U'\u20AC', U'\uFFFD', U'\U0001F600', kIconCodepoints[0]}) {
            const Glyph& x = a.Find(cp, face);
            const Glyph& y = b.Find(cp, face);
            EXPECT_EQ(x.advance, y.advance);
            EXPECT_EQ(x.min, y.min);
            EXPECT_EQ(x.max, y.max);
            EXPECT_EQ(x.uv0, y.uv0);
            EXPECT_EQ(x.uv1, y.uv1);
        }
}

TEST(AtlasFile, AFontAtlasReadsBackAsDrawnAndIsDrawnAgainWhenItCannotServe) {
    const std::vector<std::string> fonts = FontAtlas::FindFontFiles();
    if (fonts[0].empty()) GTEST_SKIP() << "the DejaVu fonts are not installed";
    ScratchAtlasFolder scratch;
    std::string error;
    FontAtlas drawn;
    // The scratch folder is still empty, so this load has to draw the atlas, and it leaves the one
    // file that the later steps read and cut.
    ASSERT_TRUE(drawn.Load(fonts, error)) << error;
    const std::vector<fs::path> files = scratch.Files("font_atlas");
    ASSERT_EQ(files.size(), 1u);

    FontAtlas read;
    ASSERT_TRUE(read.Load(fonts, error)) << error;
    ExpectSameFont(drawn, read);

    // Cut short, or of another format: drawn again and written whole again.
    const auto size = fs::file_size(files[0]);
    // The first pass loses only the last byte, the second keeps just the first 12. The size check
    // at the end of each pass shows that the file was written whole again.
    for (std::uintmax_t keep : {size - 1, std::uintmax_t{12}}) {
        fs::resize_file(files[0], keep);
        FontAtlas again;
        ASSERT_TRUE(again.Load(fonts, error)) << error;
        ExpectSameFont(drawn, again);
        EXPECT_EQ(fs::file_size(files[0]), size);
    }

    // Other fonts (the bold file for the regular face) make another atlas, in a file of its own.
    std::vector<std::string> other = fonts;
    other[0] = fonts[1];
    FontAtlas changed;
    ASSERT_TRUE(changed.Load(other, error)) << error;
    // A different advance for the same letter shows that the first atlas was not read back for the
    // changed fonts.
    EXPECT_NE(changed.Find(U'A', FontFace::Regular).advance, drawn.Find(U'A', FontFace::Regular).advance);
    EXPECT_EQ(scratch.Files("font_atlas").size(), 2u);
}

TEST(AtlasFile, ASpriteAtlasReadsBackAsDrawn) {
    ScratchAtlasFolder scratch;
    SpriteAtlas drawn, first, read;
    // `Build` gives the reference without the file. Of the two `BuildOrLoad` calls, the first
    // finds an empty folder and writes the atlas, and the second has that file to read.
    drawn.Build();
    first.BuildOrLoad();
    ASSERT_EQ(scratch.Files("sprite_atlas").size(), 1u);
    read.BuildOrLoad();
    for (const SpriteAtlas* a : {&first, &read}) {
        ASSERT_EQ(a->width(), drawn.width());
        ASSERT_EQ(a->height(), drawn.height());
        EXPECT_EQ(a->pixels(), drawn.pixels());
        // Must hold before the loop, which indexes both lists with the same `i`.
        ASSERT_EQ(a->Sprites().size(), drawn.Sprites().size());
        for (std::size_t i = 0; i < drawn.Sprites().size(); ++i) {
            const Sprite& x = a->Sprites()[i];
            const Sprite& y = drawn.Sprites()[i];
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.uv0, y.uv0);
            EXPECT_EQ(x.uv1, y.uv1);
            EXPECT_EQ(x.size, y.size);
            EXPECT_EQ(x.border, y.border);
        }
    }
}

TEST(AtlasFile, OnlyTheCurrentAtlasesOfAKindStay) {
    ScratchAtlasFolder scratch;
    // `std::ofstream` does not create folders, so without this none of the files below would be
    // written.
    fs::create_directories(scratch.folder);
    const fs::path current = AtlasFile("sprite_atlas", 1), older = AtlasFile("sprite_atlas", 2);
    // The notes file starts with the same words as a sprite atlas, so removal cannot go by that
    // prefix alone.
    const fs::path font = AtlasFile("font_atlas", 3), other = scratch.folder / "sprite_atlas_notes.txt";
    for (const fs::path& p : {current, older, font, other}) std::ofstream(p) << "x";
    const fs::path keep[] = {current};
    // Only `current` is named, yet the font atlas must survive: the kinds of the kept files decide
    // which others may go.
    RemoveOtherAtlases(keep);
    EXPECT_TRUE(fs::exists(current));
    EXPECT_FALSE(fs::exists(older)) << "an atlas of older inputs goes";
    EXPECT_TRUE(fs::exists(font)) << "another kind is not touched";
    EXPECT_TRUE(fs::exists(other)) << "nor a file that is no atlas";

    SpriteAtlas sprites;
    sprites.BuildOrLoad();
    EXPECT_EQ(sprites.BakedFile().parent_path(), scratch.folder) << "the file it wrote";
}

}  // namespace
}  // namespace engine::render::gl

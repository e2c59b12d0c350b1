// Loading the game's fonts: a damaged font is logged and the next one serves, whatever the
// current folder is.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/render/gl/font.h"

namespace engine::render::gl {
namespace {

TEST(FontAtlas, DamagedFontsAreLoggedAndTheNextFontServes) {
    std::string regular, bold;
    if (!FontAtlas::FindDefaultFonts(regular, bold)) GTEST_SKIP() << "the DejaVu fonts are not installed";
    const auto folder = std::filesystem::path(LUMBROOK_BINARY_DIR) / "font_load_test";
    std::filesystem::create_directories(folder);
    // A regular face cut short (the rasteriser alone would read past its end) and a bold one
    // that is no font at all.
    std::ifstream in(regular, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::ofstream(folder / "cut.ttf", std::ios::binary) << bytes.substr(0, 16 << 10);
    std::ofstream(folder / "garbage.ttf", std::ios::binary) << std::string(5000, 'x');

    LogRecorder log;
    FontAtlas font;
    std::string error;
    ASSERT_TRUE(font.Load((folder / "cut.ttf").string(), (folder / "garbage.ttf").string(), error)) << error;
    EXPECT_TRUE(font.IsLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "cut.ttf").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "garbage.ttf").string()));
    EXPECT_GT(font.Find(U'A', true).advance, 0.0f);
    std::filesystem::remove_all(folder);
}

TEST(FontAtlas, TheCurrentFolderPlaysNoPartInFindingTheFonts) {
    // A folder that looks like the game's own, with fonts of the right names that are not fonts.
    const auto folder = std::filesystem::path(LUMBROOK_BINARY_DIR) / "font_folder_test";
    std::filesystem::create_directories(folder / "content" / "fonts");
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        std::ofstream(folder / "content" / "fonts" / name) << "not a font";
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::string regular, bold;
    const bool found = FontAtlas::FindDefaultFonts(regular, bold);
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
    if (!found) GTEST_SKIP() << "the DejaVu fonts are not installed";
    EXPECT_TRUE(std::filesystem::path(regular).is_absolute()) << regular;
    EXPECT_TRUE(std::filesystem::path(bold).is_absolute()) << bold;
}

}  // namespace
}  // namespace engine::render::gl

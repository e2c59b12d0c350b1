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
    const std::vector<std::string> found = FontAtlas::FindFontFiles();
    const std::string& regular = found[static_cast<int>(FontFace::Regular)];
    if (regular.empty()) GTEST_SKIP() << "the DejaVu fonts are not installed";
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
    const std::vector<std::string> paths = {(folder / "cut.ttf").string(), (folder / "garbage.ttf").string(),
                                            "", ""};
    ASSERT_TRUE(font.Load(paths, error)) << error;
    EXPECT_TRUE(font.IsLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "cut.ttf").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "garbage.ttf").string()));
    EXPECT_GT(font.Find(U'A', FontFace::Bold).advance, 0.0f);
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
    const std::vector<std::string> found = FontAtlas::FindFontFiles();
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
    if (found[static_cast<int>(FontFace::Regular)].empty())
        GTEST_SKIP() << "the DejaVu fonts are not installed";
    for (const std::string& path : found)
        EXPECT_TRUE(path.empty() || std::filesystem::path(path).is_absolute()) << path;
}

}  // namespace
}  // namespace engine::render::gl

// The CPU half of drawing: text layout and what the frame builder makes of a scene and a UI.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/gl/frame.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

using namespace engine;
using namespace engine::render;
using namespace engine::render::gl;

namespace {

// Checks text layout and built frames as plain numbers, without a window or a GL context. The
// atlases are loaded once and shared, and the fixture skips a test when the fonts did not load.
// Text tests go through Layout, which returns the quads and the measured size; scene and UI tests
// fill a World, run FrameBuilder::Build and read the lists in FrameData. The World has to exist
// before its objects are created, and Screen::SetSize is given the same size as Build.
struct Atlases {
    FontAtlas font;
    SpriteAtlas sprites;
    bool loaded = false;
    Atlases() {
        std::string error;
        loaded = font.Load(FontAtlas::FindFontFiles(), error);
        sprites.Build();
    }
};
// The static is made on first use and kept to the end of the program, so the tests share one
// baking of the fonts.
const Atlases& Shared() {
    static Atlases a;
    return a;
}

struct Bounds {
    // Starts inside out, so the first quad replaces both corners. With no quads, min stays above
    // max.
    Vec2 min{1e9f}, max{-1e9f};
};
Bounds BoundsOf(const std::vector<TextQuad>& quads) {
    Bounds b;
    for (const TextQuad& q : quads) {
        b.min = glm::min(b.min, q.min);
        b.max = glm::max(b.max, q.max);
    }
    return b;
}

class FrameBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the bodies can use the font
        // without checking it.
        if (!Shared().loaded) GTEST_SKIP() << "the DejaVu fonts are not installed (fonts-dejavu-core)";
    }
    std::vector<TextQuad> Layout(std::vector<TextRun> runs, TextBox box, Vec2* size = nullptr) {
        std::vector<TextQuad> out;
        Vec2 s = LayoutText(Shared().font, &Shared().sprites, runs, box, out);
        if (size) *size = s;
        return out;
    }
};

TextRun Plain(std::string_view text, float size = 20) {
    TextRun r;
    r.text = text;
    r.size = size;
    return r;
}

}  // namespace

TEST_F(FrameBuilderTest, TextAlignsAroundTheAnchor) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    // The anchor is the origin and y points up, so top-aligned text lies below zero and
    // bottom-aligned text above it.
    for (Case c : {Case{HorizontalAlign::Left, VerticalAlign::Top},
                   Case{HorizontalAlign::Center, VerticalAlign::Middle},
                   Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        TextBox box;
        box.horizontal = c.h;
        box.vertical = c.v;
        Vec2 size;
        Bounds b = BoundsOf(Layout({Plain("Level 12")}, box, &size));
        EXPECT_GT(size.x, 60.0f);
        EXPECT_NEAR(size.y, 20.0f, 1e-3f);
        const float slack = 3.0f;  // glyph bearings and the distance field's margin
        // Where the anchor sits in the text's bounds, horizontally and vertically.
        float hx = c.h == HorizontalAlign::Left    ? b.min.x
                   : c.h == HorizontalAlign::Right ? b.max.x
                                                   : 0.5f * (b.min.x + b.max.x);
        EXPECT_NEAR(hx, 0, slack);
        if (c.v == VerticalAlign::Top) {
            EXPECT_LE(b.max.y, slack);
        } else if (c.v == VerticalAlign::Bottom) {
            EXPECT_GE(b.min.y, -slack);
        } else {
            // The sum is twice the middle, so a limit of 6 lets the middle be off by 3, the same
            // slack as above.
            EXPECT_NEAR(b.min.y + b.max.y, 0, 6.0f);
        }
    }
}

TEST_F(FrameBuilderTest, TextWrapsAtSpacesNewlinesAndLongWords) {
    TextBox box;
    box.maxWidth = 120;
    box.horizontal = HorizontalAlign::Left;
    box.vertical = VerticalAlign::Top;
    Vec2 size;
    auto quads = Layout({Plain("one two three four five six")}, box, &size);
    // One line at size 20 is 20 high, so 60 means at least three lines.
    EXPECT_GE(size.y, 60.0f) << "several lines";
    EXPECT_LE(size.x, 120.0f);
    // The words have 3 + 3 + 5 + 4 + 4 + 3 = 22 letters; spaces make no quads.
    EXPECT_EQ(quads.size(), 22u) << "one quad per visible character";

    Layout({Plain("first\nsecond")}, TextBox{}, &size);
    EXPECT_NEAR(size.y, 40.0f, 1e-3f);
    // There is no space to break at, so the width alone has to split the word, into two lines or
    // more.
    Layout({Plain("abcdefghijklmnopqrstuvwxyz")}, box, &size);
    EXPECT_LE(size.x, 120.0f) << "a word longer than the box is cut";
    EXPECT_GE(size.y, 40.0f);
}

TEST_F(FrameBuilderTest, RunsKeepTheirStyleAndInlineSpritesTheirPicture) {
    TextRun bold = Plain("A");
    bold.bold = true;
    bold.color = Color(1, 0, 0, 1);
    TextRun coin;
    coin.sprite = "icon_coin";
    coin.size = 20;
    // The last run holds the three UTF-8 bytes of the infinity sign, a space, and a byte that
    // UTF-8 never uses. That makes five quads: two letters, the coin, the infinity sign and the
    // replacement sign.
    auto quads = Layout({Plain("A"), bold, coin, Plain("\xE2\x88\x9E \xFF")}, TextBox{});
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_TRUE(quads[0].sdf);
    EXPECT_NE(quads[0].uv0, quads[1].uv0) << "bold text comes from the bold face";
    EXPECT_EQ(quads[1].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(quads[2].sdf);
    EXPECT_EQ(quads[2].uv0, Shared().sprites.Find("icon_coin")->uv0);
    EXPECT_NE(quads[3].uv0, Shared().font.Find(U'?', false).uv0) << "the infinity sign is in the font";
    EXPECT_EQ(quads[4].uv0, Shared().font.Find(0xFFFD, false).uv0)
        << "a broken byte shows the replacement sign";
}

TEST_F(FrameBuilderTest, EachFaceDrawsItsOwnGlyphsAndFallsBackForWhatItLacks) {
    const FontAtlas& font = Shared().font;
    const std::vector<std::string> files = FontAtlas::FindFontFiles();
    // SetUp passes even when some faces have no file and borrow another's. This test compares the
    // faces, so it needs a file for each.
    for (int f = 0; f < kFontFaceCount; ++f)
        if (files[f].empty()) GTEST_SKIP() << kFontFaces[f].package << " is not installed";
    const Glyph& regular = font.Find(U'7', FontFace::Regular);
    // The atlas corner uv0 serves as a glyph's identity: a different corner shows that the face
    // has a glyph of its own, an equal one that the glyph is shared.
    EXPECT_NE(font.Find(U'7', FontFace::Display).uv0, regular.uv0) << "the display face has its own digits";
    EXPECT_NE(font.Find(U'7', FontFace::Bold).uv0, regular.uv0);
    for (char32_t icon : kIconCodepoints)
        EXPECT_NE(font.Find(icon, FontFace::Icons).uv0, font.Find(U'?', false).uv0)
            << std::hex << static_cast<unsigned>(icon);
    EXPECT_EQ(font.Find(U'A', FontFace::Icons).uv0, font.Find(U'A', FontFace::Regular).uv0)
        << "letters in an icon label come from the regular face";

    // Without its own file a face is baked from its fallback's: no display file, bold digits.
    std::vector<std::string> noDisplay = files;
    noDisplay[static_cast<int>(FontFace::Display)].clear();
    FontAtlas fallback;
    std::string error;
    ASSERT_TRUE(fallback.Load(noDisplay, error)) << error;
    // Compares advances and not atlas corners, because a face baked from another's file may have
    // its own copy elsewhere in the atlas.
    EXPECT_EQ(fallback.Find(U'7', FontFace::Display).advance, fallback.Find(U'7', FontFace::Bold).advance);
    std::vector<std::string> none(kFontFaceCount);
    // This atlas has just loaded well. With every path empty, Load still has to fail, and its
    // error has to name the package to install.
    EXPECT_FALSE(fallback.Load(none, error));
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST_F(FrameBuilderTest, SceneMeshesSortShadowAndOutline) {
    World world(std::make_unique<SteppedClock>());
    Screen::SetSize(540, 960);
    FrameBuilder builder(Shared().font, Shared().sprites);
    FrameData frame;
    // The world is still empty, and Build has to cope without a camera. The same FrameData is
    // filled again below, so anything left over from an earlier Build would upset the counts.
    builder.Build(world, 540, 960, frame);
    EXPECT_FALSE(frame.hasCamera);

    GameObject* cam = CreateGameObject("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color(0, 0, 1, 1);
    // An alpha of 0.5 sends both boxes to the transparent list. The near one is created first, so
    // creation order would not pass the sorting check.
    auto glass = std::make_shared<Material>(Color(1, 1, 1, 0.5f));
    auto* near = CreateGameObject("Near");
    near->transform().SetPosition({0, 1, -2});
    near->AddComponent<MeshRenderer>(MeshKind::Box, glass);
    auto* far = CreateGameObject("Far");
    far->transform().SetPosition({0, 1, 5});
    far->AddComponent<MeshRenderer>(MeshKind::Box, glass);
    auto* ground = CreateGameObject("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<MeshRenderer>(MeshKind::Box);
    auto* bus = CreateGameObject("Bus");
    bus->transform().SetPosition({2, 0.5f, 0});
    bus->AddComponent<MeshRenderer>(MeshKind::RoundedBox)->material().SetFloat("_OutlineSize", 350);
    CreateGameObject("Hidden")->AddComponent<MeshRenderer>(MeshKind::Sphere)->SetEnabled(false);

    builder.Build(world, 540, 960, frame);
    ASSERT_TRUE(frame.hasCamera);
    EXPECT_EQ(frame.clearColor, Color(0, 0, 1, 1));
    // This is the ground; the other two boxes use the see-through material.
    EXPECT_EQ(frame.opaque[MeshIndex(MeshKind::Box)].size(), 1u);
    EXPECT_EQ(frame.opaque[MeshIndex(MeshKind::RoundedBox)].size(), 1u);
    EXPECT_TRUE(frame.opaque[MeshIndex(MeshKind::Sphere)].empty()) << "a disabled renderer draws nothing";
    const auto& clear = frame.transparent[MeshIndex(MeshKind::Box)];
    ASSERT_EQ(clear.size(), 2u);
    // Matrices are column-major, so element 14 is the position's z. From the camera at z = -10 the
    // boxes are 15 and 8 units away, and the farther one has to be drawn first for the nearer to
    // blend over it.
    EXPECT_FLOAT_EQ(clear[0].model[14], 5.0f) << "see-through meshes go far to near";
    EXPECT_FLOAT_EQ(clear[1].model[14], -2.0f);
    // An outlined mesh is listed twice, here and among the opaque ones.
    ASSERT_EQ(frame.outlines[MeshIndex(MeshKind::RoundedBox)].size(), 1u);
    EXPECT_GT(frame.outlines[MeshIndex(MeshKind::RoundedBox)][0].params[1], 0.0f);
    // The bus stands on the ground and the glass boxes float above it; the ground itself
    // reaches below the shadow plane and casts none.
    EXPECT_EQ(frame.shadows.size(), 3u);
}

TEST_F(FrameBuilderTest, UiImagesFillSliceAndClip) {
    World world(std::make_unique<SteppedClock>());
    // The screen has the canvas's own size, so a canvas unit is one pixel and the centre is (540,
    // 960).
    Screen::SetSize(1080, 1920);
    GameObject* canvasGo = ui::CreateUiObject("Canvas");
    canvasGo->AddComponent<ui::CanvasScaler>();
    canvasGo->AddComponent<ui::Canvas>();
    auto image = [&](const char* name, Transform* parent, Vec2 pos, Vec2 size, const char* sprite) {
        // A null parent means the canvas. Anchor and pivot are centred, so pos is measured from
        // the middle of the parent.
        GameObject* go = ui::CreateUiObject(name, parent ? parent : &canvasGo->transform());
        ui::GetRect(*go)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos, size);
        auto* img = go->AddComponent<ui::Image>();
        ui::Sprite s;
        s.name = sprite;
        img->SetSprite(s);
        return img;
    };
    auto* bar = image("Bar", nullptr, {0, 0}, {400, 40}, "");
    bar->SetType(ui::Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    image("Panel", nullptr, {0, 300}, {300, 200}, "rounded_rect")->SetType(ui::Image::Type::Sliced);
    auto* mask = image("Mask", nullptr, {0, -400}, {100, 100}, "");
    mask->gameObject().AddComponent<ui::RectMask>();
    image("Inside", &mask->transform(), {50, 0}, {100, 100}, "");
    LogRecorder log;

    FrameBuilder builder(Shared().font, Shared().sprites);
    FrameData frame;
    builder.Build(world, 1080, 1920, frame);
    // Each quad has four vertices, and quads follow creation order here: the bar is 0, the panel's
    // nine slices are 1 to 9, the mask is 10 and its child 11. The indices below rely on this
    // order.
    ASSERT_EQ(frame.uiQuads.size(), (1 + 9 + 1 + 1) * 4u);
    auto quadBounds = [&](std::size_t q) {
        Vec2 mn(1e9f), mx(-1e9f);
        for (int i = 0; i < 4; ++i) {
            const float* p = frame.uiQuads[q * 4 + i].position;
            mn = glm::min(mn, Vec2(p[0], p[1]));
            mx = glm::max(mx, Vec2(p[0], p[1]));
        }
        return std::pair{mn, mx};
    };
    auto [barMin, barMax] = quadBounds(0);
    // A width of 400 around x = 540 spans 340 to 740, and a quarter of that is 100, so the visible
    // part ends at 440.
    EXPECT_NEAR(barMin.x, 340, 0.01f) << "the bar starts at its left edge";
    EXPECT_NEAR(barMax.x, 440, 0.01f) << "and shows a quarter of its width";
    auto [cornerMin, cornerMax] = quadBounds(1);
    EXPECT_NEAR(cornerMax.x - cornerMin.x, 24, 0.01f) << "a sliced corner keeps the sprite's border";
    auto [inMin, inMax] = quadBounds(11);
    // Uncut, the child would span 540 to 640. The mask spans 490 to 590, so the right half is
    // lost.
    EXPECT_NEAR(inMin.x, 540, 0.01f);
    EXPECT_NEAR(inMax.x, 590, 0.01f) << "the child is cut at its mask's right edge";
    // Over white texels only (a plain rectangle, a panel's middle) no texture is read.
    auto modeOf = [&](std::size_t q) { return static_cast<QuadMode>(frame.uiQuads[q * 4].mode); };
    EXPECT_EQ(modeOf(0), QuadMode::Solid);
    EXPECT_EQ(modeOf(1), QuadMode::Sprite) << "a rounded corner";
    // The middle of a three by three grid is its fifth slice, four after the panel's first quad.
    EXPECT_EQ(modeOf(1 + 4), QuadMode::Solid) << "the panel's middle";
    EXPECT_EQ(modeOf(11), QuadMode::Solid);
    EXPECT_FALSE(log.Contains("not found"));

    image("Typo", nullptr, {0, 600}, {50, 50}, "icon_coinn");
    builder.Build(world, 1080, 1920, frame);
    builder.Build(world, 1080, 1920, frame);
    // The recorder has run since before the first Build, so any other warning in the three builds
    // would fail this count too.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "an unknown sprite is reported once";
    EXPECT_TRUE(log.Contains("UI sprite not found: \"icon_coinn\""));
}

// The colours' symbols: one per colour of play, pairwise distinct, and drawn in an ink that
// stands out on its colour for every player: with full colour vision, without red or without
// green cones (deuteranopia, protanopia), and in greyscale. The test prints the simulated
// colour distances of the nine colours, the closest pairs first.
#include "scenes/colour_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/enums.h"
#include "scenes/level_file.h"
#include "scenes/material_assets.h"

namespace scenes {
namespace {

using tandrel::enums::ColorEnum;
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Dichromat views of linear RGB (Machado, Oliveira and Fernandes 2009, full severity).
constexpr Matrix kFull = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

// CIE L*a*b* of an sRGB colour seen through `view`.
Rgb Lab(const engine::Color& c, const Matrix& view) {
    Rgb lin = {Linear(c.r), Linear(c.g), Linear(c.b)}, v{};
    for (int i = 0; i < 3; ++i)
        v[i] = std::clamp(view[i][0] * lin[0] + view[i][1] * lin[1] + view[i][2] * lin[2], 0.0, 1.0);
    double x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    double z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

engine::Color TableColour(ColorEnum c) {
    return MaterialDataAsset()->GetMaterial(c)->MainColor();
}

const ColorEnum kColours[] = {ColorEnum::Blue,   ColorEnum::Brown,  ColorEnum::DarkBlue,
                              ColorEnum::Green,  ColorEnum::Orange, ColorEnum::Pink,
                              ColorEnum::Purple, ColorEnum::Red,    ColorEnum::Yellow};

TEST(ColourSymbols, EveryColourOfPlayHasItsOwnSymbol) {
    std::set<ColorEnum> colours;
    std::set<ColourSymbol> symbols;
    for (const ColourSymbolEntry& e : ColourSymbols()) {
        colours.insert(e.color);
        symbols.insert(e.symbol);
        EXPECT_EQ(ColourSymbolOf(e.color).symbol, e.symbol);
    }
    EXPECT_EQ(colours, std::set<ColorEnum>(std::begin(kColours), std::end(kColours)));
    EXPECT_EQ(symbols.size(), ColourSymbols().size()) << "two colours share a symbol";
}

TEST(ColourSymbols, TheInkStandsOutOnItsColourForEveryPlayer) {
    struct View {
        const char* name;
        const Matrix& matrix;
    };
    const View views[] = {
        {"full colour vision", kFull}, {"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}};
    for (const View& view : views) {
        std::vector<std::pair<double, std::string>> pairs;
        for (std::size_t i = 0; i < std::size(kColours); ++i) {
            const ColourSymbolEntry e = ColourSymbolOf(kColours[i]);
            // Lightness alone is what a greyscale picture keeps.
            double contrast = std::fabs(Lab(ColourSymbolInk(e), view.matrix)[0] -
                                        Lab(TableColour(e.color), view.matrix)[0]);
            EXPECT_GE(contrast, 30.0) << ColorName(e.color) << " under " << view.name;
            for (std::size_t j = i + 1; j < std::size(kColours); ++j)
                pairs.emplace_back(
                    Distance(Lab(TableColour(kColours[i]), view.matrix),
                             Lab(TableColour(kColours[j]), view.matrix)),
                    std::string(ColorName(kColours[i])) + "/" + std::string(ColorName(kColours[j])));
        }
        std::sort(pairs.begin(), pairs.end());
        std::string line = std::string(view.name) + ": colour distance (CIE76) of the closest pairs:";
        for (std::size_t k = 0; k < 6; ++k) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " %s %.1f", pairs[k].second.c_str(), pairs[k].first);
            line += buf;
        }
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace
}  // namespace scenes

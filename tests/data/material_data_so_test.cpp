// Colour tables: the first entry of a colour wins; a colour without one gives no material and
// a white tint.
#include <gtest/gtest.h>

#include <memory>

#include "data/bus_material_data_so.h"
#include "data/material_data_so.h"

namespace tandrel::data {
namespace {

using enums::ColorEnum;

// Each call makes a new material, so comparing the shared pointers tells two entries of one colour
// apart whatever the materials hold.
std::shared_ptr<engine::render::Material> Paint(const char* name) {
    return std::make_shared<engine::render::Material>(engine::Color::White(), name);
}

TEST(MaterialDataSO, TheFirstEntryOfAColourWinsAndAMissingColourFallsBack) {
    auto firstRed = Paint("red1");
    // Blue comes first so that simply taking the head of the list fails, and the two reds differ
    // in both tint and material.
    MaterialDataSO table({MaterialData(ColorEnum::Blue, engine::Color(0, 0, 1), Paint("blue")),
                          MaterialData(ColorEnum::Red, engine::Color(1, 0, 0), firstRed),
                          MaterialData(ColorEnum::Red, engine::Color(0.5f, 0, 0), Paint("red2"))});
    EXPECT_EQ(table.GetMaterial(ColorEnum::Red), firstRed);
    ASSERT_NE(table.GetMaterialData(ColorEnum::Red), nullptr);
    EXPECT_EQ(table.GetMaterialData(ColorEnum::Red)->Material(), firstRed);
    EXPECT_EQ(table.GetColor(ColorEnum::Red), engine::Color(1, 0, 0));

    EXPECT_EQ(table.GetMaterial(ColorEnum::None), nullptr);
    EXPECT_EQ(table.GetMaterialData(ColorEnum::None), nullptr);
    // A colour is returned by value and can't be null, so a missing entry shows as opaque white
    // here, while the two look-ups above give null.
    EXPECT_EQ(table.GetColor(ColorEnum::None), engine::Color(1, 1, 1, 1));
}

TEST(BusMaterialDataSO, TheFirstEntryOfAColourWins) {
    auto firstRed = Paint("red1");
    // The material comes before the colour here, the reverse of MaterialData's argument order.
    BusMaterialDataSO table({BusMaterialData(ColorEnum::Red, firstRed, engine::Color(1, 0, 0)),
                             BusMaterialData(ColorEnum::Red, Paint("red2"), engine::Color(0.5f, 0, 0))});
    ASSERT_NE(table.GetMaterialData(ColorEnum::Red), nullptr);
    EXPECT_EQ(table.GetMaterialData(ColorEnum::Red)->Material(), firstRed);
    EXPECT_EQ(table.GetMaterialData(ColorEnum::Yellow), nullptr);
}

}  // namespace
}  // namespace tandrel::data

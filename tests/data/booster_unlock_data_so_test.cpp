// Booster records: a look-up takes the first record of the booster and gives none for a
// booster without one; the authored asset has one record, with text and picture, per booster.
#include <gtest/gtest.h>

#include "data/booster_unlock_data_so.h"
#include "scenes/booster_assets.h"

namespace tandrel::data {
namespace {

using enums::BoosterObjectEnum;

TEST(BoosterUnlockDataSO, TheFirstRecordOfABoosterWinsAndAMissingOneGivesNone) {
    // Hammer sits at index 0 and again at 2, with Time between them. The texts and picture names
    // all differ, so a look-up that took the last match, or ignored the type, would show.
    BoosterUnlockDataSO asset(
        {BoosterUnlockData(BoosterObjectEnum::Hammer, "first hammer", {.name = "h1"}),
         BoosterUnlockData(BoosterObjectEnum::Time, "time", {.name = "t"}),
         BoosterUnlockData(BoosterObjectEnum::Hammer, "second hammer", {.name = "h2"})});
    const BoosterUnlockData* hammer = asset.GetBoosterUnlockDataByBoosterType(BoosterObjectEnum::Hammer);
    ASSERT_NE(hammer, nullptr);
    // Comparing addresses proves the look-up hands out a pointer into the asset's own list, so the
    // record must not be used once the asset is gone.
    EXPECT_EQ(hammer, &asset.BoosterUnlockDataList()[0]);
    EXPECT_EQ(hammer->Description(), "first hammer");
    EXPECT_EQ(hammer->BoosterSprite().name, "h1");
    EXPECT_EQ(asset.GetBoosterUnlockDataByBoosterType(BoosterObjectEnum::Vacuum), nullptr);
    EXPECT_EQ(asset.GetBoosterUnlockDataByBoosterType(BoosterObjectEnum::None), nullptr);
    // An empty list gives none even for Time, which the asset above does hold.
    EXPECT_EQ(BoosterUnlockDataSO().GetBoosterUnlockDataByBoosterType(BoosterObjectEnum::Time), nullptr);
}

TEST(BoosterUnlockDataSO, TheAuthoredAssetDescribesEachBoosterOnce) {
    const auto asset = scenes::BoosterUnlockDataAsset();
    for (BoosterObjectEnum b : {BoosterObjectEnum::Vacuum, BoosterObjectEnum::Hammer, BoosterObjectEnum::Time,
                                BoosterObjectEnum::Shuffle}) {
        const BoosterUnlockData* record = asset->GetBoosterUnlockDataByBoosterType(b);
        // Stops the test before a null record is dereferenced below; the number printed is the
        // booster's enum value.
        ASSERT_NE(record, nullptr) << static_cast<int>(b);
        EXPECT_FALSE(record->Description().empty()) << static_cast<int>(b);
        EXPECT_FALSE(record->BoosterSprite().IsNone()) << static_cast<int>(b);
    }
    // Four different boosters were each found above, so a size of exactly four leaves no room for
    // a duplicate or a stray record.
    EXPECT_EQ(asset->BoosterUnlockDataList().size(), 4u);
}

}  // namespace
}  // namespace tandrel::data

// One booster's authored record: its description and picture, shown when the booster is
// introduced and when it is offered for coins.
#pragma once

#include <string>

#include "data/enums.h"
#include "engine/ui/sprite.h"

namespace tandrel::data {

class BoosterUnlockData {
public:
    BoosterUnlockData() = default;
    BoosterUnlockData(enums::BoosterObjectEnum boosterEnum, std::string description,
                      engine::ui::Sprite boosterSprite)
        : _boosterEnum(boosterEnum),
          _description(std::move(description)),
          _boosterSprite(std::move(boosterSprite)) {}

    enums::BoosterObjectEnum BoosterEnum() const { return _boosterEnum; }
    const std::string& Description() const { return _description; }
    const engine::ui::Sprite& BoosterSprite() const { return _boosterSprite; }

private:
    enums::BoosterObjectEnum _boosterEnum = enums::BoosterObjectEnum::None;
    std::string _description;
    engine::ui::Sprite _boosterSprite;
};

}  // namespace tandrel::data

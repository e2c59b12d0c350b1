#include "scenes/game_assets.h"

namespace scenes {

std::shared_ptr<const tandrel::data::InputSettings> InputSettingsAsset() {
    // A tap: released within a quarter second, no more than 20 pixels from where it began.
    static const auto asset = std::make_shared<const tandrel::data::InputSettings>(0.25f, 20.0f);
    return asset;
}

}  // namespace scenes

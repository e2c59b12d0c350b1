// WorldText: a label placed in the scene. The text lies in its object's x-y plane and reads
// from the object's front (seen looking along +z); fontSize is the line height in world units.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::render {

enum class TextAlignment { Left, Center, Right };

class WorldText final : public Component {
public:
    WorldText() = default;
    explicit WorldText(std::string value) : text(std::move(value)) {}

    std::string text;
    float fontSize = 1.0f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render

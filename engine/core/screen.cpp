/*
 * Static accessors over the current world's Screen service, so each world keeps its own size.
 */
#include "engine/core/screen.h"

namespace engine {

namespace {
Screen& S() {
    return World::Current().Service<Screen>();
}
}  // namespace

int Screen::width() {
    return S().width_;
}
int Screen::height() {
    return S().height_;
}
float Screen::dpiScale() {
    return S().dpiScale_;
}
void Screen::SetSize(int widthPixels, int heightPixels, float scale) {
    Screen& s = S();
    // Zero or negative values become 1, so readers may divide by any of the three.
    s.width_ = widthPixels > 0 ? widthPixels : 1;
    s.height_ = heightPixels > 0 ? heightPixels : 1;
    s.dpiScale_ = scale > 0 ? scale : 1.0f;
}

}  // namespace engine

// The first screen of a run. While it shows, its progress slider fills over the loading delay
// of the remote configuration; on the very first start on a device it also warms the
// renderer's shader programs, batch by batch, spread over the same delay. Then it asks level
// progression for the current level and closes.
#pragma once

#include <vector>

#include "engine/render/shader_warm_up.h"
#include "engine/tasks/routine.h"
#include "engine/ui/controls.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class LoadingView : public BaseView {
public:
    // Preference that holds 1 once the warm-up has begun on this device.
    static constexpr const char* kShaderWarmUpKey = "isShaderWarmUp";

    // Authored: the program batches to warm (possibly none) and the slider (range 0 to 1).
    std::vector<engine::render::ShaderProgramBatch> shaderVariantCollections;
    engine::Ref<engine::ui::Slider> progressSlider;

protected:
    void Refresh() override {}
    // Starts the loading routine and returns at once.
    void PlayShowAnimation() override;

private:
    engine::tasks::Task LoadingRoutine();
    void SetSliderValue(float value);
    // Asks for the current level's scene and closes the view.
    void FinishLoading();

    float sliderValue = 0.0f;
};

}  // namespace tandrel::ui

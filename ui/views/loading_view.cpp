/*
 * Fills a slider over a configured delay, warms shader batches if that has not been started
 * before, then hands over to the menu and the current level. PlayShowAnimation starts
 * LoadingRoutine, which splits into two paths that both end in FinishLoading. With nothing to
 * warm, the slider tween's completion finishes the loading, or the routine itself does when the
 * delay is 0. With batches to warm, the routine finishes after its last wait and the tween only
 * moves the slider.
 */
#include "ui/views/loading_view.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/charconv_compat.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"
#include "managers/ui_manager.h"
#include "ui/views/menu_view.h"

namespace tandrel::ui {

namespace {
// The shortest text that reads back as the same number ("1.5", "0.5", "3").
template <class T>
std::string NumberText(T value) {
    char buf[40];
    // to_chars writes no terminating zero, so the string is built from the start of the buffer and
    // the returned end pointer.
    auto res = engine::compat::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
}  // namespace

void LoadingView::PlayShowAnimation() {
    engine::tasks::StartRoutine(this, LoadingRoutine());
}

void LoadingView::SetSliderValue(float value) {
    sliderValue = value;
    if (engine::ui::Slider* slider = progressSlider.Get()) slider->SetValue(sliderValue);
}

void LoadingView::FinishLoading() {
    // The game starts at the main menu, laid over the level it loads.
    if (managers::UIManager* registry = managers::UIManager::Instance())
        if (MenuView* menu = registry->GetView<MenuView>(enums::ViewType::Menu)) menu->OpenOnNextLevelLoad();
    // The menu got its request above, before this call, because it is to open on the very load
    // that starts here. Without a LevelManager the view still closes.
    if (managers::LevelManager* levels = managers::LevelManager::Instance())
        levels->LoadCurrentLevel();
    else
        engine::Log::Error("LoadingView: no LevelManager; no level is loaded");
    Close();
}

engine::tasks::Task LoadingView::LoadingRoutine() {
    using engine::tasks::WaitSeconds;
    // True when there is nothing left to do: the preference already holds 1, or no batches are
    // authored.
    const bool isShaderWarmUp =
        engine::PlayerPrefs::GetInt(kShaderWarmUpKey, 0) == 1 || shaderVariantCollections.empty();
    sliderValue = 0.0f;
    float delay = managers::RemoteConfigService::LoadingSceneDelayTime();
    // A delay of 0 or less (or not a number) means no wait at all.
    if (!(delay > 0.0f)) delay = 0.0f;

    if (delay > 0.0f) {
        engine::tween::FloatTo([this] { return sliderValue; }, [this](const float& v) { SetSliderValue(v); },
                               1.0f, delay)
            .SetLink(this)
            .OnComplete([this, isShaderWarmUp] {
                // The check keeps FinishLoading to one call per run, since on the warm-up path the
                // routine calls it at its end.
                if (isShaderWarmUp) FinishLoading();
            });
    } else {
        SetSliderValue(1.0f);
    }
    if (isShaderWarmUp) {
        if (delay <= 0.0f) FinishLoading();
        co_return;
    }

    const std::size_t count = shaderVariantCollections.size();
    engine::Log::Info("Shader Warm Up Started For " + std::to_string(count) + " Collections");
    // Saved before any batch is warmed, so a start cut short does not warm up again.
    engine::PlayerPrefs::SetInt(kShaderWarmUpKey, 1);
    engine::PlayerPrefs::Save();
    const double startTime = engine::Time::RealtimeSinceStartup();
    // The count cannot be 0 here, because an empty list has already returned above. A delay of 3 s
    // over 4 batches gives 0.75 s for each; a delay of 0 gives 0, and the waits below are skipped.
    const float timePerCollection = delay / static_cast<float>(count);
    engine::Log::Info("Loading Time: " + NumberText(delay) + " seconds");
    engine::Log::Info("Time Per Collection: " + NumberText(timePerCollection) + " seconds");

    int warmed = 0;
    // A copy: the authored list may not change under the routine's waits.
    const auto batches = shaderVariantCollections;
    for (const auto& batch : batches) {
        const double batchStart = engine::Time::RealtimeSinceStartup();
        engine::render::ShaderWarmUp::Current().WarmUp(batch);
        ++warmed;
        engine::Log::Info(
            "Shader Warm Up Finished: " + NumberText(engine::Time::RealtimeSinceStartup() - batchStart) +
            " seconds: " + std::to_string(warmed));
        if (timePerCollection > 0.0f) co_await WaitSeconds(timePerCollection);
    }
    engine::Log::Info("All Shader Warm Up Finished: " +
                      NumberText(engine::Time::RealtimeSinceStartup() - startTime) + " seconds");
    if (timePerCollection > 0.0f) co_await WaitSeconds(timePerCollection);
    FinishLoading();
}

}  // namespace tandrel::ui

#include "framework/UI/Elements/StagedProgressBar.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <cstdint>

namespace Tallowmere::UI {

void StagedProgressBar::Reflect(Engine::TypeBuilder<StagedProgressBar>& t) {
    t.Field("imageChangers", &StagedProgressBar::imageChangers);
    t.Field("deadZoneWidth", &StagedProgressBar::deadZoneWidth);
    t.Field("levelRepeatCount", &StagedProgressBar::levelRepeatCount);
    t.Field("deadZoneCount", &StagedProgressBar::deadZoneCount);
    t.Field("liveZoneCount", &StagedProgressBar::liveZoneCount);
    t.OnChecked(&StagedProgressBar::FindContentProblems);
}

void StagedProgressBar::Initialize() {
    uIElementType = UIElementType::ProgressBar;
    if (HasLiveZones()) {
        m_liveZoneWidth =
            (1.0f - deadZoneWidth * static_cast<float>(deadZoneCount)) / static_cast<float>(liveZoneCount);
    } else {
        // The width would be a division by zero (or negative); the bar stays empty instead.
        m_liveZoneWidth = 0.0f;
        Engine::Log::Warning(
            Engine::Text::Format("The staged progress bar has liveZoneCount {0}: it has no live "
                                 "zone to fill and stays empty",
                                 liveZoneCount));
    }
    UIElement::Initialize();
}

void StagedProgressBar::UpdateProgress(float amount) {
    if (!fillBar) return;
    if (!HasLiveZones()) {
        fillBar->SetFillAmount(0.0f);
        return;
    }
    fillBar->SetFillAmount(amount / (1.0f / m_liveZoneWidth) +
                           (m_liveZoneWidth + deadZoneWidth) * static_cast<float>(_currentLevel));
}

void StagedProgressBar::SetCurrentLvlText(int lvlNumber) {
    // In 64 bits: the smallest int divided by -1 does not fit in an int.
    _currentLevel =
        levelRepeatCount == 0
            ? lvlNumber
            : static_cast<int>(static_cast<int64_t>(lvlNumber) % static_cast<int64_t>(levelRepeatCount));
    for (size_t i = 0; i < imageChangers.size(); ++i) {
        ImageChanger* changer = imageChangers[i].Get();
        if (!changer) continue;
        changer->ChangeTo(static_cast<int64_t>(_currentLevel) >= static_cast<int64_t>(i) ? 1 : 0);
    }
}

void StagedProgressBar::SetCurrentLvlText(const std::string& lvlText) {
    (void)lvlText;
    Engine::Log::Warning("Set Level Text with string is not supported in staged progress bar!!!");
}

void StagedProgressBar::SetNextLvlText(int lvlNumber) {
    (void)lvlNumber;
    Engine::Log::Warning("Set Next Level Text is not supported in staged progress bar!!!");
}

void StagedProgressBar::SetNextLvlText(const std::string& lvlText) {
    (void)lvlText;
    Engine::Log::Warning("Set Next Level Text is not supported in staged progress bar!!!");
}

Engine::ContentProblems StagedProgressBar::FindContentProblems() const {
    if (HasLiveZones()) return {};
    return {
        {"/liveZoneCount",
         Engine::Text::Format("a staged progress bar needs at least one live zone, found liveZoneCount {0} "
                              "(the bar would stay empty)",
                              liveZoneCount)}};
}

} // namespace Tallowmere::UI

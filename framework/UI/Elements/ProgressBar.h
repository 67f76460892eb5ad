#pragma once
// A level progress bar: a fill bar for the progress within the level, and labels for the current and
// the next level ("Day 3", "Day 4"). Its variants show the text, the bar, or both; which parts a variant
// has is authored. Owned by HyperCasualUI (progressBars); StagedProgressBar derives from it.
// Registered as "UIProgressBar" (the hammer game has a progress bar of its own).

#include "framework/UI/UIElement.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

#include <string>
#include <string_view>

namespace Tallowmere::UI {

class ProgressBar : public UIElement {
public:
    static constexpr std::string_view LevelPrefix = "Day ";

    ProgressBarType progressBarType = ProgressBarType::BarOnly;
    Engine::Ref<Engine::UIImage> fillBar;
    Engine::Ref<Engine::UIText> currentLvlText;
    Engine::Ref<Engine::UIText> nextLvlText;

    ProgressBarType Variant() const { return progressBarType; }

    void Initialize() override;
    // The fill amount as given (the image keeps it within 0..1).
    virtual void UpdateProgress(float amount);
    // "Day N" as the current level and, through SetNextLvlText(N + 1), "Day N+1" as the next.
    virtual void SetCurrentLvlText(int lvlNumber);
    virtual void SetCurrentLvlText(const std::string& lvlText);
    virtual void SetNextLvlText(int lvlNumber);
    virtual void SetNextLvlText(const std::string& lvlText);

    static void Reflect(Engine::TypeBuilder<ProgressBar>& t);
};

} // namespace Tallowmere::UI

#pragma once
// A progress bar in stages: `liveZoneCount` live zones separated by `deadZoneCount` gaps of
// `deadZoneWidth` (fill-amount units; the whole bar is 1). The levels of one cycle of `levelRepeatCount`
// fill the live zones one after another, and its image changers mark the zones reached (image 1) and
// the rest (image 0). With 0.05 gaps, four of them and five zones, a zone is 0.16 wide; level 7 in a
// cycle of 5 is zone 2, so half of that level fills the bar to 0.08 + 0.42 = 0.5.
//
// A bar with no live zone (liveZoneCount 0 or less) says so once when initialized and the content check
// reports it; it stays empty. It shows no level texts. Owned by HyperCasualUI (stagedProgressBars).

#include "framework/UI/Elements/ProgressBar.h"
#include "framework/UI/ImageChanger.h"

#include "engine/content/ContentProblem.h"

#include <vector>

namespace Tallowmere::UI {

class StagedProgressBar : public ProgressBar {
public:
    std::vector<Engine::Ref<ImageChanger>> imageChangers;
    float deadZoneWidth = 0.0f;
    int levelRepeatCount = 5;
    int deadZoneCount = 0;
    int liveZoneCount = 0;

    // The width of one live zone, from Initialize on (0 for a bar without live zones).
    float LiveZoneWidth() const { return m_liveZoneWidth; }
    // The zone of the level last given to SetCurrentLvlText.
    int CurrentLevel() const { return _currentLevel; }
    bool HasLiveZones() const { return liveZoneCount > 0; }

    void Initialize() override;
    // The current zone swept by amount (0..1 within the level); empty without live zones.
    void UpdateProgress(float amount) override;
    // The zone of the level within its cycle (the remainder, with the level's sign; a repeat count of 0
    // keeps the level), and the image changers marked up to it. No text.
    void SetCurrentLvlText(int lvlNumber) override;
    // Not supported: each warns and changes nothing.
    void SetCurrentLvlText(const std::string& lvlText) override;
    void SetNextLvlText(int lvlNumber) override;
    void SetNextLvlText(const std::string& lvlText) override;

    // For check-content: a bar without live zones.
    Engine::ContentProblems FindContentProblems() const;

    static void Reflect(Engine::TypeBuilder<StagedProgressBar>& t);

private:
    int _currentLevel = 0;
    float m_liveZoneWidth = 0.0f;
};

} // namespace Tallowmere::UI

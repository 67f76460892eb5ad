// The full-screen fade: its alpha over unscaled time (it runs while the game's time stands still), its
// shows, hides and callbacks, and the fades forwarded by HyperCasualUI.

#include "ScreenFixture.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using namespace Tallowmere::UI;

namespace Tallowmere::Testing {
namespace {

class FadeImageTest : public ScreenFixture {
protected:
    FadeImage* MakeFadeFramework(float alpha) {
        ui = MakeFramework([&](HyperCasualUI& u) { u.fadeImage = MakeFade(alpha); });
        return ui->GetFadeImage();
    }
    HyperCasualUI* ui = nullptr;
};

TEST_F(FadeImageTest, FadingToTransparentTakesItsDurationOfUnscaledTimeEvenWithTimeFrozen) {
    for (float timeScale : {1.0f, 0.0f, 0.25f}) {
        FadeImage* fade = MakeFadeFramework(1.0f);
        Time::SetTimeScale(timeScale);
        Step(); // the scale takes effect from the next frame
        int called = 0;
        ui->FadeToTransparent(1.0f, [&] { ++called; });
        EXPECT_TRUE(Visible(fade)) << timeScale;
        EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f) << "the first frame writes the start";
        StepSeconds(0.5);
        EXPECT_NEAR(fade->Alpha(), 0.5f, 0.05f) << timeScale;
        EXPECT_TRUE(Visible(fade));
        StepSeconds(0.6);
        EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f) << timeScale;
        EXPECT_FALSE(Visible(fade)) << timeScale;
        EXPECT_EQ(called, 1) << timeScale;
        EXPECT_EQ(fade->Image()->color.r, 0.0f) << "the colour is kept";
        Time::SetTimeScale(1.0f);
        Object::Destroy(ui->gameObject());
        Step();
    }
}

// The alpha of a frame is the one for the time measured the frame before.
TEST_F(FadeImageTest, EachFrameWritesTheAlphaForTheTimeMeasuredTheFrameBefore) {
    FadeImage* fade = MakeFadeFramework(0.0f);
    ui->FadeFromTo(0.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    Step();
    EXPECT_NEAR(fade->Alpha(), static_cast<float>(kFrame / 0.5), 1e-4f);
    Step(30);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_TRUE(Visible(fade)) << "FadeFromTo stays shown";
}

TEST_F(FadeImageTest, FadeAndAppearCallsBackAtFullAlphaAndAgainWhenHidden) {
    FadeImage* fade = MakeFadeFramework(0.0f);
    double fadedAt = -1.0, appearedAt = -1.0;
    float alphaWhenFaded = -1.0f;
    bool shownWhenAppeared = true;
    const double start = Time::State().unscaledTime;
    ui->FadeAndAppear(
        2.0f,
        [&] {
            fadedAt = Time::State().unscaledTime - start;
            alphaWhenFaded = fade->Alpha();
        },
        [&] {
            appearedAt = Time::State().unscaledTime - start;
            shownWhenAppeared = Visible(fade);
        });
    EXPECT_TRUE(Visible(fade));
    StepSeconds(2.2);
    EXPECT_NEAR(fadedAt, 1.0, 0.05);
    EXPECT_FLOAT_EQ(alphaWhenFaded, 1.0f);
    EXPECT_NEAR(appearedAt, 2.0, 0.05);
    EXPECT_FALSE(shownWhenAppeared);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
}

TEST_F(FadeImageTest, ZeroDurationsEndAtOnceAndSetFadeOnlyClamps) {
    FadeImage* fade = MakeFadeFramework(0.0f);
    int called = 0;
    ui->FadeToBlack(0.0f, [&] { ++called; });
    EXPECT_EQ(called, 1) << "within the call";
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_TRUE(Visible(fade)) << "FadeToBlack stays shown";

    ui->SetFade(1.7f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    ui->SetFade(-0.3f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    EXPECT_TRUE(Visible(fade)) << "SetFade neither shows nor hides";
    fade->Hide();
    ui->SetFade(0.4f);
    EXPECT_FALSE(Visible(fade));
}

TEST_F(FadeImageTest, WithoutAFadeImageFadesDoNothingAndSaySoOnce) {
    HyperCasualUI* bare = MakeFramework([](HyperCasualUI&) {});
    int called = 0;
    bare->FadeAndAppear(
        0.2f, [&] { ++called; }, [&] { ++called; });
    bare->FadeToBlack(0.2f);
    bare->SetFade(1.0f);
    StepSeconds(0.5);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "HyperCasualUI has no fade image: fades do nothing"), 1);
}

TEST_F(FadeImageTest, AFadeEndsWithItsHost) {
    FadeImage* fade = MakeFadeFramework(1.0f);
    (void)fade;
    int called = 0;
    ui->FadeToTransparent(1.0f, [&] { ++called; });
    Object::Destroy(ui->gameObject());
    StepSeconds(1.5);
    EXPECT_EQ(called, 0);
}

} // namespace
} // namespace Tallowmere::Testing

/*
 * Checks how a fade moves an image's alpha over time and when it calls back. The fixture builds a
 * clear image and a handler that points to it, and runs one frame before each test. A test then
 * starts a fade, steps the world and reads the alpha and the number of callbacks. One fade runs at
 * a time, so the order in which requests and callbacks start new fades decides which callback is
 * heard.
 */
#include "framework/Core/FadeHandler.h"

#include "tests/support/WorldFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;

namespace {

class FadeHandlerTest : public Tallowmere::Testing::WorldFixture {
protected:
    FadeHandlerTest() {
        GameObject* curtain = Create("Curtain");
        image = curtain->AddComponent<UIImage>();
        image->color = Color(0.1f, 0.2f, 0.3f, 0.0f);
        fade = Create("Fade")->AddComponent<FadeHandler>();
        fade->_image = image;
        Step();
    }

    FadeHandler::FadeCallback Counter() {
        return [this] { ++calls; };
    }

    UIImage* image = nullptr;
    FadeHandler* fade = nullptr;
    int calls = 0;
};

TEST_F(FadeHandlerTest, AFadeWithoutDurationEndsInsideTheRequest) {
    for (float duration : {0.0f, -1.0f}) {
        calls = 0;
        fade->StartFadeOut(duration, Counter());
        EXPECT_EQ(calls, 1) << duration;
        EXPECT_EQ(fade->Alpha(), 1.0f);
        EXPECT_FALSE(fade->IsFading());
        fade->StartFadeIn(duration, Counter());
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(fade->Alpha(), 0.0f);
    }
}

TEST_F(FadeHandlerTest, AFadeCountsUnscaledTimeAndKeepsTheColour) {
    Time::SetTimeScale(0.0f);
    Step();
    fade->StartFade(0.0f, 1.0f, 0.2f, Counter());
    float before = fade->Alpha();
    EXPECT_GT(before, 0.0f) << "the first step runs in the request";
    int frames = 0;
    // The limit of 60 frames ends the loop if the callback does not come.
    while (calls == 0 && frames < 60) {
        Step();
        ++frames;
        EXPECT_GE(fade->Alpha(), before);
        before = fade->Alpha();
    }
    EXPECT_EQ(calls, 1);
    // 0.2 s at 60 frames a second is 12 frames; 13 leaves one for rounding.
    EXPECT_LE(frames, 13) << "0.2 s of unscaled time at 60 frames a second, with the time scale at 0";
    EXPECT_EQ(fade->Alpha(), 1.0f);
    EXPECT_EQ(image->color, Color(0.1f, 0.2f, 0.3f, 1.0f));
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeHandlerTest, TheCurveShapesTheWay) {
    // The curve answers 2 all the way. Unclamped, 0.2 + 2 * 0.4 would give 1.0; clamped to 1, the
    // alpha is 0.6 after one step.
    fade->_fadeCurve = Curve::Constant(0.0f, 1.0f, 2.0f); // clamped to the end
    fade->StartFade(0.2f, 0.6f, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.6f);
}

TEST_F(FadeHandlerTest, ANewFadeStopsTheRunningOneWhoseCallbackIsNeverCalled) {
    int first = 0;
    fade->StartFadeOut(0.2f, [&] { ++first; });
    Step(3);
    fade->StartFadeIn(0.1f, Counter());
    StepSeconds(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fade->Alpha(), 0.0f);
}

TEST_F(FadeHandlerTest, ACallbackMayStartTheNextFade) {
    // The callback runs inside the outer StartFadeOut, so the inner fade starts before the outer
    // call returns. The outer call must not clear or replace it on its way out.
    fade->StartFadeOut(0.0f, [this] { fade->StartFadeIn(0.1f, Counter()); });
    EXPECT_TRUE(fade->IsFading()) << "the fade started by the callback is the running one";
    fade->StartFadeOut(0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0) << "and it is the one that the next fade stops";
    EXPECT_EQ(fade->Alpha(), 1.0f);
}

TEST_F(FadeHandlerTest, WithoutAnImageTheFadeStillKeepsItsTimeAndCallsBack) {
    fade->_image = nullptr;
    fade->StartFadeOut(0.1f, Counter());
    StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    // With no image to read, the alpha is 0 even after a fade out, so the callback is what tells
    // that the fade ended. The warning comes once, not once a frame.
    EXPECT_EQ(fade->Alpha(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "FadeHandler has no image to fade."), 1);
}

} // namespace

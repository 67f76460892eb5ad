#pragma once
// A headless world with the scene renderer, a phone-sized screen and, for screenshot tests, an
// offscreen OpenGL ES 3 context whose frames are compared with committed reference images.

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Tallowmere::Testing {

class RenderFixture : public WorldFixture {
protected:
    RenderFixture() {
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        Engine::RenderSettings::Reset();
        renderer = &Engine::SceneRenderer::Of(*world);
    }
    ~RenderFixture() override {
        if (context && context->IsValid()) {
            context->MakeCurrent();
            renderer->ReleaseGraphics();
        }
        host.reset();
        world.reset();
        Engine::RenderSettings::Reset();
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }

    // Makes the world present into the offscreen context of the default screen size. One context
    // serves the whole test binary and is never closed: closing unloads the GL driver, whose own
    // allocations the leak checker would then report as leaks of unknown code.
    bool StartGraphics() {
        static Engine::OffscreenContext* shared =
            new Engine::OffscreenContext(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        context = shared;
        context->MakeCurrent();
        if (!context->IsValid()) {
            ADD_FAILURE() << "no offscreen OpenGL ES 3 context: " << context->Error();
            return false;
        }
        world->SetPresenting(true);
        return true;
    }

    Engine::Camera* CreateCamera(const Engine::Vector3& position, const Engine::Vector3& lookAt,
                                 float fieldOfView = 50.0f) {
        Engine::GameObject* object = Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition(position);
        object->transform()->LookAt(lookAt);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->fieldOfView = fieldOfView;
        return camera;
    }

    Engine::Image Capture() {
        Engine::Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image;
    }

    // Compares with tests/engine/render/references/NAME.png: a pixel differs when any channel is
    // more than `tolerance` away, and at most `maxFraction` of the pixels may differ. With
    // TALLOWMERE_UPDATE_REFERENCES=1 the reference is written instead. The frame (and, on a mismatch,
    // a difference image) is kept in the build tree for a look.
    void ExpectMatchesReference(const Engine::Image& image, const std::string& name, int tolerance = 24,
                                double maxFraction = 0.01) {
        namespace fs = std::filesystem;
        const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
        fs::path reference =
            fs::path(source ? source : ".") / "tests/engine/render/references" / (name + ".png");
        fs::path output = fs::path(RENDER_TEST_OUTPUT_DIR);
        fs::create_directories(output);
        image.SavePng((output / (name + ".png")).string());
        const char* update = std::getenv("TALLOWMERE_UPDATE_REFERENCES");
        if (update && std::string(update) == "1") {
            ASSERT_TRUE(image.SavePng(reference.string()));
            return;
        }
        Engine::Image expected;
        std::string error;
        ASSERT_TRUE(Engine::Image::LoadPng(reference.string(), expected, &error))
            << error << " (run with TALLOWMERE_UPDATE_REFERENCES=1 to create it)";
        ASSERT_EQ(expected.Width(), image.Width());
        ASSERT_EQ(expected.Height(), image.Height());
        Engine::Image diff(image.Width(), image.Height(), 0x000000FF);
        size_t differing = 0;
        const auto& a = image.Pixels();
        const auto& b = expected.Pixels();
        auto& d = diff.MutablePixels();
        for (size_t i = 0; i < a.size(); i += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(a[i + c]) - int(b[i + c])));
            if (worst > tolerance) {
                ++differing;
                d[i] = 255;
            }
            d[i + 1] = static_cast<uint8_t>(std::min(worst * 4, 255));
        }
        double fraction = static_cast<double>(differing) / static_cast<double>(a.size() / 4);
        if (fraction > maxFraction) diff.SavePng((output / (name + ".diff.png")).string());
        EXPECT_LE(fraction, maxFraction) << name << ": " << differing << " pixels differ by more than "
                                         << tolerance << "; see " << (output / (name + ".diff.png")).string();
    }

    Engine::OffscreenContext* context = nullptr;
    Engine::SceneRenderer* renderer = nullptr;
};

} // namespace Tallowmere::Testing

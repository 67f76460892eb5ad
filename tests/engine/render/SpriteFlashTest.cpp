// A sprite material's "_FlashAmount" draws the sprite towards white (a hit flash), from the material or
// from one renderer's property block, keeping the sprite's shape.

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

class SpriteFlashTest : public RenderFixture {
protected:
    // A red quad filling the middle of a black screen.
    bool Build() {
        if (!StartGraphics()) return false;
        Camera* camera = CreateCamera({0, 0, -10}, {0, 0, 0});
        camera->orthographic = true;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Black();
        sprite = Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->size = {4, 4};
        sprite->color = Color::Red();
        return true;
    }
    // The colour at the screen's centre, and at a corner outside the quad.
    uint32_t Centre() {
        Step();
        Image image = Capture();
        corner = image.GetPixel(2, 2);
        return image.GetPixel(image.Width() / 2, image.Height() / 2);
    }
    static int Channel(uint32_t rgba, int index) {
        return static_cast<int>((rgba >> (24 - 8 * index)) & 0xFF);
    }

    SpriteRenderer* sprite = nullptr;
    uint32_t corner = 0;
};

TEST_F(SpriteFlashTest, FlashAmountDrawsTowardsWhite) {
    if (!Build()) return;
    auto plain = Material::Create(MaterialKind::Sprite);
    auto white = Material::Create(MaterialKind::Sprite);
    white->SetFloat("_FlashAmount", 1.0f);

    struct Case {
        const char* what;
        Material* material;
        float blockFlash; // negative: no property block
        int green;        // the red quad's green channel
    };
    const Case cases[] = {
        {"no flash", plain.get(), -1.0f, 0},
        {"the white material", white.get(), -1.0f, 255},
        {"half, from a property block", plain.get(), 0.5f, 128},
        {"the block turns the white material off", white.get(), 0.0f, 0},
    };
    for (const Case& c : cases) {
        sprite->SetSharedMaterial(c.material);
        MaterialPropertyBlock block;
        if (c.blockFlash >= 0.0f) block.SetFloat("_FlashAmount", c.blockFlash);
        sprite->SetPropertyBlock(block);
        uint32_t centre = Centre();
        EXPECT_NEAR(Channel(centre, 0), 255, 2) << c.what;
        EXPECT_NEAR(Channel(centre, 1), c.green, 3) << c.what;
        EXPECT_NEAR(Channel(centre, 2), c.green, 3) << c.what;
        EXPECT_EQ(Channel(corner, 0), 0) << c.what << ": the flash keeps the sprite's shape";
    }
}

} // namespace
} // namespace Tallowmere::Testing

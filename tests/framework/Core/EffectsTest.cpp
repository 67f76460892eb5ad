// Popups rise, fade and remove themselves (or go back to their pool); info popups are worded and
// coloured; flashes turn sprites white and give them back their own materials.

#include "framework/Core/Effects/FlashEffect.h"
#include "framework/Core/Effects/Popup.h"
#include "framework/Core/Effects/PopupContainer.h"
#include "framework/Core/Effects/PopupEffect.h"
#include "framework/Core/ObjectPooling/LifetimePool.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/WorldFixture.h"

#include <memory>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

class PopupTest : public WorldFixture {
protected:
    PopupTest() {
        RegisterRenderTypes(TypeRegistry::Global());
        Tallowmere::RegisterFrameworkTypes(TypeRegistry::Global());
        SceneRenderer::Of(*world);
        // The main camera looks along +z.
        GameObject* eye = Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<Camera>();
        // An inactive template: the popup with its label on a child.
        templateObject = Create("Popup", nullptr, false);
        popupTemplate = templateObject->AddComponent<Popup>();
        GameObject* label = Create("Label", templateObject->transform(), true);
        popupTemplate->Label = label->AddComponent<TextRenderer>();
        popupTemplate->_scaleCurve = Curve::Linear(0, 0.5f, 1, 1.5f);
        popupTemplate->_positionCurve = Curve::Linear(0, 0, 1, 2);
        Step(); // frames of 1/60 s from here on
    }

    GameObject* templateObject = nullptr;
    Popup* popupTemplate = nullptr;
};

TEST_F(PopupTest, APopupRisesGrowsFadesAndRemovesItself) {
    Popup* popup = Popup::Create(TemplateRef<Popup>(templateObject), {2, 3, 4}, {"-12", PopupType::Damage});
    Ref<Popup> alive(popup);
    EXPECT_EQ(popup->Label->text, "-12");
    EXPECT_EQ(popup->transform()->Parent(), nullptr) << "no container: at the scene root";
    const Vector3 placed(2, 3, 3); // pulled 1 towards the camera
    EXPECT_EQ(popup->_rectTransform.Get(), popup->transform());

    // The first step ran inside Initialize; each frame adds one more.
    float t = Time::DeltaTime();
    bool sawHalfFade = false;
    while (t < 0.9f - 1e-4f) {
        const float r = t / 0.9f;
        ASSERT_TRUE(alive) << "at t = " << t;
        EXPECT_NEAR(popup->transform()->LocalScale().x, 0.5f + r, 1e-4f);
        EXPECT_NEAR(glm::distance(popup->transform()->Position(), placed + Vector3(0, 2 * r, 0)), 0, 1e-4f);
        const float alpha = popup->Label->color.a;
        if (r <= 0.85f) {
            EXPECT_FLOAT_EQ(alpha, 1.0f) << "opaque for the first 85 percent, r = " << r;
        } else {
            EXPECT_NEAR(alpha, 1.0f - (r - 0.85f) / 0.15f, 1e-4f);
        }
        if (std::abs(r - 0.925f) < 0.01f) {
            EXPECT_NEAR(alpha, 0.5f, 0.07f) << "half transparent at 92.5 percent";
            sawHalfFade = true;
        }
        Step();
        t += static_cast<float>(kFrame);
    }
    EXPECT_TRUE(sawHalfFade);
    // The lifetime is reached at about this frame (summed frame deltas may fall a hair short): the first
    // frame after it destroys the popup, at that frame's end.
    ASSERT_TRUE(alive);
    Step();
    if (alive) Step();
    EXPECT_FALSE(alive);
}

TEST_F(PopupTest, APopupUnderAContainerAndFromAPoolGoesBackToItsPool) {
    GameObject* container = Create("Popups");
    container->AddComponent<PopupContainer>();
    templateObject->AddComponent<PoolableObject>();
    auto pool = LifetimePool::CreatePool(templateObject->GetComponent<PoolableObject>());
    Popup* popup = Popup::Create(*pool, {0, 0, 0}, {"+5", PopupType::Heal});
    EXPECT_EQ(popup->transform()->Parent(), container->transform());
    StepSeconds(1.0);
    EXPECT_FALSE(popup->gameObject()->IsActiveSelf());
    EXPECT_EQ(pool->RetiredCount(), 1);
    Popup* again = Popup::Create(*pool, {0, 0, 0}, {"+6", PopupType::Heal});
    EXPECT_EQ(again, popup);
    EXPECT_EQ(again->Label->text, "+6");
    EXPECT_FLOAT_EQ(again->Label->color.a, 1.0f) << "opaque again";
    EXPECT_TRUE(again->IsAnimating());

    auto plain =
        LifetimePool::CreatePool(Create("NotAPopup", nullptr, false)->AddComponent<PoolableObject>());
    EXPECT_THROW(Popup::Create(*plain, {0, 0, 0}, {"x", PopupType::Damage}), std::invalid_argument);
}

TEST_F(PopupTest, InfoPopupsAreWordedAndColoured) {
    GameObject* head = Create("Head");
    head->transform()->SetPosition({1, 2, 0});
    auto* effect = head->AddComponent<PopupEffect>();
    effect->_popup = TemplateRef<Popup>(templateObject);
    effect->_infoPopup = TemplateRef<Popup>(templateObject);
    struct Case {
        InfoType type;
        const char* prefix;
        const char* suffix;
        const char* text;
        Color color;
        bool raised;
    };
    const Case cases[] = {
        {InfoType::SwapSkillOnCd, "", "2s", "Swapping on cooldown: 2s", effect->_failedActionColor, true},
        {InfoType::SuccessfulSwapSkill, "> ", "2", "> Switched to skill set: 2", effect->_actionColor, true},
        {static_cast<InfoType>(9), "a", "b", "ab", Color::White(), false},
    };
    for (const Case& c : cases) {
        Popup* popup = effect->InfoPopup(c.type, PopupType::ActionInfo, c.prefix, c.suffix);
        EXPECT_EQ(popup->Label->text, c.text);
        EXPECT_EQ(popup->Label->color, c.color) << c.text;
        // Raised in world units before the popup began to scale: 0.9 below an unscaled parent.
        EXPECT_NEAR(popup->Label->transform()->LocalPosition().y, c.raised ? 0.9f : 0.0f, 1e-4f) << c.text;
        EXPECT_NEAR(popup->transform()->Position().x, 1.0f, 1e-4f) << "at the effect's own position";
    }
}

class FlashEffectTest : public WorldFixture {
protected:
    FlashEffectTest() {
        white = Material::Create(MaterialKind::Sprite);
        white->SetFloat("_FlashAmount", 1.0f);
        own = Material::Create(MaterialKind::Sprite);
        GameObject* body = Create("Body");
        a = Create("A", body->transform())->AddComponent<SpriteRenderer>();
        b = Create("B", body->transform())->AddComponent<SpriteRenderer>();
        a->SetSharedMaterial(own.get());
        b->color = Color::Red(); // b keeps the default material
        flash = body->AddComponent<FlashEffect>();
        flash->_matWhite = white.get();
        flash->_spriteRenderers = {a, b};
    }
    std::shared_ptr<Material> white, own;
    SpriteRenderer* a = nullptr;
    SpriteRenderer* b = nullptr;
    FlashEffect* flash = nullptr;
};

TEST_F(FlashEffectTest, AFlashTurnsTheSpritesWhiteThenRestoresTheirOwnMaterials) {
    flash->StartFlash();
    EXPECT_EQ(a->SharedMaterial(), white.get());
    EXPECT_EQ(b->SharedMaterial(), white.get());
    StepSeconds(0.05);
    flash->StartFlash(); // a second hit while the first flash lasts
    StepSeconds(0.15);
    EXPECT_EQ(a->SharedMaterial(), own.get());
    EXPECT_EQ(b->SharedMaterial(), nullptr);
    EXPECT_EQ(b->color, Color::Red());
}

TEST_F(FlashEffectTest, AFlashRunByAnotherComponentEndsQuietlyWhenTheEffectGoes) {
    auto* hitter = Create("Hitter")->AddComponent<PopupContainer>();
    hitter->StartSequence(flash->Flash());
    Object::Destroy(flash);
    StepSeconds(0.2);
    EXPECT_EQ(a->SharedMaterial(), white.get()) << "nobody restores it, and nothing reaches freed memory";
}

} // namespace

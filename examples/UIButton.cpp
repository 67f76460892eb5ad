// A UI button: a tap on the button clicks it, a tap beside it does not, and a button that is not
// interactable ignores taps.
//
// Teaches: a Canvas (with its ray caster) holds the UI, an EventSystem turns touches into pointer events,
// and UIFactory builds a button with its label. Code listens to Button::OnClick() (content binds authored
// calls to the same list). Touches reach the world through Input the way the platform layer pushes them:
// a finger down in one frame, up in the next. Positions are screen pixels from the bottom left.
//
//   build/debug/examples/example_UIButton

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <cstdio>

using namespace Tallowmere::Engine;

namespace {

void Tap(World& world, Host& host, Vector2 at) {
    world.GetInput().PushFingerDown(1, at);
    host.RunFrame();
    world.GetInput().PushFingerUp(1, at);
    host.RunFrame();
}

// The centre of a UI element, in screen pixels.
Vector2 ScreenCentre(const Component* element) {
    Vector3 corners[4];
    element->GetComponent<RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

} // namespace

int main() {
    Application::SetHeadless(true);
    Screen::SetSize(540, 960);
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0);

    Canvas* canvas = UIFactory::CreateCanvas();
    UIFactory::CreateEventSystem();
    Button* play = UIFactory::CreateButton("Play", canvas->transform(), "Play", Vector2(400, 140));
    int clicks = 0;
    play->OnClick().AddListener([&clicks] {
        ++clicks;
        std::printf("Play clicked (%d)\n", clicks);
    });
    host.RunFrame(); // the event system starts

    const Vector2 centre = ScreenCentre(play);
    std::printf("tap on the button at (%.0f, %.0f)\n", centre.x, centre.y);
    Tap(world, host, centre);
    std::printf("tap beside it\n");
    Tap(world, host, Vector2(20, 20));
    play->SetInteractable(false);
    std::printf("tap on it while it is not interactable\n");
    Tap(world, host, centre);

    std::printf("%d click(s)\n", clicks);
    return clicks == 1 ? 0 : 1;
}

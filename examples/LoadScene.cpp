// Load a scene from JSON: two objects, a component with authored fields, and a reference between them.
//
// Teaches: a component describes the fields content may set in a static Reflect and is registered once
// (TypeRegistry::Global().Register<T, Base>()); a scene file is {"scene": [objects]}, each object with a
// name, a pose and its components by "$type"; {"$ref": "id"} refers to an object or component of the same
// file by its "$id". LoadScene reads everything before anything runs, and a bad file is refused with
// every problem named by file and JSON pointer. Here the files live in memory (MemoryContentFiles); the
// game reads them from content/ the same way.
//
//   build/debug/examples/example_LoadScene

#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cstdio>
#include <memory>
#include <string>

using namespace Tallowmere::Engine;

// A door that opens when its switch is pressed.
class Door : public Component {
public:
    float openHeight = 2.0f;
    std::string label;
    Ref<GameObject> pressurePlate;

    static void Reflect(TypeBuilder<Door>& t) {
        t.Field("openHeight", &Door::openHeight);
        t.Field("label", &Door::label);
        t.Field("pressurePlate", &Door::pressurePlate);
    }
};

int main() {
    Application::SetHeadless(true);
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0);
    TypeRegistry::Global().Register<Door, Component>();

    auto files = std::make_shared<MemoryContentFiles>();
    files->Add("scenes/vault.json", R"({"scene": [
        {"$id": "plate", "name": "Plate", "position": [0, 0, 3]},
        {"name": "Door", "position": [0, 0, 6], "rotation": [0, 90, 0],
         "components": [{"$type": "Door", "label": "Vault", "openHeight": 3.5, "pressurePlate": {"$ref": "plate"}}]}
    ]})");
    files->Add("scenes/broken.json",
               R"({"scene": [{"name": "Door", "components": [{"$type": "Door", "openHight": 1}]}]})");
    ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));

    std::vector<GameObject*> roots = LoadScene("scenes/vault.json");
    host.RunFrame();
    auto* door = roots.at(1)->GetComponent<Door>();
    const Vector3 at = door->transform()->Position();
    std::printf("%zu objects; door '%s' at (%.0f, %.0f, %.0f) opens %.1f m when %s is pressed\n",
                roots.size(), door->label.c_str(), at.x, at.y, at.z, door->openHeight,
                door->pressurePlate->Name().c_str());

    bool refused = false;
    try {
        LoadScene("scenes/broken.json");
    } catch (const ContentError& error) {
        refused = true;
        std::printf("refused: %s\n", error.Issues().front().ToString().c_str());
    }

    ContentLibrary::SetMain(nullptr);
    return door->openHeight == 3.5f && door->pressurePlate.Get() == roots[0] && refused ? 0 : 1;
}

// Instantiate a template: a spawner, authored in a scene, copies a coin template three times in a row.
//
// Teaches: a template file is {"template": object tree}; a field TemplateRef<T> names one by path and
// says which component its root carries, and Instantiate(ref, options) returns that component of the
// copy. Each copy is a deep copy: a reference inside the template (the coin's glow child) points at the
// copy's own child, and the copy's Awake runs before Instantiate returns, already under its parent and
// at its position. A level places templates the same way and overrides a few fields.
//
//   build/debug/examples/example_InstantiateTemplate

#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cstdio>
#include <memory>
#include <vector>

using namespace Tallowmere::Engine;

// The root component of the coin template.
class Coin : public Component {
public:
    int value = 1;
    Ref<GameObject> glow;

    static void Reflect(TypeBuilder<Coin>& t) {
        t.Field("value", &Coin::value);
        t.Field("glow", &Coin::glow);
    }
};

// Lays `count` coins in a row below its own object at its first frame.
class CoinRow : public Component {
public:
    TemplateRef<Coin> coin;
    int count = 3;
    float spacing = 1.5f;
    std::vector<Coin*> spawned;

    static void Reflect(TypeBuilder<CoinRow>& t) {
        t.Field("coin", &CoinRow::coin);
        t.Field("count", &CoinRow::count);
        t.Field("spacing", &CoinRow::spacing);
    }

    void Start() override {
        for (int i = 0; i < count; ++i) {
            const Vector3 at = transform()->Position() + Vector3(spacing * static_cast<float>(i), 0.0f, 0.0f);
            spawned.push_back(Instantiate(coin, InstantiateOptions().Parent(transform()).At(at)));
        }
    }
};

int main() {
    Application::SetHeadless(true);
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0);
    TypeRegistry::Global().Register<Coin, Component>();
    TypeRegistry::Global().Register<CoinRow, Component>();

    auto files = std::make_shared<MemoryContentFiles>();
    files->Add("pickups/coin.json", R"({"template": {
        "name": "Coin",
        "components": [{"$type": "Coin", "value": 5, "glow": {"$ref": "glow"}}],
        "children": [{"$id": "glow", "name": "Glow", "position": [0, 0.5, 0]}]
    }})");
    files->Add("scenes/row.json", R"({"scene": [
        {"name": "Row", "position": [-1.5, 0, 4], "components": [{"$type": "CoinRow", "coin": "pickups/coin.json"}]}
    ]})");
    ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));

    auto* row = LoadScene("scenes/row.json").front()->GetComponent<CoinRow>();
    host.RunFrame(); // the row's Start spawns the coins

    bool ownGlows = true;
    for (Coin* coin : row->spawned) {
        const Vector3 p = coin->transform()->Position();
        const bool own = coin->glow && coin->glow->transform()->Parent() == coin->transform();
        ownGlows = ownGlows && own;
        std::printf("%s worth %d at (%.1f, %.1f, %.1f), glow %s\n", coin->Name().c_str(), coin->value, p.x,
                    p.y, p.z, own ? "is its own child" : "is NOT its own child");
    }

    ContentLibrary::SetMain(nullptr);
    return row->spawned.size() == 3 && ownGlows ? 0 : 1;
}

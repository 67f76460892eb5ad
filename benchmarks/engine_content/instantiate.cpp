// Instantiating a template of 10 objects and 30 components (with references inside the tree and to an
// asset) against building the same tree in code, in the same run. Both sides create active objects,
// so both run the same at-creation and when-enabled handlers, and both destroy what they made.

#include "benchmarks/support/RatioReporter.h"
#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

class Material : public DataAsset {
public:
    Color tint = Color::White();
    // The names given to Field are the keys used in the JSON texts below, so renaming one means
    // changing those texts too.
    static void Reflect(TypeBuilder<Material>& t) { t.Field("tint", &Material::tint); }
};

class Mover final : public Component {
public:
    float speed = 1.0f;
    int lane = 0;
    Vector3 direction{0, 0, 1};
    static void Reflect(TypeBuilder<Mover>& t) {
        t.Field("speed", &Mover::speed);
        t.Field("lane", &Mover::lane);
        t.Field("direction", &Mover::direction);
    }
};

// Exercises a reference to a component, a string and a list; in both trees every leader is the
// root's Mover.
class Follower final : public Component {
public:
    Ref<Mover> leader;
    std::string label;
    std::vector<int> steps;
    static void Reflect(TypeBuilder<Follower>& t) {
        t.Field("leader", &Follower::leader);
        t.Field("label", &Follower::label);
        t.Field("steps", &Follower::steps);
    }
};

// Adds the other two kinds of reference: to an object of the same tree and to an asset in another
// file.
class Look final : public Component {
public:
    Color color = Color::Black();
    bool glow = false;
    Ref<GameObject> target;
    Ref<Material> material;
    static void Reflect(TypeBuilder<Look>& t) {
        t.Field("color", &Look::color);
        t.Field("glow", &Look::glow);
        t.Field("target", &Look::target);
        t.Field("material", &Look::material);
    }
};

// Includes the root: the loops that add children start at 1, giving 9 children, and three
// components on each of the 10 objects make 30.
constexpr int kObjects = 10;

// Describes the same tree as BuildInCode. A value changed here must change in AddParts as well, or
// the two timings stop comparing equal work. The ids "root" and "lead" are defined once, on the
// root, and the children refer back to them.
std::string TemplateText() {
    std::string components = R"([{"$type": "Mover", "speed": 2.5, "lane": 3, "direction": [1, 0, 0]},
        {"$type": "Follower", "leader": {"$ref": "lead"}, "label": "wing", "steps": [1, 2, 3]},
        {"$type": "Look", "color": [1, 0.5, 0, 1], "glow": true, "target": {"$ref": "root"}, "material": "red.json"}])";
    std::string children;
    // The comma goes before each child but the first, which keeps the array valid JSON. Child 3 is
    // placed at [3, 0, 0], as in BuildInCode.
    for (int i = 1; i < kObjects; ++i)
        children += std::string(i > 1 ? "," : "") + R"({"name": "Part", "position": [)" + std::to_string(i) +
                    R"(, 0, 0], "components": )" + components + "}";
    return R"({"template": {"$id": "root", "name": "Squad", "components": [
        {"$type": "Mover", "$id": "lead", "speed": 2.5, "lane": 3, "direction": [1, 0, 0]},
        {"$type": "Follower", "leader": {"$ref": "lead"}, "label": "wing", "steps": [1, 2, 3]},
        {"$type": "Look", "color": [1, 0.5, 0, 1], "glow": true, "target": {"$ref": "root"}, "material": "red.json"}],
        "children": [)" +
           children + "]}}";
}

struct Setup {
    Setup() {
        TypeRegistry& types = TypeRegistry::Global();
        types.Register<Material, DataAsset>();
        types.Register<Mover, Component>();
        types.Register<Follower, Component>();
        types.Register<Look, Component>();
        auto files = std::make_shared<MemoryContentFiles>();
        files->Add("red.json", R"({"asset": {"$type": "Material", "tint": [1, 0, 0, 1]}})");
        files->Add("squad.json", TemplateText());
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    }
};

// The first call must be for the root: it finds lead null and stores its own Mover there. Later
// calls leave lead alone, so all ten followers share that one leader.
void AddParts(GameObject* object, Mover*& lead, GameObject* root, Material* material) {
    auto* mover = object->AddComponent<Mover>();
    mover->speed = 2.5f;
    mover->lane = 3;
    mover->direction = Vector3(1, 0, 0);
    if (!lead) lead = mover;
    auto* follower = object->AddComponent<Follower>();
    follower->leader = lead;
    follower->label = "wing";
    follower->steps = {1, 2, 3};
    auto* look = object->AddComponent<Look>();
    look->color = Color(1, 0.5f, 0, 1);
    look->glow = true;
    look->target = root;
    look->material = material;
}

GameObject* BuildInCode(Material* material) {
    GameObject* root = GameObject::Create("Squad");
    Mover* lead = nullptr;
    AddParts(root, lead, root, material);
    for (int i = 1; i < kObjects; ++i) {
        GameObject* part = GameObject::Create("Part", root->transform());
        part->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
        AddParts(part, lead, root, material);
    }
    return root;
}

// Times making and destroying together, so the cost of destruction is in both results. Every 64th
// pass also runs a world frame inside the timing, which spreads that frame's cost over 64 trees on
// either side.
template <class Make>
void Run(benchmark::State& state, Make&& make) {
    // Run is a template, so each type of make has its own static: the setup runs once for each of
    // the two benchmarks, before its world is created.
    static Setup setup;
    World world;
    int made = 0;
    for (auto _ : state) {
        GameObject* root = make();
        benchmark::DoNotOptimize(root);
        Object::DestroyImmediate(root);
        // Memory of destroyed objects goes at the end of a frame.
        if (++made % 64 == 0) world.Frame(1.0 / 60.0);
    }
}

void BM_BuildInCode(benchmark::State& state) {
    Material* material = nullptr;
    Run(state, [&] {
        // Loading waits for the first pass because the main library is set inside Run. Later
        // passes reuse the pointer, so the load is not repeated for each tree.
        if (!material) material = LoadAsset<Material>("red.json");
        return BuildInCode(material);
    });
}
BENCHMARK(BM_BuildInCode);

void BM_InstantiateTemplate(benchmark::State& state) {
    TemplateRef<> squad("squad.json");
    Run(state, [&] { return Instantiate(squad); });
}
BENCHMARK(BM_InstantiateTemplate);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The two benchmark names must match the functions registered with BENCHMARK above.
    return Tallowmere::Bench::RunWithRatios(
        {{"instantiate_vs_code", "BM_InstantiateTemplate", "BM_BuildInCode"}});
}

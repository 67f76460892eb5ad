// Per-frame dispatch: a world frame over 10,000 components with an empty Update, against a bare loop of
// 10,000 virtual calls on plain objects in the same run.

#include "benchmarks/support/RatioReporter.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

constexpr int kCount = 10000;

class EmptyUpdate : public Component {
public:
    void Update() override;
};
__attribute__((noinline)) void EmptyUpdate::Update() {
    benchmark::ClobberMemory();
}

// The same shape as a component's handler, without the engine around it.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainEmpty : PlainBase {
    void Update() override;
};
// Out of line, so that the loop makes real virtual calls as the world's does.
__attribute__((noinline)) void PlainEmpty::Update() {
    benchmark::ClobberMemory();
}

void BM_BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i)
        objects.push_back(std::make_unique<PlainEmpty>());
    std::vector<PlainBase*> raw;
    for (auto& o : objects)
        raw.push_back(o.get());
    for (auto _ : state) {
        for (PlainBase* o : raw)
            o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareVirtualLoop);

void BM_FrameDispatch10k(benchmark::State& state) {
    World world;
    // Ten objects of a thousand components each, like a busy level.
    for (int i = 0; i < kCount / 1000; ++i) {
        GameObject* object = GameObject::Create("Holder");
        for (int k = 0; k < 1000; ++k)
            object->AddComponent<EmptyUpdate>();
    }
    world.Frame(1.0 / 60.0); // first frames run
    for (auto _ : state) {
        world.Frame(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameDispatch10k);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return Tallowmere::Bench::RunWithRatios(
        {{"frame_dispatch_10k", "BM_FrameDispatch10k", "BM_BareVirtualLoop"}});
}

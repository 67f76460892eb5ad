#include "engine/animation/AnimationEventRegistry.h"

#include "engine/core/GameObject.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Tallowmere::Engine {

namespace {

struct Entry {
    std::type_index type;
    bool (*matches)(const Component&);
    AnimationEventRegistry::Invoker invoke;
};

using Table = std::map<std::string, std::vector<Entry>, std::less<>>;

Table& Methods() {
    static Table table;
    return table;
}

} // namespace

void AnimationEventRegistry::Add(std::string_view name, std::type_index type, Matcher matches,
                                 Invoker invoke) {
    if (name.empty()) throw std::invalid_argument("AnimationEventRegistry: a method needs a name");
    Table& table = Methods();
    auto it = table.find(name);
    if (it == table.end()) it = table.emplace(std::string(name), std::vector<Entry>{}).first;
    for (Entry& e : it->second) {
        if (e.type == type) {
            e.matches = matches;
            e.invoke = std::move(invoke);
            return;
        }
    }
    it->second.push_back(Entry{type, matches, std::move(invoke)});
}

bool AnimationEventRegistry::Has(std::string_view name) {
    return Methods().find(name) != Methods().end();
}

int AnimationEventRegistry::Send(GameObject& object, const AnimationEvent& event) {
    Table& table = Methods();
    auto it = table.find(event.functionName);
    if (it == table.end()) return 0;
    int called = 0;
    // A method may add components or register more methods; walk by index and copy the invoker.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c || !c->CanReceiveMessages()) continue;
        const std::vector<Entry>& entries = it->second;
        const Entry* chosen = nullptr;
        for (const Entry& e : entries) {
            if (!e.matches(*c)) continue;
            if (e.type == std::type_index(typeid(*c))) {
                chosen = &e;
                break;
            }
            if (!chosen) chosen = &e;
        }
        if (!chosen) continue;
        Invoker invoke = chosen->invoke;
        ++called;
        std::string where = "animation event " + event.functionName;
        c->SafeCall(where.c_str(), [&] { invoke(*c, event); });
    }
    return called;
}

} // namespace Tallowmere::Engine

#pragma once
// A component that lives in a static library of its own and is named only by content: nothing in a
// program refers to it except its library's registration function.

#include "engine/content/TypeBuilder.h"
#include "engine/core/Component.h"

namespace Tallowmere::Testing {

class Beacon : public Engine::Component {
public:
    int range = 1;
    void Awake() override;
    static void Reflect(Engine::TypeBuilder<Beacon>& t);
};

} // namespace Tallowmere::Testing

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Core {

// Marks the parent that popups are created under (PopupEffect, Popup::Create): the most recently created
// container wins. Without one, popups are created at the scene root.
class PopupContainer final : public Engine::Component {
public:
    // The transform of the most recently created container; absent once it is destroyed.
    static inline Engine::Ref<Engine::Transform> I;

    void Awake() override { I = transform(); }
};

} // namespace Tallowmere::Core

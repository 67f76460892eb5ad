#pragma once

#include "framework/Core/CurrencyResource/ResourceHolder.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Core {

// A sample user of a resource holder on its own object: the primary mouse button adds 10 to the
// whole-number resource "Money", the secondary one 2.5 to the decimal resource "Juice".
class NPC : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<ResourceHolder> m_holder;
    ResourceInt* m_money = nullptr;
    ResourceFloat* m_juice = nullptr;
};

} // namespace Tallowmere::Core

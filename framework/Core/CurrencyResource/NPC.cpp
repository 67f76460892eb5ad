/*
 * Fetches the holder and plain pointers to its two resources once in Awake, then changes the
 * amounts through SetAmount on mouse clicks.
 */
#include "framework/Core/CurrencyResource/NPC.h"

#include "framework/Core/CurrencyResource/SaturatingMath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace Tallowmere::Core {

void NPC::Awake() {
    m_holder = GetComponent<ResourceHolder>();
    m_money = m_holder->GetResourceInt("Money");
    m_juice = m_holder->GetResourceFloat("Juice");
}

void NPC::Update() {
    // The resources belong to the holder; they are gone with it.
    if (!m_holder) return;
    // A null resource is skipped without affecting the other, and both buttons can act in the same
    // frame.
    if (m_money && Engine::Input::GetMouseButtonDown(0))
        m_money->SetAmount(SaturatingAdd(m_money->Amount(), 10));
    if (m_juice && Engine::Input::GetMouseButtonDown(1)) m_juice->SetAmount(m_juice->Amount() + 2.5f);
}

} // namespace Tallowmere::Core

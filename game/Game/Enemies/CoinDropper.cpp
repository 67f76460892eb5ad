#include "game/Game/Enemies/CoinDropper.h"

#include "game/Game/Enemies/CoinDrop.h"
#include "game/Game/Enemies/CoinWorth.h"
#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void CoinDropper::Reflect(Engine::TypeBuilder<CoinDropper>& t) {
    t.Field("_coinDropTemplate", &CoinDropper::_coinDropTemplate);
    t.Field("Amount", &CoinDropper::Amount);
    t.Method("Drop", &CoinDropper::Drop);
}

void CoinDropper::Drop() {
    if (!m_missing.Check(_coinDropTemplate.IsSet(), *this, "_coinDropTemplate", "it drops no coins")) return;
    CoinDrop* burst = Engine::Instantiate(
        _coinDropTemplate,
        Engine::InstantiateOptions().Parent(LevelScope::SpawnParentOf(this)).At(transform()->Position()));
    burst->Drop(CoinWorth::Evaluate(Amount));
}

} // namespace Tallowmere::Game

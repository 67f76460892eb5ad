#pragma once
// The controller of an entity that only moves when told (a training dummy, a turret): it records its
// main target like every controller and decides nothing.

#include "framework/Entity/Controllers/EntityController.h"

namespace Tallowmere::EntityNamespace {

class DefaultController : public EntityController {
public:
    static void Reflect(Engine::TypeBuilder<DefaultController>& t);
};

} // namespace Tallowmere::EntityNamespace

#include "framework/Entity/Controllers/DefaultController.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void DefaultController::Reflect(Engine::TypeBuilder<DefaultController>& t) {
    (void)t;
}

} // namespace Tallowmere::EntityNamespace

#include "engine/content/EngineRegistration.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace Tallowmere::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    // The core types sit below the content layer and cannot name its TypeBuilder: they are described here.
    types.Register<Object>("Object", [](TypeBuilder<Object>& t) { t.Abstract(); });
    types.Register<Component, Object>("Component", [](TypeBuilder<Component>& t) {
        t.Abstract();
        t.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
        t.Method("SetEnabled", &Component::SetEnabled);
    });
    // The transform is made with its object; its pose is authored on the object ("position"...).
    types.Register<Transform, Component>("Transform", [](TypeBuilder<Transform>& t) { t.Abstract(); });
    types.Register<GameObject, Object>("GameObject", [](TypeBuilder<GameObject>& t) {
        t.Abstract();
        t.Method("SetActive", &GameObject::SetActive);
    });
    types.Register<DataAsset, Object>();

    auto keys = std::make_unique<EnumInfo>("Key", std::type_index(typeid(Key)));
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        keys->Add(std::string(KeyName(static_cast<Key>(k))), k);
    types.RegisterEnum(std::move(keys));
}

} // namespace Tallowmere::Engine

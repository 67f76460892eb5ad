#pragma once

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::Core {

// A component that works on a target transform which a TransformSetter can hand it at run time (camera
// providers that follow or look at a target).
class ITransformUser {
public:
    virtual ~ITransformUser() = default;
    virtual void SetTransform(Engine::Transform* t) = 0;
    virtual Engine::Transform* GetTransform() = 0;
};

} // namespace Tallowmere::Core

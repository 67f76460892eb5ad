#pragma once
// How content reads the physics values that are not plain fields: RigidbodyConstraints as flags, a name
// or a list of names ("FreezeRotation", ["FreezePositionY", "FreezeRotationX"], "None"). Include it where
// such a field is registered (PhysicsEnums.h declares the codec, so that nothing reads them otherwise).

#include "engine/content/ValueCodecs.h"
#include "engine/physics/PhysicsEnums.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

namespace PhysicsDetail {
bool ReadConstraints(const Json& j, RigidbodyConstraints& out, ReadContext& ctx);
void WriteConstraints(RigidbodyConstraints value, Json& j);
} // namespace PhysicsDetail

template <>
struct Codec<RigidbodyConstraints, void> {
    static std::string Describe(const TypeRegistry&) {
        return "a constraint (None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX, "
               "FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll) or a list of "
               "them";
    }
    static bool Read(const Json& j, RigidbodyConstraints& v, ReadContext& ctx) {
        return PhysicsDetail::ReadConstraints(j, v, ctx);
    }
    static void Write(const RigidbodyConstraints& v, Json& j, WriteContext&) {
        PhysicsDetail::WriteConstraints(v, j);
    }
    static void Copy(const RigidbodyConstraints& from, RigidbodyConstraints& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine

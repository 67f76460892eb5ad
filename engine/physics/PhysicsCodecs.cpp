#include "engine/physics/PhysicsCodecs.h"

#include "engine/content/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Tallowmere::Engine {

namespace {

using C = RigidbodyConstraints;
// Combined names first, so that writing picks them.
constexpr std::pair<const char*, C> kConstraintNames[] = {
    {"FreezeAll", C::FreezeAll},
    {"FreezePosition", C::FreezePosition},
    {"FreezeRotation", C::FreezeRotation},
    {"FreezePositionX", C::FreezePositionX},
    {"FreezePositionY", C::FreezePositionY},
    {"FreezePositionZ", C::FreezePositionZ},
    {"FreezeRotationX", C::FreezeRotationX},
    {"FreezeRotationY", C::FreezeRotationY},
    {"FreezeRotationZ", C::FreezeRotationZ},
    {"None", C::None},
};

bool ConstraintNamed(const std::string& name, C& out) {
    for (const auto& [n, value] : kConstraintNames) {
        if (name == n) {
            out = value;
            return true;
        }
    }
    return false;
}

} // namespace

namespace PhysicsDetail {

bool ReadConstraints(const Json& j, RigidbodyConstraints& out, ReadContext& ctx) {
    const TypeRegistry& types = ctx.Types();
    C value = C::None;
    if (JsonAccess::IsString(j)) {
        if (ConstraintNamed(JsonAccess::StringOf(j), value)) {
            out = value;
            return true;
        }
        return ctx.Expected(Codec<RigidbodyConstraints>::Describe(types), j);
    }
    if (!JsonAccess::IsArray(j)) return ctx.Expected(Codec<RigidbodyConstraints>::Describe(types), j);
    bool ok = true;
    for (size_t i = 0; i < JsonAccess::SizeOf(j); ++i) {
        ReadScope scope(ctx, i);
        const Json& item = JsonAccess::ElementAt(j, i);
        C flag = C::None;
        if (JsonAccess::IsString(item) && ConstraintNamed(JsonAccess::StringOf(item), flag)) {
            value = value | flag;
        } else {
            ctx.Expected("a constraint name", item);
            ok = false;
        }
    }
    if (ok) out = value;
    return ok;
}

void WriteConstraints(RigidbodyConstraints value, Json& j) {
    for (const auto& [name, flags] : kConstraintNames) {
        if (value == flags) {
            JsonAccess::SetString(j, name);
            return;
        }
    }
    JsonAccess::MakeArray(j);
    for (const auto& [name, flags] : kConstraintNames) {
        const auto bits = static_cast<uint32_t>(flags);
        if ((bits & (bits - 1)) == 0 && bits != 0 && HasFlag(value, flags))
            JsonAccess::SetString(JsonAccess::Append(j), name);
    }
}

} // namespace PhysicsDetail

} // namespace Tallowmere::Engine

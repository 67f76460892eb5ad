#include "framework/Core/Helpers/DimensionConverter.h"

namespace Tallowmere::Core {

using Engine::Vector2;
using Engine::Vector3;

Vector2 DimensionConverter::ConvertToFW2D(Vector3 v) {
    switch (PLANE) {
    case Plane::XZ:
        return {v.x, v.z};
    case Plane::YZ:
        return {v.y, v.z};
    case Plane::XY:
    default:
        return {v.x, v.y};
    }
}

Vector3 DimensionConverter::ConvertTo3D(Vector2 v) {
    switch (PLANE) {
    case Plane::XZ:
        return {v.x, 0.0f, v.y};
    case Plane::YZ:
        return {0.0f, v.x, v.y};
    case Plane::XY:
    default:
        return {v.x, v.y, 0.0f};
    }
}

Vector3 DimensionConverter::NormalVector() {
    switch (PLANE) {
    case Plane::XZ:
        return {0.0f, 1.0f, 0.0f};
    case Plane::YZ:
        return {1.0f, 0.0f, 0.0f};
    case Plane::XY:
    default:
        return {0.0f, 0.0f, 1.0f};
    }
}

} // namespace Tallowmere::Core

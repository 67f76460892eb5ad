#include "framework/Player/States.h"

namespace Tallowmere::Player {

const char* StateName(States state) {
    switch (state) {
    case States::Idle:
        return "Idle";
    case States::Run:
        return "Run";
    case States::Jump:
        return "Jump";
    case States::Fly:
        return "Fly";
    case States::FlyToFall:
        return "FlyToFall";
    case States::Fall:
        return "Fall";
    case States::Death:
        return "Death";
    }
    return "Unknown";
}

} // namespace Tallowmere::Player

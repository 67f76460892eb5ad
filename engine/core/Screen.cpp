/*
 * Holds the process-wide screen size and density, replacing unusable values as they are set.
 */
#include "engine/core/Screen.h"

namespace Tallowmere::Engine {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
float g_dpi = 96.0f;
} // namespace

int Screen::Width() {
    return g_width;
}
int Screen::Height() {
    return g_height;
}
// Zero or negative sizes become 1, so both dimensions stay positive.
void Screen::SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}
float Screen::Dpi() {
    return g_dpi;
}
void Screen::SetDpi(float dpi) {
    g_dpi = dpi > 0.0f ? dpi : 96.0f;
}

} // namespace Tallowmere::Engine

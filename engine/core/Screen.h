#pragma once
// The size of the screen (window or offscreen target) in pixels. The app shell keeps it up to date;
// headless runs use the default portrait size unless a test sets another.

namespace Tallowmere::Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Pixels per inch (96 on desktops without a better answer).
    static float Dpi();
    static void SetDpi(float dpi);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

} // namespace Tallowmere::Engine

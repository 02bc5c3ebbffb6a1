#pragma once
// A window of a process as the X server of the test run shows it, read back with XGetImage, for
// tests that check what reaches the screen. Windows of other tests can cover it: such tests hold
// the ctest resource lock "screen" (READS_SCREEN). Linked through hewmark_screen_testsupport, which
// keeps Xlib's names out of the test's own code.
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Test
{
struct ScreenPicture
{
    int width = 0;
    int height = 0;
    // Red, green, blue per pixel, rows top to bottom.
    std::vector<std::array<std::uint8_t, 3>> pixels;

    bool Empty() const { return pixels.empty(); }
    const std::array<std::uint8_t, 3>& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Written as build/screenshots/<deliverable>/<name>.png for people to look at.
    void Save(const std::string& deliverable, const std::string& name) const;
};

// The first viewable top-level window of the process on $DISPLAY; empty when there is none.
ScreenPicture CaptureWindowOf(pid_t process);
} // namespace Test

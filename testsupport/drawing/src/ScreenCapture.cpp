/*
 * Captures one window of a process into an RGB picture over a probe connection, and saves pictures
 * as PNG files under the build folder. Windows come from ViewableWindowsOf, bottom of the stacking
 * order first, and the loop stops at the first one whose image the server returns.
 */
#include <testsupport/ScreenCapture.h>

#include "ProbeConnection.h"
#include "ProcessWindows.h"

#include <testsupport/TempInstallation.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>

namespace Test
{
// Writes name.png into screenshots/deliverable below BuildFolder, creating the folders on the way;
// three bytes a pixel, rows width * 3 bytes apart.
void ScreenPicture::Save(const std::string& deliverable, const std::string& name) const
{
    const auto folder = BuildFolder() / "screenshots" / deliverable;
    std::filesystem::create_directories(folder);
    stbi_write_png((folder / (name + ".png")).c_str(), width, height, 3, pixels.data(), width * 3);
}

ScreenPicture CaptureWindowOf(pid_t process)
{
    ScreenPicture picture;
    const ProbeConnection connection;
    Display* display = connection.Get();
    // No reachable server leaves the picture empty, with width and height zero.
    if (display == nullptr)
    {
        return picture;
    }
    for (const ::Window window : ViewableWindowsOf(display, process))
    {
        XWindowAttributes attributes{};
        // A window that vanished since the listing fails here; the probe drops its error, so the
        // next window is tried.
        if (!XGetWindowAttributes(display, window, &attributes))
        {
            continue;
        }
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image == nullptr)
        {
            continue;
        }
        picture.width = attributes.width;
        picture.height = attributes.height;
        picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
        for (int y = 0; y < picture.height; ++y)
        {
            for (int x = 0; x < picture.width; ++x)
            {
                const unsigned long pixel = XGetPixel(image, x, y);
                // The mask shifts take each colour from its byte: pixel 0xC86432 gives red 200,
                // green 100, blue 50.
                picture.pixels.push_back({static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
                                          static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
                                          static_cast<std::uint8_t>(pixel & image->blue_mask)});
            }
        }
        XDestroyImage(image);
        break;
    }
    return picture;
}
} // namespace Test

#include <testsupport/ScreenCapture.h>

#include <testsupport/TempInstallation.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>

namespace Test
{
void ScreenPicture::Save(const std::string& deliverable, const std::string& name) const
{
    const auto folder = BuildFolder() / "screenshots" / deliverable;
    std::filesystem::create_directories(folder);
    stbi_write_png((folder / (name + ".png")).c_str(), width, height, 3, pixels.data(), width * 3);
}

namespace
{
bool BelongsTo(Display* display, ::Window window, pid_t process)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
    {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool mine = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr)
    {
        mine = count == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == process;
        XFree(data);
    }
    return mine;
}
} // namespace

ScreenPicture CaptureWindowOf(pid_t process)
{
    ScreenPicture picture;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        return picture;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count && picture.Empty(); ++i)
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            !BelongsTo(display, children[i], process))
        {
            continue;
        }
        XImage* image = XGetImage(display, children[i], 0, 0, static_cast<unsigned>(attributes.width),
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
                picture.pixels.push_back({static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
                                          static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
                                          static_cast<std::uint8_t>(pixel & image->blue_mask)});
            }
        }
        XDestroyImage(image);
    }
    if (children != nullptr)
    {
        XFree(children);
    }
    XCloseDisplay(display);
    return picture;
}
} // namespace Test

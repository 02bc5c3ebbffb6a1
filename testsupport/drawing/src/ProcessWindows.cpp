/*
 * Finds the top-level windows a process shows by listing the root window's direct children and
 * keeping those that are viewable and whose _NET_WM_PID property equals the process id.
 */
#include "ProcessWindows.h"

#include <X11/Xatom.h>

namespace Test
{
namespace
{
bool BelongsTo(Display* display, ::Window window, pid_t process)
{
    // With only-if-exists set, None means no client has interned the name yet, so no window can
    // carry the property and the search can stop.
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
    // Asks for one 32-bit item of type CARDINAL; Xlib hands format-32 data back as longs, hence
    // the unsigned long read.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr)
    {
        mine = count == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == process;
        XFree(data);
    }
    return mine;
}
} // namespace

std::vector<::Window> ViewableWindowsOf(Display* display, pid_t process)
{
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    std::vector<::Window> windows;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
    {
        return windows;
    }
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes{};
        // A window that is unmapped, or whose attributes cannot be read, is skipped before its
        // property is asked for.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            BelongsTo(display, children[i], process))
        {
            windows.push_back(children[i]);
        }
    }
    if (children != nullptr)
    {
        XFree(children);
    }
    return windows;
}
} // namespace Test

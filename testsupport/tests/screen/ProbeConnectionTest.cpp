// gtest first: Xlib's macros (None among them) would break its headers.
#include <gtest/gtest.h>

#include "ProbeConnection.h"

namespace
{
int errorsElsewhere = 0;

int CountError(Display*, XErrorEvent*)
{
    ++errorsElsewhere;
    return 0;
}

// A window another test made and closed again on its connection, as the probe looks through the
// server's windows.
::Window GoneWindow(Display* other)
{
    const ::Window window = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(other, window);
    XSync(other, False);
    return window;
}

// Xlib's default handler ended the test process on this error, and left the program it watched
// running with the test's output open until ctest's timeout.
TEST(ProbeConnection, ARequestOnAWindowAlreadyGoneFailsQuietlyAndOtherConnectionsKeepTheirHandler)
{
    errorsElsewhere = 0;
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const XErrorHandler before = XSetErrorHandler(&CountError);
    const ::Window gone = GoneWindow(other);
    {
        const ::Test::ProbeConnection probe;
        ASSERT_NE(probe.Get(), nullptr);
        XWindowAttributes attributes{};
        EXPECT_EQ(XGetWindowAttributes(probe.Get(), gone, &attributes), 0);
        EXPECT_EQ(errorsElsewhere, 0);

        XMapWindow(other, gone);
        XSync(other, False);
        EXPECT_EQ(errorsElsewhere, 1);
    }
    EXPECT_EQ(XSetErrorHandler(before), &CountError);
    XCloseDisplay(other);
}
} // namespace

// gtest first: Xlib's macros (None among them) would break its headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProbeConnection.h"

#include <functional>
#include <stdexcept>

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

// Opens a probe while another connection, whose errors the process's own handler counts, has a
// window closed again, and does meanwhile with the probe open: a request of the probe's on that
// window fails quietly, one of the other connection reaches the process's handler, and that is the
// process's handler again once the probe has closed.
void ExpectOnlyTheProbesErrorsDropped(const std::function<void()>& meanwhile)
{
    errorsElsewhere = 0;
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const XErrorHandler before = XSetErrorHandler(&CountError);
    const ::Window gone = GoneWindow(other);
    {
        const ::Test::ProbeConnection probe;
        ASSERT_NE(probe.Get(), nullptr);
        meanwhile();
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

// Xlib's default handler ended the test process on this error, and left the program it watched
// running with the test's output open until ctest's timeout.
TEST(ProbeConnection, ARequestOnAWindowAlreadyGoneFailsQuietlyAndOtherConnectionsKeepTheirHandler)
{
    ExpectOnlyTheProbesErrorsDropped([] {});
}

// In a build without asserts the second probe took the first one's handler for the handler before
// it: an error on the first probe's connection went round between them until the stack overflowed,
// and the process's own handler was lost once both had closed.
TEST(ProbeConnection, ASecondProbeIsRefusedWhileOneIsOpenAndTheFirstKeepsWorking)
{
    ExpectOnlyTheProbesErrorsDropped([] {
        EXPECT_THAT([] { const ::Test::ProbeConnection second; },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("while another one is open")));
    });
}

// The probe dropped every error of its connection, so that a window fault the server refused
// passed for done, and the test waited for its effect until its timeout.
TEST(ProbeConnection, ADemandFailsWithTheServersErrorAndOnlyOnItsOwnRequests)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const ::Window gone = GoneWindow(other);
    const ::Window kept = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 8, 8, 0, 0, 0);
    XSync(other, False);
    {
        const ::Test::ProbeConnection probe;
        ASSERT_NE(probe.Get(), nullptr);
        const auto mapKept = [&](Display* display) { XMapWindow(display, kept); };

        // A request made before, its error still on its way, is not the demand's.
        XMapWindow(probe.Get(), gone);
        EXPECT_NO_THROW(probe.Demand("map the kept window", mapKept));
        EXPECT_THAT([&] { probe.Demand("map the gone window", [&](Display* display) { XMapWindow(display, gone); }); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith("The X server refused to map the gone window: BadWindow")));
        EXPECT_NO_THROW(probe.Demand("map the kept window", mapKept));
    }
    XDestroyWindow(other, kept);
    XCloseDisplay(other);
}
} // namespace

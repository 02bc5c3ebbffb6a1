/*
 * Checks that ManufactureInputCollector throws while SDL is not initialised, that such a failed
 * call still counts as an instance, and that a second collector is refused while one is
 * registered.
 */
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

namespace
{
void MakeAndDrop()
{
    // Whatever gets made is deleted at once; only the thrown error matters.
    delete Window::ManufactureInputCollector();
}

TEST(InputCollectorFactory, NeedsTheWindowFactoryAndCountsEveryCall)
{
    ::Test::ExpectApplicationError(MakeAndDrop, "SDL not initialized!");
    // With SDL now started by the window factory, the earlier failed call still counts, so this
    // one is refused as well.
    auto windows = ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    ::Test::ExpectApplicationError(MakeAndDrop, "Multiple instances of SInputCollector");
}

TEST(InputCollectorFactory, RefusesASecondInstance)
{
    auto windows = ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    auto collector = ::Test::Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
    ::Test::ExpectApplicationError(MakeAndDrop, "Multiple instances of SInputCollector");
}
} // namespace

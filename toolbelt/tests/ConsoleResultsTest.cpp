/*
 * Pins down the exact standard-output text of the console result printers: the one-line success,
 * failure and info messages, and PrintResult. PrintResult compares its expected and actual strings
 * case-sensitively and adds a detail line only on failure; in its four-argument form that line is
 * tab-indented and leads with the initial value. Each case runs under a stdout capture, and the
 * whole capture, line feeds included, must match.
 */
#include <toolbelt/ConsoleResults.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
std::string Printed(const std::function<void()>& print)
{
    // GetCapturedStdout both returns the text and ends the capture, so each call holds only what
    // its print wrote.
    testing::internal::CaptureStdout();
    print();
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(ConsoleResults, LinesHaveTheirExactText)
{
    struct Case
    {
        const char* what;
        std::function<void()> print;
        std::string text;
    };
    const Case cases[] = {
        {"success", [] { Vyko::Success("it works"); }, "SUCCESS: Expectation: \"it works\" passed.\n"},
        {"failed", [] { Vyko::Failed("it works"); }, "ERROR: Expectation: \"it works\" failed.\n"},
        {"info", [] { Vyko::Info("loading"); }, "INFO: loading\n"},
        {"equal", [] { Vyko::PrintResult("7", "7", "seven"); }, "SUCCESS: Expectation: \"seven\" passed.\n"},
        {"different", [] { Vyko::PrintResult("7", "8", "seven"); },
         "ERROR: Expectation: \"seven\" failed.\nExpected: 7 got: 8\n"},
        {"case matters", [] { Vyko::PrintResult("a", "A", "letter"); },
         "ERROR: Expectation: \"letter\" failed.\nExpected: a got: A\n"},
        {"equal with initial", [] { Vyko::PrintResult("1", "2", "2", "doubled"); },
         "SUCCESS: Expectation: \"doubled\" passed.\n"},
        {"different with initial", [] { Vyko::PrintResult("1", "2", "3", "doubled"); },
         "ERROR: Expectation: \"doubled\" failed.\n\tInitial value: 1. Expected: 2 got: 3\n"},
    };
    for (const auto& c : cases)
    {
        // c.what names the failing case in the failure message.
        EXPECT_EQ(Printed(c.print), c.text) << c.what;
    }
}

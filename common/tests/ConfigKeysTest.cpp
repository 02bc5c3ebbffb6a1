/*
 * Checks how configuration keys carry their default as text and how ReadKey turns stored text into
 * a typed value. Each KeyWithDefault holds a key path and its default already written in the
 * braced text form. ReadKey looks the path up in a config file, inserts the default text when the
 * path is missing, then parses it. Unparsable coordinate or colour text throws an application
 * error naming the key and stays stored, while an unparsable integer falls back to its default.
 * The last test reaches the config through the registered service instead of an explicit file.
 */
#include <common/WindowKeys.h>

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/Printers.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

namespace
{
using Common::Config::KeyWithDefault;
using Common::Config::ReadKey;
using Pair = Vyko::two_dimensional_coordinate<unsigned short>;
using SignedPair = Vyko::two_dimensional_coordinate<short>;
using Triple = Vyko::three_dimensional_coordinate<float>;
using WholeTriple = Vyko::three_dimensional_coordinate<unsigned short>;

TEST(KeyWithDefault, StoresTheDefaultAsItsText)
{
    // Coordinate defaults compare against their braced text, while the integer poll rate compares
    // as a number.
    EXPECT_EQ(Common::Config::WindowResolution.defaultValue, "{1000,1000}");
    EXPECT_EQ(Common::Config::MouseLookSensitivity.defaultValue, "{2500,2500}");
    EXPECT_EQ(Common::Config::WindowPollRate.defaultValue, 60);
    const KeyWithDefault<Triple> position{"Studio/Sun/DefaultPosition", {-0.3f, 1.5f, -1.0f}};
    // -0.3f is not exact in binary, so it is written with nine significant digits, -0.300000012,
    // to read back as the same float; 1.5 and -1 need no more digits.
    EXPECT_EQ(position.defaultValue, "{-0.300000012,1.5,-1}");
    const KeyWithDefault<Common::Rgb> color{"Ui/BaseColor", {60, 120, 180}};
    EXPECT_EQ(color.defaultValue, "{60,120,180}");
    // Signed defaults keep their minus sign in the text.
    const KeyWithDefault<SignedPair> offset{"Test/Offset", {-5, 20}};
    EXPECT_EQ(offset.defaultValue, "{-5,20}");
    const KeyWithDefault<WholeTriple> size{"Test/Size", {8, 8, 8}};
    EXPECT_EQ(size.defaultValue, "{8,8,8}");
}

TEST(ReadKey, ReadsTheWholeNumberFormsAndRefusesWhatDoesNotFit)
{
    // The {0,0} default differs from the stored {-5,20}, so the result shows which of the two was
    // read.
    const KeyWithDefault<SignedPair> offset{"Test/Offset", {0, 0}};
    const KeyWithDefault<WholeTriple> size{"Test/Size", {8, 8, 8}};
    ::Test::FakeConfigFile stored({{"Test/Offset", "{-5,20}"}, {"Test/Size", "{8,8,8}"}});
    EXPECT_EQ(ReadKey(stored, offset), (SignedPair{-5, 20}));
    EXPECT_EQ(ReadKey(stored, size), (WholeTriple{8, 8, 8}));

    ::Test::FakeConfigFile wrong({{"Test/Offset", "{70000,1}"}, {"Test/Size", "{1,2}"}});
    ::Test::ExpectApplicationError([&] { ReadKey(wrong, offset); }, "Failed to read configuration key: Test/Offset.");
    ::Test::ExpectApplicationError([&] { ReadKey(wrong, size); }, "Failed to read configuration key: Test/Size.");
}

TEST(ReadKey, InsertsTheDefaultTextOfAMissingKeyAndReadsIt)
{
    ::Test::FakeConfigFile config;
    // The empty file has no Window/Resolution, so ReadKey writes "{1000,1000}" into it and parses
    // that text.
    EXPECT_EQ(ReadKey(config, Common::Config::WindowResolution), (Pair{1000, 1000}));
    EXPECT_EQ(ReadKey(config, Common::Config::WindowFullScreen), 0);
    // The inserted default text remains in the file after the read.
    EXPECT_EQ(config.Values().at("Window/Resolution"), "{1000,1000}");
    EXPECT_EQ(config.Values().at("Window/FullScreen"), "0");
}

TEST(ReadKey, ReadsTheStoredValueOverTheDefault)
{
    ::Test::FakeConfigFile config({{"Mouse/LookSensitivity", "{ 10 , -1 }"}, {"Window/Input/PollRate", "+120"}});
    // Blanks round the items are trimmed, and -1 wraps modulo 65536 to 65535 for the unsigned
    // pair; "+120" reads as 120.
    EXPECT_EQ(ReadKey(config, Common::Config::MouseLookSensitivity), (Pair{10, 65535}));
    EXPECT_EQ(ReadKey(config, Common::Config::WindowPollRate), 120);
}

TEST(ReadKey, AnUnreadableValueIsFatalAndStaysStored)
{
    ::Test::FakeConfigFile config(
        {{"Mouse/LookSensitivity", "{2500}"}, {"Ui/BaseColor", "{1,2,300}"}, {"Studio/Sun/DefaultPosition", "{0,nan,1}"}});
    ::Test::ExpectApplicationError([&] { ReadKey(config, Common::Config::MouseLookSensitivity); },
                                   "Failed to read configuration key: Mouse/LookSensitivity.");
    // The failed read leaves the bad text in place instead of replacing it with the default.
    EXPECT_EQ(config.Values().at("Mouse/LookSensitivity"), "{2500}");

    // 300 does not fit a byte, so the colour text is refused rather than cut down.
    const KeyWithDefault<Common::Rgb> color{"Ui/BaseColor", {60, 120, 180}};
    ::Test::ExpectApplicationError([&] { ReadKey(config, color); }, "Failed to read configuration key: Ui/BaseColor.");

    // nan is refused because a float triple needs three finite numbers.
    const KeyWithDefault<Triple> position{"Studio/Sun/DefaultPosition", {-0.3f, 1.5f, -1.0f}};
    ::Test::ExpectApplicationError([&] { ReadKey(config, position); },
                                   "Failed to read configuration key: Studio/Sun/DefaultPosition.");
}

TEST(ReadKey, AnUnreadableIntegerGivesTheDefault)
{
    ::Test::FakeConfigFile config(Common::Config::ValueMap{{"Window/FullScreen", "yes"}});
    // "yes" is no integer, so the default 0 comes back without an error.
    EXPECT_EQ(ReadKey(config, Common::Config::WindowFullScreen), 0);
}

TEST(ReadKey, FindsTheRegisteredConfiguration)
{
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config(
        Common::Config::ValueMap{{"Window/Resolution", "{640,480}"}});
    // Without a file argument, ReadKey uses the config registered for SConfigFile, here the fake
    // holding {640,480}.
    EXPECT_EQ(ReadKey(Common::Config::WindowResolution), (Pair{640, 480}));
}
} // namespace

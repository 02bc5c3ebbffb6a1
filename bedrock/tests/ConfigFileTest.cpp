/*
 * Tests the configuration file. It covers parsing key = value lines and the syntax errors logged
 * for other lines, merging config.txt with user overrides, writing back at Save and at
 * destruction, reading integers, and writes that fail or go through links. Each test runs in a
 * temporary installation with a fake message log registered and makes the one allowed
 * configuration through Make. The file checks rely on Destroy writing everything to config.txt.
 */
#include <bedrock/ConfigFile.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <boost/optional/optional_io.hpp>
#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
using Common::Config::ValueMap;

class ConfigFileTest : public ::testing::Test
{
protected:
    ConfigFileTest() { m_installation.Enter(); }

    // The factory refuses a second call, so each test makes its one configuration here.
    Common::Config::SConfigFile& Make()
    {
        m_config.reset(Common::ManufactureConfigFile());
        return *m_config;
    }
    void Destroy() { m_config.reset(); }

    std::string SyntaxError(const std::string& file, int line, const std::string& content) const
    {
        return "Syntax error reading configuration file: " + file + " at line: " + std::to_string(line) +
               " content: " + content + ".";
    }

    ::Test::TempInstallation m_installation;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    // Declared last, so it is destroyed first, while the installation and the fake log it writes
    // and logs to still exist.
    std::unique_ptr<Common::Config::SConfigFile> m_config;
};

struct LineCase
{
    std::string line;
    // Empty when the line is a syntax error.
    ValueMap stored;
};

TEST_F(ConfigFileTest, ParsesOneLineAsKeyBlanksEqualsBlanksValue)
{
    // Keys may hold letters, digits, underscores, backslashes and slashes. Only the first =
    // splits, blanks around it are dropped, a value's trailing blanks are kept, and trailing
    // carriage returns and anything from a NUL on are cut. Blanks, dots, dashes or non-ASCII bytes
    // in a key, a leading #, a blank-only line and a missing = are errors.
    const LineCase cases[] = {
        {"Window/Resolution = {1000,1000}", {{"Window/Resolution", "{1000,1000}"}}},
        {"Window/Resolution={1000,1000}", {{"Window/Resolution", "{1000,1000}"}}},
        {"Window/Resolution\t=\t {1000,1000}", {{"Window/Resolution", "{1000,1000}"}}},
        {"Key = value  ", {{"Key", "value  "}}},
        {"Key =   value", {{"Key", "value"}}},
        {"Key =", {{"Key", ""}}},
        {"Key = ", {{"Key", ""}}},
        {"= x", {{"", "x"}}},
        {"a_B\\c/9 = v", {{"a_B\\c/9", "v"}}},
        {"Key = a = b # c", {{"Key", "a = b # c"}}},
        {"Key = a\r\r", {{"Key", "a"}}},
        {std::string("Key = a\0b", 9), {{"Key", "a"}}},
        {"My Key = 1", {}},
        {"My.Key = 1", {}},
        {"My-Key = 1", {}},
        {"# Key = 1", {}},
        {"   ", {}},
        {"Key value", {}},
        {"K\xc3\xa9y = 1", {}},
    };
    auto& config = Make();
    for (const auto& entry : cases)
    {
        // Counting errors first lets each case check exactly the one error it should add, or none.
        const auto before = m_log->Errors().size();
        EXPECT_EQ(config.Parse(entry.line, "test.txt"), entry.stored) << entry.line;
        const auto errors = m_log->Errors();
        if (entry.stored.empty())
        {
            ASSERT_EQ(errors.size(), before + 1) << entry.line;
            EXPECT_EQ(errors.back(), SyntaxError("test.txt", 1, entry.line)) << entry.line;
        }
        else
        {
            EXPECT_EQ(errors.size(), before) << entry.line;
        }
    }
}

TEST_F(ConfigFileTest, LineEndingsReadAlikeAndLineNumbersCountEveryLine)
{
    auto& config = Make();
    const ValueMap expected{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    for (const std::string content : {"a = 1\n\n#x\nb = 2\nc = 3\n", "a = 1\r\n\r\n#x\r\nb = 2\r\nc = 3",
                                      "a = 1\n\r\n#x\r\r\nb = 2\nc = 3\r\n"})
    {
        EXPECT_EQ(config.Parse(content, "lines.txt"), expected);
        EXPECT_EQ(m_log->Errors().back(), SyntaxError("lines.txt", 3, "#x"));
    }
    EXPECT_EQ(m_log->Errors().size(), 3u);
}

TEST_F(ConfigFileTest, ALaterLineOfTheSameKeyWins)
{
    auto& config = Make();
    EXPECT_EQ(config.Parse("k = 1\nk = 2\n", "f"), (ValueMap{{"k", "2"}}));
    // Parse returns only what its text holds; the earlier k is not kept.
    EXPECT_TRUE(config.Parse("", "f").empty());
}

TEST_F(ConfigFileTest, UserOverridesWinAndEverythingIsWrittenToConfigOnly)
{
    m_installation.WriteFile("content/config/config.txt", "Key = 1\r\nOther = x\r\n");
    const std::string user = "Key=2\nUserOnly = y  \n";
    m_installation.WriteFile("content/config/user.txt", user);

    auto& config = Make();
    EXPECT_EQ(config.GetOrAdd("Key", "0"), "2");
    EXPECT_EQ(config.GetOrAdd("New", "5"), "5");
    // A key already present keeps its value, and the new default is ignored.
    EXPECT_EQ(config.GetOrAdd("New", "6"), "5");
    Destroy();

    // The rewrite uses \n, blanks around = are normalised, keys are sorted, and user values are
    // merged in.
    EXPECT_EQ(m_installation.ReadFile("content/config/config.txt"),
              "Key = 2\nNew = 5\nOther = x\nUserOnly = y  \n");
    // user.txt is read but never rewritten.
    EXPECT_EQ(m_installation.ReadFile("content/config/user.txt"), user);
    EXPECT_TRUE(m_log->Errors().empty());
}

TEST_F(ConfigFileTest, WithoutFilesStartsEmptyAndWritesTheDefaultsAtShutDown)
{
    auto& config = Make();
    EXPECT_FALSE(config.Find("Window/FullScreen"));
    EXPECT_EQ(config.GetOrAddInt("Window/FullScreen", 0), 0);
    EXPECT_EQ(config.GetOrAddInt("Negative", -5), -5);
    config.Save();
    EXPECT_EQ(m_installation.ReadFile("content/config/config.txt"), "Negative = -5\nWindow/FullScreen = 0\n");
    config.Set("Window/FullScreen", "1");
    // Destruction writes again and picks up the Set made after Save.
    Destroy();
    EXPECT_EQ(m_installation.ReadFile("content/config/config.txt"), "Negative = -5\nWindow/FullScreen = 1\n");
}

TEST_F(ConfigFileTest, WritesKeysInByteOrder)
{
    auto& config = Make();
    const ValueMap values{{"a", "4"}, {"A_b", "3"}, {"A/b", "2"}, {"", "1"}, {"A", "0"}};
    // In byte order the empty key comes first, '/' (0x2F) comes before '_' (0x5F), and upper case
    // comes before lower, so A < A/b < A_b < a.
    EXPECT_EQ(config.ToText(values), " = 1\nA = 0\nA/b = 2\nA_b = 3\na = 4\n");
    // What was written reads back as the same map.
    EXPECT_EQ(config.Parse(config.ToText(values), "round"), values);
}

struct IntegerCase
{
    const char* text;
    std::int32_t value;
};

TEST_F(ConfigFileTest, GetOrAddIntConvertsWholeDecimalTextsInRangeElseGivesTheDefault)
{
    // A leading + and leading zeros are accepted. Text outside the int32 range, with blanks,
    // empty, non-digit or with a point gives the default 42.
    const IntegerCase cases[] = {
        {"+7", 7}, {"-2147483648", -2147483648}, {"2147483647", 2147483647}, {"007", 7},
        {"2147483648", 42}, {"-2147483649", 42}, {"7 ", 42}, {" 7", 42}, {"", 42}, {"seven", 42}, {"7.0", 42},
    };
    auto& config = Make();
    for (const auto& entry : cases)
    {
        config.Set("Number", entry.text);
        EXPECT_EQ(config.GetOrAddInt("Number", 42), entry.value) << entry.text;
        // A rejected text stays stored as it was; the default only fills a missing key.
        EXPECT_EQ(config.Find("Number"), std::string(entry.text));
    }
    config.SetInt("Number", -12);
    EXPECT_EQ(config.Find("Number"), std::string("-12"));
}

TEST_F(ConfigFileTest, LoadMakesTheFileTheWriteBackPathAlsoWhenMissing)
{
    auto& config = Make();
    // A missing file still loads as a success, with nothing in it.
    EXPECT_TRUE(config.Load("content/config/missing.txt"));
    EXPECT_TRUE(config.ReadFile("content/config/missing.txt").empty());
    config.Set("k", "v");
    // Save now targets the file Load was given, not config.txt.
    config.Save();
    EXPECT_EQ(m_installation.ReadFile("content/config/missing.txt"), "k = v\n");
    EXPECT_TRUE(m_log->Errors().empty());
}

TEST_F(ConfigFileTest, ReadFileReportsSyntaxErrorsWithThePath)
{
    m_installation.WriteFile("content/list.txt", "good = 1\nbad line\n");
    auto& config = Make();
    EXPECT_EQ(config.ReadFile(Vyko::SharedPath::NewWrapped("content/list.txt")), (ValueMap{{"good", "1"}}));
    // The path is logged as given, and the bad line by its number in the file.
    EXPECT_EQ(m_log->Errors(), std::vector<std::string>{SyntaxError("content/list.txt", 2, "bad line")});
}

TEST_F(ConfigFileTest, AFailedWriteIsLoggedWithItsReasonAndLeavesNothingBehind)
{
    auto& config = Make();
    std::filesystem::create_directory(m_installation / "content/config/folder.txt");
    config.WriteFile({{"k", "v"}}, "content/config/folder.txt");
    config.WriteFile({{"k", "v"}}, Vyko::SharedPath::NewWrapped("content/nowhere/file.txt"));
    const auto errors = m_log->Errors();
    // Each failure logs two messages: one naming the file, then one carrying the system's reason.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "File 'content/config/folder.txt' write error.");
    EXPECT_THAT(errors[1], testing::HasSubstr("Is a directory"));
    EXPECT_EQ(errors[2], "File 'content/nowhere/file.txt' write error.");
    EXPECT_THAT(errors[3], testing::HasSubstr("No such file or directory"));
    EXPECT_TRUE(std::filesystem::is_directory(m_installation / "content/config/folder.txt"));
    EXPECT_FALSE(m_installation.Exists("content/nowhere"));
    // Only the folder is left: no temporary file from the failed replacement.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_installation / "content/config"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ConfigFileTest, ReplacingAFileKeepsNoTemporaryBeside)
{
    m_installation.WriteFile("content/config/config.txt", "old = 1\n");
    // Save with unchanged content still replaces the file, and afterwards the folder holds only
    // config.txt.
    Make().Save();
    Destroy();
    EXPECT_EQ(m_installation.ReadFile("content/config/config.txt"), "old = 1\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_installation / "content/config"),
                            std::filesystem::directory_iterator()),
              1);
}

// A user who keeps config.txt private, or elsewhere behind a link, finds it so after a run.
TEST_F(ConfigFileTest, ShutDownKeepsAPrivateConfigPrivateAndALinkALink)
{
    namespace fs = std::filesystem;
    m_installation.WriteFile("settings/config.txt", "old = 1\n");
    fs::permissions(m_installation / "settings/config.txt", fs::perms::owner_read | fs::perms::owner_write);
    // The link's target is relative to content/config, so it names settings/config.txt inside the
    // installation.
    fs::create_symlink("../../settings/config.txt", m_installation / "content/config/config.txt");

    Make().Set("new", "2");
    Destroy();

    EXPECT_TRUE(fs::is_symlink(m_installation / "content/config/config.txt"));
    // Writing goes through the link to its target, and the target keeps its owner-only
    // permissions.
    EXPECT_EQ(m_installation.ReadFile("settings/config.txt"), "new = 2\nold = 1\n");
    EXPECT_EQ(fs::status(m_installation / "settings/config.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(m_log->Errors().empty());
}

TEST_F(ConfigFileTest, TheFactoryRefusesASecondCall)
{
    Make();
    ::Test::ExpectApplicationError([] { const std::unique_ptr<Common::Config::SConfigFile> made(Common::ManufactureConfigFile()); },
                                   "Multiple instances of SCOnfigFile");
}
} // namespace

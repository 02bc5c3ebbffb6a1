/*
 * Tests the two whole-file readers and SanitizeFileName. One reader returns bytes and the other a
 * string, and they must agree byte for byte. Both give empty results for empty, missing, looping
 * or over-long paths, and both raise a filesystem error naming the path for folders, pipes and
 * files they cannot open. SanitizeFileName is checked against a table of names.
 */
#include <toolbelt/FileHelpers.h>

#include <testsupport/TempInstallation.h>
#include <testsupport/Unprivileged.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Both readers share one contract; every case checks the two of them.
std::vector<std::string> ReadBothWays(const Vyko::SharedPath& path)
{
    // The byte result is turned into a string so the results of both readers compare the same way.
    const auto bytes = Vyko::ReadWholeFile(path);
    return {Vyko::ReadWholeFileToString(path), std::string(bytes.begin(), bytes.end())};
}

Vyko::SharedPath PathOf(const std::filesystem::path& path)
{
    return Vyko::SharedPath::NewWrapped(std::filesystem::path(path));
}

// Both readers raise a filesystem error that names the path.
bool BothRaiseNaming(const Vyko::SharedPath& path)
{
    // The unary plus turns each captureless lambda into a plain function pointer, so the braced
    // list has a single element type to loop over.
    for (const auto& read : {+[](const Vyko::SharedPath& p) { Vyko::ReadWholeFile(p); },
                             +[](const Vyko::SharedPath& p) { Vyko::ReadWholeFileToString(p); }})
    {
        try
        {
            read(path);
            // A reader that returns instead of raising fails the check.
            return false;
        }
        catch (const std::filesystem::filesystem_error& error)
        {
            // The error must carry the path both as path1 and inside its message.
            if (error.path1() != path.Path() || std::string(error.what()).find(path.String()) == std::string::npos)
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

TEST(ReadWholeFile, ReturnsEveryByteIncludingZerosAndLineEnds)
{
    ::Test::TempInstallation tree(::Test::TempInstallation::Layout::Empty);
    // The explicit length of 21 keeps the embedded zero byte and everything after it; the literal
    // alone would end the string at the zero.
    const std::string content("first\r\nsecond\0third\n\xff", 21);
    tree.WriteFile("data.bin", content);

    for (const auto& read : ReadBothWays(PathOf(tree / "data.bin")))
    {
        EXPECT_EQ(read, content);
    }
}

TEST(ReadWholeFile, EmptyMissingAndUnreachableFilesGiveEmptyResults)
{
    ::Test::TempInstallation tree(::Test::TempInstallation::Layout::Empty);
    tree.WriteFile("empty.txt", "");
    // The link points at its own name, so following it never reaches a file.
    std::filesystem::create_symlink("loop", tree / "loop");

    // The 300-character name is too long for the file system to look up; like the others, it must
    // give empty results instead of raising.
    for (const std::string& name : {std::string("empty.txt"), std::string("missing.txt"), std::string("loop"),
                                    std::string(300, 'a')})
    {
        for (const auto& read : ReadBothWays(PathOf(tree / name)))
        {
            EXPECT_TRUE(read.empty()) << name;
        }
    }
}

TEST(ReadWholeFile, DirectoryOrPipeRaisesErrorNamingThePath)
{
    ::Test::TempInstallation tree(::Test::TempInstallation::Layout::Empty);
    std::filesystem::create_directory(tree / "folder");
    // A pipe would block a plain read forever.
    ASSERT_EQ(mkfifo((tree / "pipe").c_str(), 0600), 0);

    for (const char* name : {"folder", "pipe"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(BothRaiseNaming(PathOf(tree / name)));
    }
}

TEST(ReadWholeFile, UnopenableFileRaisesErrorNamingThePath)
{
    ::Test::TempInstallation tree(::Test::TempInstallation::Layout::Empty);
    tree.WriteFile("locked.txt", "secret");
    // Removing every permission makes the open fail for an unprivileged user, hence the wrapper
    // below.
    std::filesystem::permissions(tree / "locked.txt", std::filesystem::perms::none);

    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] { return BothRaiseNaming(PathOf(tree / "locked.txt")); }));
}

TEST(SanitizeFileName, MakesAnyTextAUsableName)
{
    struct Case
    {
        std::string name, sanitized;
    };
    // Worked first case: the surrounding spaces go, then the leading dots, then ':' and '?' become
    // '_', giving "my_model_". Device names such as con, lpt1 and COM9 get a trailing '_' whatever
    // their case, but not when they have an extension or are COM10. A name with nothing left
    // becomes "filename".
    const Case cases[] = {
        {"  ..my:model?  ", "my_model_"},
        {"lpt1", "lpt1_"},
        {"con", "con_"},
        {"\t COM9\r\n", "COM9_"},
        {"CON.txt", "CON.txt"},
        {"COM10", "COM10"},
        {"...", "filename"},
        {"", "filename"},
        {" \t\n\v\f\r", "filename"},
        {"a~b!c", "a_b_c"},
        {"/\\*?<>:\"!~", "__________"},
        {"house.lum_brk", "house.lum_brk"},
        {"..hidden name", "hidden name"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Vyko::SanitizeFileName(c.name), c.sanitized) << '"' << c.name << '"';
    }
}

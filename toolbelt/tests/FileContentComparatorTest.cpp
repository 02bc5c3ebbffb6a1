/*
 * Exercises the comparator that checks two text files line by line and leaves a report on each
 * side. Compare returns whether the files match and sets the result strings of both comparators,
 * naming the first differing line with that side's text or saying that a file is missing or cannot
 * be opened. A fixture builds each comparator over a file in an empty temporary tree. The cases
 * cover line endings, missing and unreadable files, folders, self comparison through a symlink,
 * and how reports survive later successes, copies and moves.
 */
#include <toolbelt/FileContentComparator.h>

#include <testsupport/TempInstallation.h>
#include <testsupport/Unprivileged.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// Report of a comparator that has recorded no failure; an equal comparison leaves it in place.
constexpr const char* Untouched = "files are equal";

class FileContentComparatorFiles : public ::testing::Test
{
protected:
    Vyko::FileContentComparator Comparator(const std::string& name, const char* content = nullptr)
    {
        // Without content nothing is written, so the path can name a missing file or something the
        // test made itself, such as a folder.
        if (content != nullptr)
        {
            m_tree.WriteFile(name, content);
        }
        // A case that reuses a name overwrites the file first, so the new comparator sees the
        // current case's content.
        return Vyko::FileContentComparator(Vyko::SharedPath::NewWrapped(m_tree / name));
    }

    ::Test::TempInstallation m_tree{::Test::TempInstallation::Layout::Empty};
};
} // namespace

TEST_F(FileContentComparatorFiles, ComparesLinesAndReportsTheFirstDifferenceInBoth)
{
    struct Case
    {
        const char* what;
        const char* a;
        const char* b;
        bool equal;
        std::string reportA, reportB;
    };
    // A report reads "Difference in line: N." followed by that side's line in quotes, with N
    // counted from 1; a side that has run out of lines shows an empty quote. A missing line feed
    // at the very end is not a difference, but a carriage return stays part of its line, so "x\r"
    // differs from "x".
    const Case cases[] = {
        {"same lines", "x\ny\n", "x\ny\n", true, Untouched, Untouched},
        {"both empty", "", "", true, Untouched, Untouched},
        {"missing final line feed in b", "x", "x\n", true, Untouched, Untouched},
        {"missing final line feed in a", "x\n", "x", true, Untouched, Untouched},
        {"b lacks a line", "x\ny\n", "x\n", false, "Difference in line: 2.\"y\"", "Difference in line: 2.\"\""},
        {"b truncated without line feed", "x\ny\n", "x", false, "Difference in line: 2.\"y\"",
         "Difference in line: 2.\"\""},
        {"a truncated without line feed", "x", "x\ny\n", false, "Difference in line: 2.\"\"",
         "Difference in line: 2.\"y\""},
        {"line 3 differs", "one\ntwo\nthree\nfour\n", "one\ntwo\nTHREE\nfour\n", false,
         "Difference in line: 3.\"three\"", "Difference in line: 3.\"THREE\""},
        {"a line that differs only in length", "ab\n", "abc\n", false, "Difference in line: 1.\"ab\"",
         "Difference in line: 1.\"abc\""},
        {"trailing carriage return counts", "x\r\n", "x\n", false, "Difference in line: 1.\"x\r\"",
         "Difference in line: 1.\"x\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto a = Comparator("a.txt", c.a);
        const auto b = Comparator("b.txt", c.b);

        // Compare is called on const comparators, yet it sets the report of both the caller and
        // the argument.
        EXPECT_EQ(a.Compare(b), c.equal);
        EXPECT_EQ(a.GetResultString(), c.reportA);
        EXPECT_EQ(b.GetResultString(), c.reportB);
    }
}

TEST_F(FileContentComparatorFiles, MissingFilesAreReportedOnTheirOwnSide)
{
    const auto present = Comparator("present.txt", "x\n");
    const auto missing = Comparator("missing.txt");
    const auto alsoMissing = Comparator("also_missing.txt");

    // Each side is told about its own role: the existing file that the other is missing, the
    // missing one that it is missing.
    EXPECT_FALSE(present.Compare(missing));
    EXPECT_EQ(present.GetResultString(), "Compared to is missing");
    EXPECT_EQ(missing.GetResultString(), "File is missing");

    const auto otherPresent = Comparator("other.txt", "x\n");
    EXPECT_FALSE(alsoMissing.Compare(otherPresent));
    EXPECT_EQ(alsoMissing.GetResultString(), "File is missing");
    EXPECT_EQ(otherPresent.GetResultString(), "Compared to is missing");

    // Two missing files count as equal.
    EXPECT_TRUE(missing.Compare(alsoMissing));
}

TEST_F(FileContentComparatorFiles, AFileComparedWithItselfIsEqualWithoutReading)
{
    const auto a = Comparator("a.txt", "x\n");
    const auto viaLink = Vyko::FileContentComparator(Vyko::SharedPath::NewWrapped(m_tree / "link.txt"));
    // The link is made after its comparator was built, so the path is only looked at when Compare
    // runs.
    std::filesystem::create_symlink(m_tree / "a.txt", m_tree / "link.txt");

    // A comparator compared with itself, or with a link to the same file, is equal, and neither
    // report changes.
    EXPECT_TRUE(a.Compare(a));
    EXPECT_TRUE(a.Compare(viaLink));
    EXPECT_EQ(a.GetResultString(), Untouched);
    EXPECT_EQ(viaLink.GetResultString(), Untouched);
}

TEST_F(FileContentComparatorFiles, AFolderCannotBeOpenedAsText)
{
    std::filesystem::create_directory(m_tree / "folder");
    const auto file = Comparator("file.txt", "x\n");
    // No content is given, so the folder made above stays as the path.
    const auto folder = Comparator("folder");

    // Whichever side calls Compare, the folder's report says it could not be opened and the file's
    // report blames the other.
    EXPECT_FALSE(folder.Compare(file));
    EXPECT_EQ(folder.GetResultString(), "File could not be opened");
    EXPECT_EQ(file.GetResultString(), "Other could not be opened");

    EXPECT_FALSE(file.Compare(folder));
    EXPECT_EQ(file.GetResultString(), "Other could not be opened");
    EXPECT_EQ(folder.GetResultString(), "File could not be opened");
}

TEST_F(FileContentComparatorFiles, AnUnreadableFileIsReported)
{
    const auto file = Comparator("file.txt", "x\n");
    const auto locked = Comparator("locked.txt", "x\n");
    // With every permission removed, only an unprivileged user is refused, so all the checks run
    // inside AsUnprivilegedUser and are folded into one returned bool.
    std::filesystem::permissions(m_tree / "locked.txt", std::filesystem::perms::none);

    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
        return !file.Compare(locked) && locked.GetResultString() == "File could not be opened" &&
               file.GetResultString() == "Other could not be opened";
    }));
}

TEST_F(FileContentComparatorFiles, ASuccessKeepsTheReportOfTheLastFailure)
{
    const auto a = Comparator("a.txt", "x\n");
    const auto b = Comparator("b.txt", "y\n");
    const auto c = Comparator("c.txt", "x\n");
    ASSERT_FALSE(a.Compare(b));

    // The success against c does not replace a's report from the failed comparison with b.
    EXPECT_TRUE(a.Compare(c));
    EXPECT_EQ(a.GetResultString(), "Difference in line: 1.\"x\"");
}

TEST_F(FileContentComparatorFiles, CopiesShareThePathAndMovesTakeTheReport)
{
    auto a = Comparator("a.txt", "x\n");
    const auto b = Comparator("b.txt", "y\n");
    ASSERT_FALSE(a.Compare(b));

    // A copy carries the same report and the same path.
    const Vyko::FileContentComparator copy(a);
    EXPECT_EQ(copy.GetResultString(), a.GetResultString());
    EXPECT_EQ(copy.Path().Path(), a.Path().Path());

    // Moving takes the report and leaves the source's report empty, while the source still names
    // the same path.
    Vyko::FileContentComparator moved(std::move(a));
    EXPECT_EQ(moved.GetResultString(), "Difference in line: 1.\"x\"");
    EXPECT_EQ(a.GetResultString(), "");
    EXPECT_EQ(a.Path().Path(), moved.Path().Path());

    Vyko::FileContentComparator assigned(b);
    // Move assignment likewise takes the report and empties the source's.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetResultString(), "Difference in line: 1.\"x\"");
    EXPECT_EQ(moved.GetResultString(), "");

    // SetPath swaps the path and keeps the report.
    assigned.SetPath(b.Path());
    EXPECT_EQ(assigned.Path().Path(), b.Path().Path());
    EXPECT_EQ(assigned.GetResultString(), "Difference in line: 1.\"x\"");
}

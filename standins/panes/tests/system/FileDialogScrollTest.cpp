// The file dialog's list in folders of many files, scrolled as a user does: wheel notches over
// the list and clicks on the scroll bar's arrows step through every row, whatever the folder's
// length; a drag of the handle may jump.
#include "DialogWidgets.h"
#include "PanesStage.h"

#include <testsupport/SdlEvents.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr std::size_t ShownRows = 8;

class FileDialogScroll : public PanesStage
{
protected:
    // Files m000000.lum_brk and on; the list shows ".." and then them.
    explicit FileDialogScroll(std::size_t files)
    {
        m_listed.push_back(L"..");
        for (std::size_t index = 0; index < files; ++index)
        {
            char name[32];
            std::snprintf(name, sizeof name, "m%06zu.lum_brk", index);
            m_folder.WriteFile(name, "");
            m_listed.emplace_back(name, name + std::char_traits<char>::length(name));
        }
    }

    // The first row shown, as an index into the listing, after the step scripted before; the rows
    // below it must be the entries that follow it.
    void ObserveFirstRow()
    {
        Observe([this] {
            const auto names = PanesTest::ListedNames(*Windows().GetActiveWindow(), ShownRows);
            const auto found = std::find(m_listed.begin(), m_listed.end(), names.empty() ? L"" : names.front());
            const auto first = static_cast<std::size_t>(found - m_listed.begin());
            m_firstRows.push_back(first);
            const std::vector<std::wstring> following(
                m_listed.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_listed.size())),
                m_listed.begin() + static_cast<std::ptrdiff_t>(std::min(first + ShownRows, m_listed.size())));
            EXPECT_EQ(names, following) << "first row " << first;
        });
    }

    void Notch(int direction)
    {
        // SDL's wheel: a negative amount turns it toward the user, down the list.
        Push(::Test::MouseWheelEvent(-direction));
        ObserveFirstRow();
    }

    // As a user's clicks come: apart by more than the 0.15 s a pushed button stays down, in which
    // a click on it presses nothing.
    void ClickArrow(int direction)
    {
        Click(direction > 0 ? "FileDialog/Scroll/Increment" : "FileDialog/Scroll/Decrement");
        ObserveFirstRow();
        Then([this] { FakeClock()->Advance(200'000); });
    }

    // The handle pressed, moved to the middle of the widget and let go.
    void DragHandleTo(const std::string& widget)
    {
        MoveTo("FileDialog/Scroll/Handle");
        Press();
        MoveTo(widget);
        Release();
        ObserveFirstRow();
    }

    // Runs the script in an open dialog over the folder, which Cancel then closes.
    void RunDialog()
    {
        Click("FileDialog/Cancel");
        const auto chosen = Panes()
                                .CreateFileDialog(UiWindows::OpenDialog, Vyko::SharedPath::NewWrapped(fs::canonical(m_folder.Root())),
                                                  {".lum_brk"}, {})
                                ->ShowModal();
        EXPECT_FALSE(chosen);
    }

    // The first rows from the index on, in steps, as far as the last first row.
    std::vector<std::size_t> Steps(std::size_t from, int step, std::size_t count) const
    {
        std::vector<std::size_t> rows;
        for (std::size_t index = 0; index < count; ++index)
        {
            const auto row = static_cast<long long>(from) + step * static_cast<long long>(index + 1);
            rows.push_back(static_cast<std::size_t>(std::clamp<long long>(row, 0, static_cast<long long>(LastFirst()))));
        }
        return rows;
    }

    std::size_t LastFirst() const { return m_listed.size() - ShownRows; }

    std::vector<std::wstring> m_listed;
    std::vector<std::size_t> m_firstRows;

private:
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

class ThousandFiles : public FileDialogScroll
{
protected:
    ThousandFiles() : FileDialogScroll(1000) {}
};

class HundredThousandFiles : public FileDialogScroll
{
protected:
    HundredThousandFiles() : FileDialogScroll(100000) {}
};

// 1,001 entries: 331 notches down reach the last eight, one at a time three rows on; then the
// arrows go back and forth a row a click.
TEST_F(ThousandFiles, EveryNotchMovesThreeRowsAndEveryArrowClickOneToTheEndAndBack)
{
    MoveTo("FileDialog/Row/4");
    ObserveFirstRow();
    for (int notch = 0; notch < 332; ++notch)
    {
        Notch(+1);
    }
    for (int click = 0; click < 5; ++click)
    {
        ClickArrow(-1);
    }
    for (int click = 0; click < 6; ++click)
    {
        ClickArrow(+1);
    }
    for (int notch = 0; notch < 3; ++notch)
    {
        Notch(-1);
    }
    RunDialog();

    std::vector<std::size_t> expected{0};
    for (const auto& [from, step, count] : {std::tuple{std::size_t{0}, 3, 332}, std::tuple{LastFirst(), -1, 5},
                                            std::tuple{LastFirst() - 5, 1, 6}, std::tuple{LastFirst(), -3, 3}})
    {
        const auto steps = Steps(from, step, static_cast<std::size_t>(count));
        expected.insert(expected.end(), steps.begin(), steps.end());
    }
    EXPECT_EQ(m_firstRows, expected);
    EXPECT_EQ(m_firstRows[331], LastFirst()) << "the last notch that moves shows m000999 at the bottom";
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

// 100,001 entries: rows a notch and a click apart at the top, in the middle the handle was dragged
// to and at the end it was dragged to.
TEST_F(HundredThousandFiles, NotchesAndArrowClicksStepRowByRowAtTheTopInTheMiddleAndAtTheEnd)
{
    MoveTo("FileDialog/Row/4");
    ObserveFirstRow();
    const auto stepAround = [this] {
        MoveTo("FileDialog/Row/4");
        Notch(+1);
        Notch(+1);
        ClickArrow(+1);
        ClickArrow(+1);
        ClickArrow(-1);
        MoveTo("FileDialog/Row/4");
        Notch(-1);
    };
    stepAround();
    DragHandleTo("FileDialog/Row/4");
    stepAround();
    DragHandleTo("FileDialog/Scroll/Increment");
    stepAround();
    RunDialog();

    // Each stretch: where it starts, then +3, +6, +7, +8, +7, +4 (clamped at the end).
    ASSERT_EQ(m_firstRows.size(), 3u * 7u);
    const auto stretch = [this](std::size_t start) {
        std::vector<std::size_t> rows{start};
        for (const long long offset : {3, 6, 7, 8, 7, 4})
        {
            rows.push_back(static_cast<std::size_t>(
                std::min<long long>(static_cast<long long>(start) + offset, static_cast<long long>(LastFirst()))));
        }
        return rows;
    };
    const std::size_t middle = m_firstRows[7];
    EXPECT_GT(middle, 20000u) << "the drag jumped into the middle";
    EXPECT_LT(middle, 80000u);
    EXPECT_EQ(m_firstRows[14], LastFirst()) << "the handle at the end shows the last entries";
    std::vector<std::size_t> expected = stretch(0);
    for (const std::size_t start : {middle, LastFirst()})
    {
        const auto rows = stretch(start);
        expected.insert(expected.end(), rows.begin(), rows.end());
    }
    // The end's stretch: the notches and the click down do nothing, the click up moves one row.
    expected[15] = expected[16] = expected[17] = expected[18] = LastFirst();
    expected[19] = LastFirst() - 1;
    expected[20] = LastFirst() - 4;
    EXPECT_EQ(m_firstRows, expected);
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace

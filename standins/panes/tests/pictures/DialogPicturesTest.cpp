// Each dialog drawn by a frame function that takes the picture and then ends the frame loop, as a
// shut-down does while a dialog is shown: the picture shows the dialog as the user first sees it,
// and the dialog must then leave nothing behind.
#include "DialogWidgets.h"

#include <panes/UiWindowFactory.h>
#include <testsupport/EditBoxPictures.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>
#include <toolbelt/Utf8.h>
#include <trellis/Button.h>
#include <trellis/UiKeys.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Answer = UiWindows::IMessageBox::Answer;

constexpr Tools::Color Bar{60, 120, 180, 255};      // "Ui/BaseColor"
constexpr Tools::Color Background{15, 30, 45, 255}; // "Ui/BackgroundColor"
constexpr Tools::Color ListRow{30, 60, 90, 255};    // "Ui/NormalSecondaryColor"
const std::vector<std::string> EditorExtensions{".lum_brk", ".lum_vxl", ".png", ".lum_lyr"};

// What a frame function saw of the dialog it drew.
struct Seen
{
    std::string name;
    Ui::Pixels at;
    Ui::Pixels size;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> listed;
    std::wstring fileName;
    // Where the Confirm and Cancel buttons stand.
    std::map<Ui::ButtonKind, Ui::Pixels> buttons;
};

// The buttons of those kinds under the root, by kind.
void NoteButtons(Ui::IWidget& root, std::map<Ui::ButtonKind, Ui::Pixels>& buttons)
{
    if (auto* button = dynamic_cast<Ui::IButton*>(&root); button != nullptr)
    {
        buttons[button->GetKind()] = button->GetPosition();
    }
    for (Ui::IWidget* part : std::as_const(root).GetChildren())
    {
        NoteButtons(*part, buttons);
    }
}

using ::Test::TextPixels;

class PanesPicture : public ::Test::HeadlessStage
{
protected:
    PanesPicture() : HeadlessStage("panes", 640, 520) {}

    UiWindows::SUiWindowFactory& Panes() { return *m_panes; }

    // The frame function draws the named picture, notes what the active window shows and ends
    // the loop.
    void DrawOnceAs(const std::string& picture)
    {
        Windows().SetFrameFunction([this, picture] {
            const auto& drawn = Draw(picture);
            m_picture = &drawn;
            Ui::IWidget* window = Windows().GetActiveWindow();
            if (window != nullptr)
            {
                const auto& rectangle = dynamic_cast<const Ui::IRectangular&>(*window);
                m_seen = Seen{window->GetName(),
                              rectangle.GetPosition(),
                              rectangle.GetSize(),
                              PanesTest::ShownTexts(*window),
                              PanesTest::ListedNames(*window),
                              {},
                              {}};
                NoteButtons(*window, m_seen->buttons);
                if (auto* fileName = PanesTest::FindAs<Ui::IEditBox>(*window, window->GetName() + "/FileName"))
                {
                    m_seen->fileName = fileName->GetText();
                }
            }
            return false;
        });
    }

    // The dialog's bar, its background and its texts are where it stands, and the stage's clear
    // colour is around it.
    void ExpectDrawnWhereItStands()
    {
        ASSERT_TRUE(m_seen);
        ASSERT_NE(m_picture, nullptr);
        const Tools::IPixelArray& picture = *m_picture;
        const int left = m_seen->at.m_x;
        const int top = m_seen->at.m_y;
        const int right = left + m_seen->size.m_x;
        const int bottom = top + m_seen->size.m_y;
        EXPECT_TRUE(::Test::NearColor(
            picture.GetPixel(static_cast<unsigned short>(right - 8), static_cast<unsigned short>(top + 4)), Bar, 2));
        EXPECT_TRUE(::Test::NearColor(
            picture.GetPixel(static_cast<unsigned short>(left + 4), static_cast<unsigned short>(bottom - 4)),
            Background, 2));
        for (const auto& [x, y] : {std::pair{left - 3, top - 3}, std::pair{right + 3, bottom + 3}, std::pair{2, 2}})
        {
            EXPECT_TRUE(::Test::NearColor(
                picture.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y)), ClearColor, 2))
                << "around at (" << x << ", " << y << ")";
        }
        // The caption in the bar, and the tick and the cross on their buttons.
        EXPECT_GT(TextPixels(picture, left + 32, top, 120, 32), 20);
        ASSERT_EQ(m_seen->buttons.count(Ui::ButtonKind::Confirm), 1u);
        ASSERT_EQ(m_seen->buttons.count(Ui::ButtonKind::Cancel), 1u);
        EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonUp, m_seen->buttons[Ui::ButtonKind::Confirm]));
        EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::CancelButtonUp, m_seen->buttons[Ui::ButtonKind::Cancel]));
        EXPECT_TRUE(std::filesystem::exists(::Test::BuildFolder() / "screenshots" / "panes"));
    }

    void ExpectNothingLeftBehind()
    {
        ASSERT_TRUE(m_seen);
        EXPECT_EQ(PanesTest::RegisteredWindow(Windows(), m_seen->name), nullptr);
        EXPECT_THAT(Log().Errors(), testing::IsEmpty());
    }

    std::optional<Seen> m_seen;
    const Tools::IPixelArray* m_picture = nullptr;

private:
    ::Test::Registered<UiWindows::SUiWindowFactory> m_panes =
        ::Test::Registered<UiWindows::SUiWindowFactory>::Adopt(UiWindows::ManufactureUiWindowFactory());
};

// A folder as the user has it: models of two kinds, a text file and a sub-folder.
class ModelsFolder
{
public:
    ModelsFolder()
    {
        for (const char* name : {"a.lum_brk", "B.LUM_VXL", "c.txt", "a_model_with_a_name_longer_than_the_list.lum_brk"})
        {
            m_folder.WriteFile(name, "");
        }
        fs::create_directory(m_folder / "sub");
    }

    fs::path Path() const { return fs::canonical(m_folder.Root()); }

private:
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

TEST_F(PanesPicture, TheOpenDialogListsTheWayUpFoldersAndOfferedFilesUnderItsFolder)
{
    const ModelsFolder folder;
    bool called = false;
    const auto dialog =
        Panes().CreateFileDialog(UiWindows::OpenDialog, Vyko::SharedPath::NewWrapped(folder.Path()), EditorExtensions,
                                 [&called](const Vyko::SharedPath&) { called = true; });
    DrawOnceAs("open_dialog");

    EXPECT_FALSE(dialog->ShowModal());

    ExpectDrawnWhereItStands();
    ASSERT_TRUE(m_seen);
    EXPECT_EQ(m_seen->name, "FileDialog");
    // The long name keeps its start and its end.
    EXPECT_THAT(m_seen->listed,
                testing::ElementsAre(L"..", L"sub", L"a.lum_brk",
                                     testing::AllOf(testing::StartsWith(L"a_model_"), testing::HasSubstr(L"\u2026"),
                                                    testing::EndsWith(L"_list.lum_brk")),
                                     L"B.LUM_VXL"));
    EXPECT_THAT(m_seen->texts, testing::Contains(L"Open"));
    EXPECT_EQ(m_seen->fileName, L"");
    // The folder's path, and in the first list row the "..", drawn over the row's colour.
    const int left = m_seen->at.m_x;
    const int listTop = m_seen->at.m_y + 32 + 32;
    EXPECT_GT(TextPixels(*m_picture, left + 72, m_seen->at.m_y + 32, 300, 32), 10);
    EXPECT_TRUE(::Test::NearColor(
        m_picture->GetPixel(static_cast<unsigned short>(left + 300), static_cast<unsigned short>(listTop + 16)),
        ListRow, 2));
    EXPECT_GT(TextPixels(*m_picture, left + 16 + 40, listTop, 60, 32), 5);
    EXPECT_FALSE(called);
    ExpectNothingLeftBehind();
}
TEST_F(PanesPicture, TheSaveDialogStartsInItsFilesFolderWithTheNameTypedIn)
{
    const ModelsFolder folder;
    const auto dialog = Panes().CreateFileDialog(
        UiWindows::SaveDialog, Vyko::SharedPath::NewWrapped(folder.Path() / "x.lum_brk"), {".lum_brk"}, {});
    DrawOnceAs("save_dialog");

    EXPECT_FALSE(dialog->ShowModal());

    ExpectDrawnWhereItStands();
    ASSERT_TRUE(m_seen);
    EXPECT_THAT(m_seen->texts, testing::Contains(L"Save as"));
    EXPECT_THAT(m_seen->listed, testing::ElementsAre(L"..", L"sub", L"a.lum_brk", testing::StartsWith(L"a_model_")));
    EXPECT_EQ(m_seen->fileName, L"x.lum_brk");
    // The typed name in its box, under the list.
    const int boxTop = m_seen->at.m_y + 32 + 16 * 20;
    EXPECT_GT(TextPixels(*m_picture, m_seen->at.m_x + 16, boxTop, 160, 32), 10);
    ExpectNothingLeftBehind();
}

// A name of 300 letters in the name box: without the focus its start, clicked (the caret after the
// last letter) its end; not a pixel of it beyond the box, in the window's margin right of it.
TEST_F(PanesPicture, TheNameBoxKeepsALongNameInsideShowingItsStartOrWhereTheCaretIs)
{
    const ModelsFolder folder;
    const std::wstring name = ::Test::LettersName(300);
    const auto dialog = Panes().CreateFileDialog(UiWindows::SaveDialog,
                                                 Vyko::SharedPath::NewWrapped(folder.Path() / Vyko::EncodeUtf8(name)),
                                                 {".lum_brk"}, {});
    std::vector<::Test::EditBoxLook> looks;
    std::vector<bool> marginClear;
    Windows().SetFrameFunction([&] {
        Ui::IWidget& window = *Windows().GetActiveWindow();
        auto& box = *PanesTest::FindAs<Ui::IEditBox>(window, "FileDialog/FileName");
        const auto& rectangle = dynamic_cast<const Ui::IRectangular&>(window);
        const Ui::Pixels at = box.GetPosition();
        for (const char* picture : {"save_dialog_long_name", "save_dialog_long_name_typing"})
        {
            if (!looks.empty())
            {
                // As a click on the box gives it the focus.
                Windows().FocusWindowAt({static_cast<short>(at.m_x + 8), static_cast<short>(at.m_y + 8)});
            }
            const auto& drawn = Draw(picture);
            looks.push_back(::Test::LookAtEditBox(drawn, box, rectangle.GetPosition().m_x + rectangle.GetSize().m_x));
            marginClear.push_back(::Test::NearColor(
                drawn.GetPixel(static_cast<unsigned short>(at.m_x + box.GetSize().m_x + 4),
                               static_cast<unsigned short>(at.m_y + box.GetSize().m_y / 2)),
                Background, 2));
        }
        return false;
    });

    EXPECT_FALSE(dialog->ShowModal());

    ASSERT_EQ(looks.size(), 2u);
    EXPECT_FALSE(looks[0].focused);
    EXPECT_TRUE(looks[1].focused);
    EXPECT_TRUE(::Test::KeptInside(looks[0]));
    EXPECT_TRUE(::Test::KeptInside(looks[1]));
    EXPECT_THAT(marginClear, testing::Each(true));
    EXPECT_EQ(PanesTest::RegisteredWindow(Windows(), "FileDialog"), nullptr);
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(PanesPicture, AQuestionWhoseFrameLoopEndsIsNotAnsweredAndLeavesNoWindow)
{
    std::vector<Answer> heard;
    const auto question =
        Panes().CreateMessageBox(UiWindows::Question, L"Model Tower has been modified. Do you want to save?",
                                 [&heard](Answer answer) { heard.push_back(answer); });
    DrawOnceAs("question");

    EXPECT_EQ(question->ShowModal(), UiWindows::IMessageBox::NotAnswered);

    ExpectDrawnWhereItStands();
    ASSERT_TRUE(m_seen);
    EXPECT_EQ(m_seen->name, "Question");
    // Wrapped at spaces to the window's width, then the buttons' words.
    EXPECT_THAT(m_seen->texts, testing::IsSupersetOf({L"Question", L"Yes", L"No"}));
    std::wstring text;
    for (const auto& line : m_seen->texts)
    {
        if (line != L"Question" && line != L"Yes" && line != L"No")
        {
            text += (text.empty() ? L"" : L" ") + line;
        }
    }
    EXPECT_EQ(text, L"Model Tower has been modified. Do you want to save?");
    EXPECT_GT(TextPixels(*m_picture, m_seen->at.m_x + 16, m_seen->at.m_y + 48, 300, 24), 20);
    EXPECT_EQ(heard, std::vector<Answer>{UiWindows::IMessageBox::NotAnswered});
    // It has run.
    EXPECT_EQ(question->ShowModal(), UiWindows::IMessageBox::NotAnswered);
    EXPECT_EQ(heard.size(), 1u);
    ExpectNothingLeftBehind();
}

TEST_F(PanesPicture, ANoticeRunsWhenItIsMadeAndItsHandleHasAnsweredYes)
{
    std::vector<Answer> heard;
    DrawOnceAs("notice");

    const auto notice = Panes().CreateMessageBox(UiWindows::Notice, L"Model must have a name.",
                                                 [&heard](Answer answer) { heard.push_back(answer); });

    ExpectDrawnWhereItStands();
    ASSERT_TRUE(m_seen);
    EXPECT_EQ(m_seen->name, "Notice");
    EXPECT_THAT(m_seen->texts, testing::IsSupersetOf({L"Notice", L"Model must have a name.", L"OK", L"Cancel"}));
    EXPECT_GT(TextPixels(*m_picture, m_seen->at.m_x + 16, m_seen->at.m_y + 48, 300, 24), 20);
    EXPECT_EQ(heard, std::vector<Answer>{UiWindows::IMessageBox::NotAnswered});
    EXPECT_EQ(notice->ShowModal(), UiWindows::IMessageBox::Yes);
    ExpectNothingLeftBehind();
}

// A path has no space to wrap at: where it is wider than a line it is broken where the line ends,
// and nothing of it runs past the window's edge.
TEST_F(PanesPicture, ANoticeBreaksAPathTooWideForALineWhereTheLineEnds)
{
    const std::wstring path = L"/home/user/content/models/" + ::Test::LettersName(120) + L".lum_brk";
    const std::wstring text = L"Failed to open model file " + path + L": No such file or directory";
    // Top to bottom: the text, its width.
    std::map<int, std::pair<std::wstring, int>> lines;
    int beyond = -1;
    Windows().SetFrameFunction([&] {
        const auto& picture = Draw("notice_long_path");
        Ui::IWidget& window = *Windows().GetActiveWindow();
        const auto& rectangle = dynamic_cast<const Ui::IRectangular&>(window);
        const int right = rectangle.GetPosition().m_x + rectangle.GetSize().m_x;
        // The window's right margin of a cell, and the stage beyond.
        beyond = TextPixels(picture, right - 16, rectangle.GetPosition().m_y + 32, 640 - (right - 16),
                            rectangle.GetSize().m_y - 32);
        for (Ui::IWidget* part : std::as_const(window).GetChildren())
        {
            if (auto* line = dynamic_cast<Ui::IText*>(part); line != nullptr && part->GetName().starts_with("Notice/Line"))
            {
                lines[line->GetPosition().m_y] = {line->GetText(), line->GetSize().m_x};
            }
        }
        return false;
    });

    EXPECT_EQ(Panes().CreateMessageBox(UiWindows::Notice, text, {})->ShowModal(), UiWindows::IMessageBox::Yes);

    EXPECT_EQ(beyond, 0);
    ASSERT_GE(lines.size(), 3u);
    std::vector<std::wstring> texts;
    for (const auto& [top, line] : lines)
    {
        EXPECT_LE(line.second, 22 * 16) << Vyko::EncodeUtf8(line.first);
        EXPECT_FALSE(line.first.empty());
        texts.push_back(line.first);
    }
    // Wrapped at the spaces before and after the path, the path broken into pieces that join up.
    EXPECT_EQ(texts.front(), L"Failed to open model file");
    std::wstring joined;
    for (std::size_t index = 1; index + 1 < texts.size(); ++index)
    {
        joined += texts[index];
    }
    EXPECT_EQ(joined + L" " + texts.back(), path + L": No such file or directory");
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(PanesPicture, AFolderLongerThanTheListShowsAllItsFilesByScrolling)
{
    ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
    std::vector<std::wstring> expected{L".."};
    for (int index = 0; index < 200; ++index)
    {
        const std::string name = "model" +
                                 std::string(index < 10    ? "00"
                                             : index < 100 ? "0"
                                                           : "") +
                                 std::to_string(index) + ".lum_brk";
        folder.WriteFile(name, "");
        expected.push_back(std::wstring(name.begin(), name.end()));
    }
    const auto dialog = Panes().CreateFileDialog(
        UiWindows::OpenDialog, Vyko::SharedPath::NewWrapped(fs::path(folder.Root())), EditorExtensions, {});
    // Each frame reads the rows, then presses the bar's down arrow as a click does; the rows
    // follow at the next Show, the window manager's pass of the frame, which is all the frame
    // needs here. The bar has a position for every five pixels of its handle's travel (160).
    std::vector<std::wstring> firstRows;
    std::uint32_t positions = 0;
    Windows().SetFrameFunction([&] {
        Windows().Update();
        Ui::IWidget& window = *Windows().GetActiveWindow();
        positions = PanesTest::FindAs<Ui::IScrollBar>(window, "FileDialog/Scroll")->GetCount();
        const auto rows = PanesTest::ListedNames(window);
        firstRows.push_back(rows.front());
        PanesTest::FindAs<Ui::IButton>(window, "FileDialog/Scroll/Increment")->Press();
        return rows.back() != expected.back() && firstRows.size() < 1000;
    });

    EXPECT_FALSE(dialog->ShowModal());

    EXPECT_EQ(positions, 160u / 5u + 1u);
    // A row a press, each in turn, until the last eight show.
    EXPECT_EQ(firstRows, std::vector<std::wstring>(expected.begin(), expected.end() - 7));
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace

// The file dialog as a user drives it in the program: clicks on its list, its name box and its
// buttons, keys and the wheel.
#include "DialogWidgets.h"
#include "PanesStage.h"

#include <testsupport/SdlEvents.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const std::vector<std::string> EditorExtensions{".lum_brk", ".lum_vxl", ".png", ".lum_lyr"};

class FileDialogRun : public PanesStage
{
protected:
    FileDialogRun()
    {
        // The last name is no UTF-8, as a file system may hold it.
        for (const char* name : {"a.lum_brk", "B.LUM_VXL", "c.txt", "sub/inner.lum_brk", "n\xE9.lum_brk"})
        {
            m_folder.WriteFile(name, "");
        }
    }

    fs::path Folder() const { return fs::canonical(m_folder.Root()); }

    static std::optional<std::string> Run(int mode, const fs::path& start)
    {
        const auto chosen =
            Panes()
                .CreateFileDialog(mode, Vyko::SharedPath::NewWrapped(fs::path(start)), EditorExtensions, {})
                ->ShowModal();
        return chosen ? std::optional<std::string>(chosen->String()) : std::nullopt;
    }

    static Ui::IWidget& Dialog() { return *Windows().GetActiveWindow(); }

    static std::wstring TypedName()
    {
        return PanesTest::FindAs<Ui::IEditBox>(Dialog(), "FileDialog/FileName")->GetText();
    }

    void ClearTheNameBox(std::size_t characters)
    {
        Click("FileDialog/FileName");
        for (std::size_t typed = 0; typed < characters; ++typed)
        {
            Key(SDLK_BACKSPACE);
        }
    }

private:
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

TEST_F(FileDialogRun, EntersFoldersPicksFilesAndReturnsTheFolderJoinedWithTheNameTyped)
{
    const fs::path folder = Folder();
    std::vector<std::vector<std::wstring>> listed;
    std::wstring typed;
    const auto list = [&listed] { listed.push_back(PanesTest::ListedNames(Dialog())); };

    // Into the sub-folder and out again, then a file picked.
    Observe(list);
    Click("FileDialog/Row/1");
    Observe(list);
    Click("FileDialog/Row/0");
    Observe(list);
    Click("FileDialog/Row/2");
    Observe([&typed] { typed = TypedName(); });
    Click("FileDialog/OK");
    EXPECT_EQ(Run(UiWindows::OpenDialog, folder), (folder / "a.lum_brk").string());
    const auto top = testing::ElementsAre(L"..", L"sub", L"a.lum_brk", L"B.LUM_VXL", L"n\uFFFD.lum_brk");
    EXPECT_THAT(listed, testing::ElementsAre(top, testing::ElementsAre(L"..", L"inner.lum_brk"), top));
    EXPECT_EQ(typed, L"a.lum_brk");

    // A name picked from the list comes back as the file system has it, though shown otherwise.
    Click("FileDialog/Row/4");
    Click("FileDialog/OK");
    EXPECT_EQ(Run(UiWindows::OpenDialog, folder), (folder / "n\xE9.lum_brk").string());

    // A name typed over the one the save dialog starts with; no extension is added.
    Observe([&typed] { typed = TypedName(); });
    ClearTheNameBox(std::string("x.lum_brk").size());
    Type("tower");
    Click("FileDialog/OK");
    EXPECT_EQ(Run(UiWindows::SaveDialog, folder / "x.lum_brk"), (folder / "tower").string());
    EXPECT_EQ(typed, L"x.lum_brk");

    // An absolute path stays as it is typed, and nothing checks that it exists.
    ClearTheNameBox(std::string("x.lum_brk").size());
    Type("/elsewhere/y.lum_brk");
    Click("FileDialog/OK");
    EXPECT_EQ(Run(UiWindows::SaveDialog, folder / "x.lum_brk"), "/elsewhere/y.lum_brk");

    // Return confirms while the name box has not been clicked.
    Key(SDLK_RETURN);
    EXPECT_EQ(Run(UiWindows::SaveDialog, folder / "x.lum_brk"), (folder / "x.lum_brk").string());

    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(FileDialogRun, CancelEscapeAndTheTitleBarsCloseButtonReturnNothing)
{
    const fs::path folder = Folder();
    // OK without a name leaves the dialog open.
    bool openAfterOk = false;
    Click("FileDialog/OK");
    Observe([&openAfterOk] { openAfterOk = PanesTest::RegisteredWindow(Windows(), "FileDialog") != nullptr; });
    Click("FileDialog/Cancel");
    EXPECT_EQ(Run(UiWindows::OpenDialog, folder), std::nullopt);
    EXPECT_TRUE(openAfterOk);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Run(UiWindows::OpenDialog, folder), std::nullopt);
    Click("FileDialog/TitleBar/CloseButton");
    EXPECT_EQ(Run(UiWindows::SaveDialog, folder / "x.lum_brk"), std::nullopt);
    // The word beside a button is part of it.
    Click("FileDialog/Cancel/Caption");
    EXPECT_EQ(Run(UiWindows::OpenDialog, folder), std::nullopt);

    EXPECT_TRUE(PanesTest::RegisteredWindow(Windows(), "FileDialog") == nullptr);
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(FileDialogRun, TheWheelOverTheListScrollsIt)
{
    ::Test::TempInstallation many(::Test::TempInstallation::Layout::Empty);
    for (int index = 10; index < 40; ++index)
    {
        many.WriteFile("m" + std::to_string(index) + ".lum_brk", "");
    }
    std::vector<std::wstring> firstRows;
    const auto firstRow = [&firstRows] { firstRows.push_back(PanesTest::ListedNames(Dialog()).front()); };

    MoveTo("FileDialog/Row/4");
    Observe(firstRow);
    Push(::Test::MouseWheelEvent(-1));
    Observe(firstRow);
    Push(::Test::MouseWheelEvent(-1));
    Observe(firstRow);
    Push(::Test::MouseWheelEvent(1));
    Observe(firstRow);
    // Away from the list, the wheel leaves it alone.
    MoveTo("FileDialog/OK");
    Push(::Test::MouseWheelEvent(-1));
    Observe(firstRow);
    Click("FileDialog/Cancel");
    EXPECT_EQ(Run(UiWindows::OpenDialog, fs::canonical(many.Root())), std::nullopt);

    // Three rows a step.
    EXPECT_THAT(firstRows, testing::ElementsAre(L"..", L"m12.lum_brk", L"m15.lum_brk", L"m12.lum_brk", L"m12.lum_brk"));
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace

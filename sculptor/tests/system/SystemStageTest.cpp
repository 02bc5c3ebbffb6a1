// The system stage itself: the program without the editor, on the fake clock, brought up, driven
// by scripted input through a modal dialog, closed by its window and taken down.
#include <bedrock/MessageTotem.h>
#include <portal/InputCollector.h>
#include <sculptor/Sculptor.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/Singleton.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr Tools::Color Bar{60, 120, 180, 255}; // "Ui/BaseColor"

class StageRun : public Test::SystemStage
{
protected:
    StageRun()
        : SystemStage({.deliverable = "sculptor",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}"})
    {
    }

    static boost::intrusive_ptr<Ui::IButton> Button(const std::string& name, Ui::ButtonKind kind, Tools::IconId pressed,
                                                    Tools::IconId released)
    {
        return Factory().CreateButton({name, {2, 2}, pressed, released, kind, 0, Window::Key::Other, {}}, {});
    }
};

bool SingleColor(const Tools::IPixelArray& picture)
{
    const auto size = picture.GetSize();
    const Tools::Color first = picture.GetPixel(0, 0);
    for (unsigned short y = 0; y < size.m_y; ++y)
    {
        for (unsigned short x = 0; x < size.m_x; ++x)
        {
            if (picture.GetPixel(x, y) != first)
            {
                return false;
            }
        }
    }
    return true;
}

TEST_F(StageRun, BringsTheProgramUpDrivesItThroughAModalDialogAndTakesItDown)
{
    ASSERT_NE(FakeClock(), nullptr);
    EXPECT_FALSE(Vyko::Singleton<Editor::SSculptor>::HasInstance());
    // What the test holds goes before the services do.
    {
        // A window with a button that shows a dialog from its link, as the editor's menus do.
        const auto open = Button("Stage/Open", Ui::ButtonKind::Push, Tools::IconId::CheckBoxDown, Tools::IconId::CheckBoxUp);
        const auto window = Factory().CreateTitledWindow({"Stage", {8, 4}, {0, 0}, L"Stage", 0, 0});
        window->AddContent(open);
        open->SetPosition({20, 52});
        window->SetPosition({20, 20});
        window->Show();
        Windows().Show(window, 0);
        RunFrames(10);
        const auto picture = Picture("system_stage");
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(SingleColor(*picture));
        EXPECT_TRUE(::Test::NearColor(picture->GetPixel(130, 28), Bar, 2));

        // A key with an exact set of modifiers, dispatched on the fake clock.
        std::vector<Window::ModeSet> heard;
        const auto k = Vyko::Singleton<Window::SInputCollector>::Instance()->CreateKeyReactor(Window::Key::K, 200);
        k->SetPressCallback([&heard](const Window::ModeSet& modes) {
            heard.push_back(modes);
            return true;
        });
        Key(SDLK_k, {Window::Mode::LeftControl});
        RunScript();
        EXPECT_EQ(heard, std::vector<Window::ModeSet>{{Window::Mode::LeftControl}});

        // The pointer to where the camera shows a point of the world.
        MoveTo(WorldPoint{0.0f, 0.0f, 0.0f});
        RunScript();
        const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
        const auto origin = ::Test::PixelOf(Renderer(), {0.0f, 0.0f, 0.0f}, drawable.m_x, drawable.m_y);
        const auto pointer = Vyko::Singleton<Ui::SCursor>::Instance()->GetPosition();
        EXPECT_EQ(pointer.m_x, origin.m_x);
        EXPECT_EQ(pointer.m_y, origin.m_y);

        // The click on the dialog's OK button is scripted before the dialog is shown and runs
        // inside its modal loop.
        const auto ok = Button("Dialog/OK", Ui::ButtonKind::Confirm, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp);
        const auto cancel = Button("Dialog/Cancel", Ui::ButtonKind::Cancel, Tools::IconId::CancelButtonDown,
                                   Tools::IconId::CancelButtonUp);
        const auto dialog = Factory().CreateTitledWindow({"Dialog", {10, 6}, {0, 0}, L"Dialog", 0, 0});
        dialog->AddContent(ok);
        dialog->AddContent(cancel);
        ok->SetPosition({16, 80});
        cancel->SetPosition({112, 80});
        bool modalLoopRuns = false;
        int confirmedInLoop = 0;
        const auto openLink = open->OnPressed();
        openLink->SetCallback([&](std::uint64_t) {
            modalLoopRuns = true;
            Windows().ShowModal(dialog, 0);
            modalLoopRuns = false;
        });
        const auto okLink = ok->OnPressed();
        okLink->SetCallback([&](std::uint64_t) {
            confirmedInLoop += modalLoopRuns ? 1 : 0;
            Windows().Close(dialog->GetId());
        });
        boost::intrusive_ptr<Tools::IPixelArray> shown;
        Ui::Pixels shownAt;
        Click("Stage/Open");
        Then([&] {
            shown = InterfacePicture("system_stage_dialog");
            shownAt = dialog->GetPosition();
        });
        Click("Dialog/OK");
        RunScript();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(::Test::NearColor(shown->GetPixel(shownAt.m_x + 150, shownAt.m_y + 4), Bar, 2));
        EXPECT_EQ(confirmedInLoop, 1);
        EXPECT_FALSE(modalLoopRuns);
        EXPECT_FALSE(Windows().HasWindow(dialog->GetId()));

        // The window's close button ends the frame loop.
        CloseWindow();
        EXPECT_TRUE(RunUntilQuit());
    }

    ShutDown();
    EXPECT_THAT(Installation().ReadFile("content/config/config.txt"), testing::HasSubstr("Window/Input/PollRate = 1000"));
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace

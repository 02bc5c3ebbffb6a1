// The model dialog and the studio window in the running program, driven as a user drives them:
// clicks, keys and typing inside the dialog's modal loop, a click where the drawn cursor aims, and
// clicks on the studio's boxes and arrows. The panes stand-in is swapped for the recording fake, so the empty-name notice is
// recorded rather than shown.
#include "windows/ModelInfoDialog.h"
#include "windows/StudioWindow.h"

#include <bedrock/MessageTotem.h>
#include <panes/UiWindowFactory.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <testsupport/FakeUiWindowFactory.h>
#include <testsupport/Printers.h>
#include <testsupport/SystemStage.h>
#include <testsupport/WorldPictures.h>
#include <toolbelt/Singleton.h>
#include <trellis/Cursor.h>
#include <trellis/Rectangular.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Editor::ModelInfo;

class ModelDialogAndStudioInput : public Test::SystemStage
{
protected:
    ModelDialogAndStudioInput()
        : SystemStage({.deliverable = "sculptor",
                       .rows = Replaced(WithFakeClock(WithoutEditor(SystemRows())),
                                        &Core::Environment::Service<UiWindows::SUiWindowFactory,
                                                                    &UiWindows::ManufactureUiWindowFactory>,
                                        RowOf<UiWindows::SUiWindowFactory, ::Test::FakeUiWindowFactory>),
                       .userSettings = "Window/Resolution = {700,700}"})
    {
    }

    static ::Test::FakeUiWindowFactory& Panes()
    {
        return dynamic_cast<::Test::FakeUiWindowFactory&>(*Vyko::Singleton<UiWindows::SUiWindowFactory>::Instance());
    }

    std::optional<ModelInfo> ShowNewModelDialog()
    {
        return Editor::ShowNewModelDialog(L"New Model", [this](const std::optional<ModelInfo>& info) {
            m_accepted.push_back(info);
            return true;
        });
    }

    // A clicked button stays pressed for a moment and takes no second click until it lets go:
    // the clock moves past that moment, as a user's pause between two clicks.
    void Pause()
    {
        Then([this] { FakeClock()->Advance(200'000); });
    }

    static bool DialogOpen()
    {
        for (const auto& window : Windows().GetWindows())
        {
            if (window->GetName() == "NewModelDialog")
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::optional<ModelInfo>> m_accepted;
};

TEST_F(ModelDialogAndStudioInput, TheDialogRefusesAnEmptyNameAndAnswersWhatTheUserTypedAndClicked)
{
    // OK with the name cleared: one notice, and the dialog stays.
    std::size_t noticesAfterEmptyOk = 0;
    bool openAfterEmptyOk = false;
    Click("NewModelDialog/ModelName/Edit");
    for (int typed = 0; typed < 5; ++typed)
    {
        Key(SDLK_BACKSPACE);
    }
    Click("NewModelDialog/Decision/Ok");
    Observe([&] {
        noticesAfterEmptyOk = Panes().messageBoxes.size();
        openAfterEmptyOk = DialogOpen();
    });
    // A name typed, the length stepped up twice, and OK clicked: key presses do not reach OK
    // while the name box holds the focus. OK took the focus from the name box.
    Click("NewModelDialog/ModelName/Edit");
    Type("Tower");
    Click("NewModelDialog/SizeX/UpDown/UpButton");
    Pause();
    Click("NewModelDialog/SizeX/UpDown/UpButton");
    Pause();
    Click("NewModelDialog/Decision/Ok");

    const auto answer = ShowNewModelDialog();

    EXPECT_EQ(noticesAfterEmptyOk, 1u);
    EXPECT_TRUE(openAfterEmptyOk);
    ASSERT_EQ(Panes().messageBoxes.size(), 1u);
    EXPECT_EQ(Panes().messageBoxes[0].kind, UiWindows::Notice);
    EXPECT_EQ(Panes().messageBoxes[0].text, L"Model must have a name.");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, L"Tower");
    EXPECT_EQ(answer->size, (Vyko::three_dimensional_coordinate<unsigned short>{10, 8, 8}));
    ASSERT_EQ(m_accepted.size(), 1u);
    EXPECT_EQ(m_accepted[0]->name, L"Tower");
    EXPECT_FALSE(DialogOpen());

    // Cancel, Escape while the window (not the name box) has the focus, and the title bar's close
    // button answer nothing and ask nobody.
    Click("NewModelDialog/Decision/Cancel");
    EXPECT_EQ(ShowNewModelDialog(), std::nullopt);
    Click(0, 0);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(ShowNewModelDialog(), std::nullopt);
    Click("NewModelDialog/TitleBar/CloseButton");
    EXPECT_EQ(ShowNewModelDialog(), std::nullopt);
    EXPECT_EQ(m_accepted.size(), 1u);
    EXPECT_EQ(Panes().messageBoxes.size(), 1u);
    EXPECT_FALSE(DialogOpen());

    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ModelDialogAndStudioInput, ThePointerOnOkShowsTheCursorsTipThereAndItsClickPressesOk)
{
    const std::string ok = "NewModelDialog/Decision/Ok";
    Vyko::two_dimensional_coordinate<short> pointer{};
    std::optional<::Test::PixelBox> okBox;
    std::optional<::Test::PixelBox> cursorBox;
    MoveTo(ok);
    Observe([&] {
        auto& cursor = *Vyko::Singleton<Ui::SCursor>::Instance();
        pointer = cursor.GetPosition();
        const auto& button = dynamic_cast<Ui::IRectangular&>(*FindShownWidget(ok));
        okBox = ::Test::PixelBox{{button.GetPosition().m_x, button.GetPosition().m_y},
                               {button.GetPosition().m_x + button.GetSize().m_x, button.GetPosition().m_y + button.GetSize().m_y}};
        InterfacePicture("cursor_on_ok");
        // The cursor alone, drawn and then hidden: where the two differ is what it draws.
        const auto size = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
        const auto drawn = Renderer().RunOfflineFrame(size, {Vulkan::RenderedContentKind::OverlayCursor});
        cursor.Hide();
        const auto hidden = Renderer().RunOfflineFrame(size, {Vulkan::RenderedContentKind::OverlayCursor});
        if (drawn && hidden)
        {
            cursorBox = ::Test::DifferingBox(*drawn, *hidden);
        }
    });
    Press();
    Release();

    const auto answer = ShowNewModelDialog();

    ASSERT_TRUE(okBox);
    EXPECT_TRUE(okBox->low.m_x <= pointer.m_x && pointer.m_x < okBox->high.m_x && okBox->low.m_y <= pointer.m_y &&
                pointer.m_y < okBox->high.m_y);
    // The cursor's tip, its top-left pixel, is drawn on the pointer, within the button.
    ASSERT_TRUE(cursorBox);
    EXPECT_EQ(cursorBox->low, (::Test::PicturePoint{pointer.m_x, pointer.m_y}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, L"Model");
    EXPECT_FALSE(DialogOpen());
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ModelDialogAndStudioInput, ClicksOnTheStudioBoxesAndArrowsReachTheCallbackTheTotemAndTheSun)
{
    std::vector<bool> lit;
    {
        const auto studio = Editor::BuildStudioWindow([&lit](bool on) { lit.push_back(on); });
        Windows().Show(studio, 0);
        studio->GetWidget()->Show();
        auto& totem = *Vyko::Singleton<Common::SMessageTotem>::Instance();
        auto& sun = *Renderer().GetStudio()->GetSun();
        sun.SetElevation(30);
        sun.SetAzimuth(100);
        studio->YawAngle().SetValue(30);
        studio->PitchAngle().SetValue(100);
        lit.clear();

        bool attachedAfterFirstClick = true;
        Click("Studio/Light/CheckBox");
        Click("Studio/Attach/CheckBox");
        Observe([&] { attachedAfterFirstClick = totem.LightAttached.Read(); });
        Click("Studio/Light/CheckBox");
        Click("Studio/Attach/CheckBox");
        Click("Studio/YawAngle/UpDown/UpButton");
        Click("Studio/PitchAngle/UpDown/DownButton");
        RunScript();
        RunFrames(2);

        EXPECT_THAT(lit, testing::ElementsAre(false, true));
        EXPECT_FALSE(attachedAfterFirstClick);
        EXPECT_TRUE(totem.LightAttached.Read());
        EXPECT_FALSE(studio->LightBox().IsReleased());
        EXPECT_EQ(sun.GetElevation(), 31);
        EXPECT_EQ(sun.GetAzimuth(), 99);
    }
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace

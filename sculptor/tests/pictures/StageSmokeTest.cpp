// The headless stage itself: a dialog shown through the window manager, as the editor shows its
// dialogs, drawn without a display.
#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/TempInstallation.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{
constexpr Tools::Color Bar{60, 120, 180, 255};       // "Ui/BaseColor"
constexpr Tools::Color Background{15, 30, 45, 255};  // "Ui/BackgroundColor"

class StagePicture : public Test::HeadlessStage
{
protected:
    StagePicture() : HeadlessStage("sculptor") {}
};

TEST_F(StagePicture, ADialogShownThroughTheWindowManagerIsDrawnWhereItStands)
{
    // 12 × 8 cells of 16 pixels under a bar of 32 rows: (40, 30) to (231, 189).
    const auto dialog = Factory().CreateTitledWindow({"Dialog", {12, 8}, {0, 0}, L"Dialog", 0, 0});
    const auto ok = Factory().CreateButton({"Dialog/OK", {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                                            Ui::ButtonKind::Confirm, 0, Window::Key::Return, {}},
                                           {});
    const auto cancel = Factory().CreateButton({"Dialog/Cancel", {2, 2}, Tools::IconId::CancelButtonDown,
                                                Tools::IconId::CancelButtonUp, Ui::ButtonKind::Cancel, 0,
                                                Window::Key::Escape, {}},
                                               {});
    dialog->AddContent(ok);
    dialog->AddContent(cancel);
    ok->SetPosition({16, 112});
    cancel->SetPosition({144, 112});
    dialog->SetPosition({40, 30});
    dialog->Show();
    Windows().Show(dialog, 0);

    const auto& picture = Draw("stage_smoke");

    // The bar right of its caption, the background between the buttons, and nothing around.
    for (const auto& [x, y] : {std::pair{210, 34}, std::pair{225, 56}})
    {
        EXPECT_TRUE(::Test::NearColor(picture.GetPixel(x, y), Bar, 2)) << "bar at (" << x << ", " << y << ")";
    }
    EXPECT_TRUE(::Test::NearColor(picture.GetPixel(130, 160), Background, 2));
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{250, 100}, std::pair{100, 210}, std::pair{399, 299}})
    {
        EXPECT_TRUE(::Test::NearColor(picture.GetPixel(x, y), ClearColor, 2)) << "around at (" << x << ", " << y << ")";
    }
    EXPECT_TRUE(std::filesystem::exists(::Test::BuildFolder() / "screenshots" / "sculptor" / "stage_smoke.png"));
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace

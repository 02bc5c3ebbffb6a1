/*
 * Implements the parts that both dialogs are built from. Widgets and Windows fetch the two
 * services through their singletons, and Grid turns counts of cells into pixels. WindowName keeps
 * window names apart across nested dialogs, and RunModal counts the dialogs shown and closes any
 * window its loop leaves registered. Captioned buttons are made, then measured, then placed, in
 * that order. ShownDialog raises the counter shownDialogs for as long as each RunModal lasts, and
 * WindowName reads it. So a dialog built inside another dialog's loop gets a numbered name.
 */
#include "DialogParts.h"

#include <bedrock/ConfigFile.h>
#include <common/ConfigKeys.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>

#include <cmath>

namespace UiWindows
{
namespace
{
// How many dialogs of this library are shown now, each inside the loop of the one before.
int shownDialogs = 0;

// Scope guard for the counter. Its destructor runs both on a normal return and when ShowModal
// throws, so the count drops whenever a run ends. Copying is deleted, so no copy can lower the
// count a second time.
class ShownDialog
{
public:
    ShownDialog() { ++shownDialogs; }
    ~ShownDialog() { --shownDialogs; }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;
};

// Rounds to the nearest pixel instead of truncating: 2.5 cells of 9 pixels give lround(22.5) = 23.
unsigned short Scaled(double cells, unsigned short cell)
{
    return static_cast<unsigned short>(std::lround(cells * cell));
}
} // namespace

Ui::SUiFactory& Widgets()
{
    return *Vyko::Singleton<Ui::SUiFactory>::Instance();
}

Ui::SWindowManager& Windows()
{
    return *Vyko::Singleton<Ui::SWindowManager>::Instance();
}

// The cell size is read once, when the grid is made. A later change to the config key does not
// move a grid that already exists.
Grid::Grid() : m_cell(Common::Config::ReadKey(Ui::Keys::FontCellSize)) {}

unsigned short Grid::X(double cells) const
{
    return Scaled(cells, m_cell.m_x);
}

unsigned short Grid::Y(double cells) const
{
    return Scaled(cells, m_cell.m_y);
}

std::string WindowName(const std::string& base)
{
    // With one dialog shown, "FileDialog" becomes "FileDialog 2", and with two shown it becomes
    // "FileDialog 3". With none shown the base is used as it is.
    return shownDialogs == 0 ? base : base + " " + std::to_string(shownDialogs + 1);
}

void RunModal(const boost::intrusive_ptr<Ui::ITitledWindow>& window)
{
    // Declared before leave, so it is destroyed after it. Any leftover window is closed first, and
    // only then does the count drop.
    const ShownDialog shown;
    // The id is copied before the loop. The cleanup asks the window manager by id whether the
    // window is still registered, and the window may already have been closed and removed during
    // the loop.
    const std::uint64_t id = window->GetId();
    struct LeaveNothingBehind
    {
        std::uint64_t id;
        ~LeaveNothingBehind()
        {
            if (Windows().HasWindow(id))
            {
                Windows().Close(id);
            }
        }
    } leave{id};
    Windows().ShowModal(boost::intrusive_ptr<Ui::IWidget>(window), 0);
}

CaptionedButton AddCaptionedButton(const CaptionedButtonDescription& description, Ui::ITitledWindow& window)
{
    CaptionedButton made;
    // The button is two cells square. Its shortcut key presses it from the keyboard.
    made.m_button = Widgets().CreateButton({description.m_name,
                                            {2, 2},
                                            description.m_pressedIcon,
                                            description.m_releasedIcon,
                                            description.m_kind,
                                            0,
                                            description.m_shortcutKey,
                                            {}},
                                           {});
    made.m_caption =
        Widgets().CreateText({description.m_name + "/Caption", description.m_caption, Ui::TextSize::Large, 0});
    made.m_captionClicked = made.m_caption->CreateLink();
    Ui::IButton* button = made.m_button.get();
    // The lambda holds a raw pointer to the button. It relies on made.m_button keeping the button
    // alive for as long as the caption's link can fire.
    made.m_captionClicked->SetCallback([button](std::uint64_t) { button->Press(); });
    window.AddContent(made.m_button);
    window.AddContent(made.m_caption);
    return made;
}

unsigned short WidthOf(const CaptionedButton& button, const Grid& grid)
{
    button.m_caption->Show();
    // Show lays the caption out first, so that its size can be read. The result is 2.5 cells for
    // the button and the gap before the word, plus the word's width.
    return static_cast<unsigned short>(grid.X(2.5) + button.m_caption->GetSize().m_x);
}

void PlaceButton(const CaptionedButton& button, const Grid& grid, Ui::Pixels position)
{
    button.m_button->SetPosition(position);
    // Centres the word on the two-cell button. With rows of 18 pixels and a cap height of 10, the
    // word sits (36 - 10) / 2 = 13 pixels below the button's top.
    const int captionTop = position.m_y + (grid.Y(2) - button.m_caption->GetCapHeight()) / 2;
    button.m_caption->SetPosition(
        {static_cast<unsigned short>(position.m_x + grid.X(2.5)), static_cast<unsigned short>(captionTop)});
}

CaptionedButtonDescription ConfirmButton(const std::string& name, const std::wstring& caption)
{
    return {name,
            caption,
            Ui::ButtonKind::Confirm,
            Tools::IconId::OkButtonDown,
            Tools::IconId::OkButtonUp,
            Window::Key::Return};
}

CaptionedButtonDescription CancelButton(const std::string& name, const std::wstring& caption)
{
    return {name,
            caption,
            Ui::ButtonKind::Cancel,
            Tools::IconId::CancelButtonDown,
            Tools::IconId::CancelButtonUp,
            Window::Key::Escape};
}
} // namespace UiWindows

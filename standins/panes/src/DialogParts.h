#pragma once
// What the file dialog and the message box share: the services they are built with, their cell
// grid, their names, captioned buttons and the modal run that leaves no window of theirs behind.
// Main thread only.
#include <artkit/IconInfo.h>
#include <portal/Key.h>
#include <trellis/Button.h>
#include <trellis/Text.h>
#include <trellis/TitledWindow.h>
#include <trellis/UiFactory.h>
#include <trellis/UiLink.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace UiWindows
{
Ui::SUiFactory& Widgets();
Ui::SWindowManager& Windows();

// Lays out in the interface's cells ("Ui/Font/CellSize"), read when made. Halves are allowed, so
// that a part can be centred on the grid.
class Grid
{
public:
    Grid();

    unsigned short X(double cells) const;
    unsigned short Y(double cells) const;
    Ui::Pixels At(double x, double y) const { return {X(x), Y(y)}; }
    Ui::Pixels Cell() const { return m_cell; }

private:
    Ui::Pixels m_cell;
};

// The name of a new dialog window: the base while no dialog of this library is shown, else with
// a number behind it, so that a dialog made inside another's loop never takes the names of its
// texts (texts of one name share one drawing).
std::string WindowName(const std::string& base);

// Shows the window modally and returns once its loop has ended. A window that the loop leaves
// registered (the frame loop has ended, or the frame function threw) is closed here.
void RunModal(const boost::intrusive_ptr<Ui::ITitledWindow>& window);

// An icon button with a word beside it. A click on the word presses the button, so the word is
// part of what the user can click.
struct CaptionedButton
{
    boost::intrusive_ptr<Ui::IButton> m_button;
    boost::intrusive_ptr<Ui::IText> m_caption;
    boost::intrusive_ptr<Ui::IUiLink> m_captionClicked;
};

struct CaptionedButtonDescription
{
    std::string m_name;
    std::wstring m_caption;
    Ui::ButtonKind m_kind = Ui::ButtonKind::Push;
    Tools::IconId m_pressedIcon = Tools::IconId::Nothing;
    Tools::IconId m_releasedIcon = Tools::IconId::Nothing;
    Window::Key m_shortcutKey = Window::Key::Other;
};

// Two cells square, its word half a cell to its right; added to the window, and to be placed.
CaptionedButton AddCaptionedButton(const CaptionedButtonDescription& description, Ui::ITitledWindow& window);
// The button with its word, the word laid out (shown) to be measured: call it while the window is
// shown or about to be.
unsigned short WidthOf(const CaptionedButton& button, const Grid& grid);
// The button's top-left corner at position, its word beside it.
void PlaceButton(const CaptionedButton& button, const Grid& grid, Ui::Pixels position);
// The OK-and-Cancel look: Confirm with the tick and the Return key, Cancel with the cross and Escape.
CaptionedButtonDescription ConfirmButton(const std::string& name, const std::wstring& caption);
CaptionedButtonDescription CancelButton(const std::string& name, const std::wstring& caption);
} // namespace UiWindows

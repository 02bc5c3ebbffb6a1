#pragma once
// The row of sixteen icon buttons at the top of the application window: file operations, model
// properties, undo and redo, the clipboard, double resolution, the switches of the three floating
// windows, sprite making and exit. The editor builds it once, keeps it for the whole run, binds
// its actions to the options' press links and enables or disables them; the bar owns its buttons.
// Main thread only.
#include <artkit/IconInfo.h>
#include <portal/Key.h>
#include <portal/Mode.h>
#include <toolbelt/Intrudable.h>
#include <trellis/Button.h>
#include <trellis/MenuBar.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>

namespace Editor
{
// The entries' ids: the keys of both tables and of the menu's options, in the bar's order.
namespace MainMenuEntry
{
enum : std::int32_t
{
    NewModel,
    OpenModel,
    Save,
    SaveAs,
    ModelProperties,
    Undo,
    Redo,
    Copy,
    Cut,
    Paste,
    DoubleResolution,
    ToolsWindow,
    Rosetta,
    StudioWindow,
    MakeSprites,
    Exit,
};
} // namespace MainMenuEntry

struct MainMenuIcon
{
    Tools::IconId m_pressedIcon;
    Tools::IconId m_releasedIcon;
    // A separator stands before the entry.
    bool m_startsGroup;
};

struct MainMenuShortcut
{
    // Key::Other: none.
    Window::Key m_key;
    // Held exactly, no more and no fewer.
    Window::ModeSet m_modes;
};

// Sixteen rows each, ids 0 to 15.
extern const std::map<std::int32_t, MainMenuIcon> MainMenuIcons;
extern const std::map<std::int32_t, MainMenuShortcut> MainMenuShortcuts;

// The bar as the tables describe it: the options in id order, each with its shortcut; Toggle for
// the paste entry and the three window switches, which stay pressed while their state holds.
Ui::MenuBarDescription MainMenuDescription();

class MainMenu : public Vyko::Intrudable
{
public:
    using Options = std::map<std::int32_t, Ui::IButton*>;

    // Centres the bar.
    MainMenu(boost::intrusive_ptr<Ui::IMenuBar> bar, Options options);

    // Across the top of the drawable area as the message totem last gave it; the editor calls it
    // again at every refresh, so the bar follows the window's width.
    void Centre();

    Ui::IMenuBar& GetBar() const { return *m_bar; }
    // By entry id; the bar owns the buttons.
    const Options& GetOptions() const { return m_options; }
    Ui::IButton& Option(std::int32_t entry) const { return *m_options.at(entry); }

private:
    boost::intrusive_ptr<Ui::IMenuBar> m_bar;
    Options m_options;
};

// Builds the bar "Editor/MainMenu" from the tables, registers it with the window manager in front
// of the editor's windows, and pairs its options with the entry ids.
boost::intrusive_ptr<MainMenu> MakeMainMenu();
} // namespace Editor

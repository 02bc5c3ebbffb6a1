/*
 * Two tables keyed by entry id give each option its icons, its group start and its shortcut.
 * MainMenuDescription walks the icon table in key order to build the options and separators.
 * MakeMainMenu creates and shows the bar, then walks the same table again to pair the bar's
 * options with entry ids; this relies on the bar returning its options in description order.
 * MainMenu keeps the bar and centres it horizontally on request.
 */
#include "windows/MainMenu.h"

#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <utility>

namespace Editor
{
namespace
{
using Tools::IconId;
using Window::Key;
using Window::Mode;

constexpr Ui::WindowLayer MenuLayer = 2;
constexpr std::uint16_t MenuDepth = 4;

// These four entries are Toggle buttons; every other entry is a Push button.
bool IsToggle(std::int32_t entry)
{
    return entry == MainMenuEntry::Paste || entry == MainMenuEntry::ToolsWindow || entry == MainMenuEntry::Rosetta ||
           entry == MainMenuEntry::StudioWindow;
}
} // namespace

// The icons do not follow the ids: the clipboard's come before undo's and redo's.
const std::map<std::int32_t, MainMenuIcon> MainMenuIcons{
    {MainMenuEntry::NewModel, {IconId::NewModelDown, IconId::NewModelUp, false}},
    {MainMenuEntry::OpenModel, {IconId::OpenModelDown, IconId::OpenModelUp, false}},
    {MainMenuEntry::Save, {IconId::SaveModelDown, IconId::SaveModelUp, false}},
    {MainMenuEntry::SaveAs, {IconId::SaveModelAsDown, IconId::SaveModelAsUp, false}},
    {MainMenuEntry::ModelProperties, {IconId::ModelPropertiesDown, IconId::ModelPropertiesUp, true}},
    {MainMenuEntry::Undo, {IconId::UndoDown, IconId::UndoUp, true}},
    {MainMenuEntry::Redo, {IconId::RedoDown, IconId::RedoUp, false}},
    {MainMenuEntry::Copy, {IconId::CopyDown, IconId::CopyUp, true}},
    {MainMenuEntry::Cut, {IconId::CutDown, IconId::CutUp, false}},
    {MainMenuEntry::Paste, {IconId::PasteDown, IconId::PasteUp, false}},
    {MainMenuEntry::DoubleResolution, {IconId::DoubleResolutionDown, IconId::DoubleResolutionUp, false}},
    {MainMenuEntry::ToolsWindow, {IconId::ToolsDown, IconId::ToolsUp, true}},
    {MainMenuEntry::Rosetta, {IconId::RosettaDown, IconId::RosettaUp, false}},
    {MainMenuEntry::StudioWindow, {IconId::SwitchStudioDown, IconId::SwitchStudioUp, false}},
    {MainMenuEntry::MakeSprites, {IconId::MakeSpritesDown, IconId::MakeSpritesUp, true}},
    {MainMenuEntry::Exit, {IconId::ExitDown, IconId::ExitUp, true}},
};

const std::map<std::int32_t, MainMenuShortcut> MainMenuShortcuts{
    {MainMenuEntry::NewModel, {Key::Other, {}}},
    {MainMenuEntry::OpenModel, {Key::Other, {}}},
    {MainMenuEntry::Save, {Key::S, {Mode::LeftControl}}},
    {MainMenuEntry::SaveAs, {Key::A, {Mode::LeftControl}}},
    {MainMenuEntry::ModelProperties, {Key::Other, {}}},
    {MainMenuEntry::Undo, {Key::Z, {Mode::LeftControl}}},
    {MainMenuEntry::Redo, {Key::Z, {Mode::LeftShift, Mode::LeftControl}}},
    {MainMenuEntry::Copy, {Key::C, {Mode::LeftControl}}},
    {MainMenuEntry::Cut, {Key::X, {Mode::LeftControl}}},
    {MainMenuEntry::Paste, {Key::V, {Mode::LeftControl}}},
    {MainMenuEntry::DoubleResolution, {Key::Other, {}}},
    {MainMenuEntry::ToolsWindow, {Key::Other, {}}},
    {MainMenuEntry::Rosetta, {Key::Other, {}}},
    {MainMenuEntry::StudioWindow, {Key::Other, {}}},
    {MainMenuEntry::MakeSprites, {Key::Other, {}}},
    {MainMenuEntry::Exit, {Key::Other, {}}},
};

Ui::MenuBarDescription MainMenuDescription()
{
    Ui::MenuBarDescription description{{}, {}, {2, 2}, "Editor/MainMenu", MenuDepth};
    // The index of the option before the current entry, 255 before the first: a group that
    // starts at an entry puts its separator after the option before it.
    std::uint8_t previous = 255;
    for (const auto& [entry, icon] : MainMenuIcons)
    {
        // For example, ModelProperties is option 4, so its separator goes after option 3, which is
        // SaveAs. The first entry never starts a group, so 255 is never inserted.
        if (icon.m_startsGroup)
        {
            description.m_separators.insert(previous);
        }
        // at throws std::out_of_range if an id in the icon table has no row in the shortcut table.
        const MainMenuShortcut& shortcut = MainMenuShortcuts.at(entry);
        description.m_options.push_back({icon.m_pressedIcon, icon.m_releasedIcon,
                                         IsToggle(entry) ? Ui::ButtonKind::Toggle : Ui::ButtonKind::Push, shortcut.m_key,
                                         shortcut.m_modes});
        // The counter is a uint8_t, so the first increment wraps it from 255 to 0, the first
        // option's index.
        ++previous;
    }
    return description;
}

MainMenu::MainMenu(boost::intrusive_ptr<Ui::IMenuBar> bar, Options options)
    : m_bar(std::move(bar)), m_options(std::move(options))
{
    Centre();
}

void MainMenu::Centre()
{
    const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    // Signed, so a bar wider than the window sticks out on both sides alike.
    const auto margin = static_cast<std::int16_t>(drawable.m_x - m_bar->GetSize().m_x);
    m_bar->SetPosition({static_cast<unsigned short>(margin >> 1), 0});
}

boost::intrusive_ptr<MainMenu> MakeMainMenu()
{
    auto bar = Vyko::Singleton<Ui::SUiFactory>::Instance()->CreateMenuBar(MainMenuDescription());
    Vyko::Singleton<Ui::SWindowManager>::Instance()->Show(bar, MenuLayer);
    MainMenu::Options options;
    // The iterator advances together with the bar's options, so each option is paired with the id
    // at the same place in the table.
    auto entry = MainMenuIcons.begin();
    for (const auto& option : bar->GetOptions())
    {
        options.emplace(entry->first, option.get());
        ++entry;
    }
    return new MainMenu(std::move(bar), std::move(options));
}
} // namespace Editor

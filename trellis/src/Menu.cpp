/*
 * Builds the menu bar and the pop-up menu from their descriptions. A shared template lays the
 * options, with optional separator panels between them, end to end along the menu's axis, sized
 * from the configured cell size, and hands both lists to the Menu constructor. The two public
 * builders differ only in how each option is made: icon buttons with shortcuts for the bar, push
 * text buttons for the pop-up.
 */
#include "Menu.h"

#include "Button.h"
#include "CellSize.h"
#include "Panel.h"
#include "TextButton.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>

namespace Ui
{
namespace
{
// Builds the options one after another along the menu's axis, each followed by its separator, a
// quarter of an option thick, when one is asked for and it is not the last. makeOption(i) builds
// option i.
template <class MenuType, class MakeOption>
boost::intrusive_ptr<MenuType> BuildMenu(const std::string& name, std::size_t optionCount,
                                         const std::set<std::uint8_t>& separators, const Cells& cells,
                                         std::uint16_t z, MakeOption makeOption)
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    // Every option and separator takes its size from this one value.
    const Pixels option = CellsToPixels(config, cells);
    const auto separatorColor = Color::Uniform(ReadColorKey(config, Keys::NormalSecondaryColor));
    const auto along = [](unsigned short offset) {
        return MenuType::Horizontal ? Pixels{offset, 0} : Pixels{0, offset};
    };
    const unsigned short optionLength = MenuType::Horizontal ? option.m_x : option.m_y;
    // A quarter of an option's length along the axis, rounded down: an option 30 pixels long gives
    // separators 7 pixels thick.
    const auto thickness = static_cast<unsigned short>(optionLength >> 2);
    // Across the axis a separator spans the option's full width or height.
    const Pixels separatorSize = MenuType::Horizontal ? Pixels{thickness, option.m_y} : Pixels{option.m_x, thickness};

    typename MenuType::OptionList options;
    typename MenuType::SeparatorList separatorPanels;
    unsigned short offset = 0;
    for (std::size_t index = 0; index < optionCount; ++index)
    {
        auto built = makeOption(index);
        // Example: with 32-pixel options and a separator after option 0, option 0 sits at 0, the
        // separator at 32 and option 1 at 40.
        built->SetPosition(along(offset));
        offset = static_cast<unsigned short>(offset + optionLength);
        options.push_back(std::move(built));
        // A separator asked for after the last option is skipped, so the menu never ends in one.
        if (separators.count(static_cast<std::uint8_t>(index)) != 0 && index + 1 < optionCount)
        {
            // The separator's name carries the index of the option it follows. It is given z + 1,
            // the same offset Menu::SetZ later gives separators.
            auto separator = MakePanel({name + "/Separator" + std::to_string(index), separatorSize, separatorColor,
                                        static_cast<std::uint16_t>(z + 1)});
            separator->SetPosition(along(offset));
            offset = static_cast<unsigned short>(offset + thickness);
            separatorPanels.push_back(std::move(separator));
        }
    }
    // The menu takes both lists; its constructor assigns it a fresh widget id.
    return new MenuType(std::move(options), std::move(separatorPanels), z, name);
}
} // namespace

boost::intrusive_ptr<IMenuBar> MakeMenuBar(const MenuBarDescription& description)
{
    return BuildMenu<MenuBar>(
        description.m_name, description.m_options.size(), description.m_separators, description.m_cells,
        description.m_z, [&](std::size_t index) {
            const MenuOption& option = description.m_options[index];
            return MakeButton({description.m_name + "/Button" + std::to_string(index), description.m_cells,
                               option.m_pressedIcon, option.m_releasedIcon, option.m_kind, description.m_z,
                               option.m_shortcutKey, option.m_shortcutModes},
                              {});
        });
}

boost::intrusive_ptr<IPopUpMenu> MakePopUpMenu(const PopUpMenuDescription& description)
{
    return BuildMenu<PopUpMenu>(description.m_name, description.m_options.size(), description.m_separators,
                                description.m_cells, description.m_z, [&](std::size_t index) {
                                    // Pop-up options are all push buttons, named by their index
                                    // like the bar's buttons.
                                    return MakeTextButton({description.m_name + "/Option" + std::to_string(index),
                                                           description.m_options[index], description.m_cells,
                                                           ButtonKind::Push, description.m_z, 0});
                                });
}
} // namespace Ui

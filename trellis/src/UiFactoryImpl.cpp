/*
 * Builds every widget kind through one process-wide factory: each Create call passes its
 * description to the matching Make builder and returns the new widget, and scroll bars first get
 * their orientation's arrow and handle icons. The factory also keeps a table of string sets by
 * language name, with the current set shared from that table. It makes the debug panel on first
 * request and reuses it afterwards. ManufactureUiWidgetFactory is the entry point: it checks the
 * call count and the required services before it constructs the factory.
 */
#include "UiFactoryImpl.h"

#include "Button.h"
#include "DebugPanel.h"
#include "EditBox.h"
#include "EnglishStrings.h"
#include "Frame.h"
#include "Icon.h"
#include "Image.h"
#include "Menu.h"
#include "NumericUpDown.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "Text.h"
#include "TextButton.h"
#include "TextLines.h"
#include "TextPanel.h"
#include "TitleBar.h"
#include "TitledWindow.h"
#include "TitledWindowDecorator.h"

#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <common/FactoryChecks.h>
#include <prism/Prism.h>
#include <primitives/PrimitivesFactory.h>

namespace Ui
{
namespace
{
// Calls of the export in this process, failed ones included.
int factories = 0;

// Key of the one string set the constructor registers, and the set SetLanguage falls back to for
// any name it does not find.
const std::wstring English = L"English";

// The icons of the increment, decrement and handle buttons, released then pressed.
ScrollBarRecord ScrollBarOf(const ScrollBarDescription& description, ScrollBarOrientation orientation)
{
    using Tools::IconId;
    // Horizontal bars take right arrows for the increment button and left arrows for decrement;
    // vertical bars take down and up arrows, in the same released-then-pressed pairs.
    const bool horizontal = orientation == ScrollBarOrientation::Horizontal;
    // Name, cells, count and z come from the description unchanged; only the icons depend on the
    // orientation.
    return {description.m_name,
            orientation,
            horizontal ? IconId::ArrowRightUp : IconId::ArrowDownUp,
            horizontal ? IconId::ArrowRightDown : IconId::ArrowDownDown,
            horizontal ? IconId::ArrowLeftUp : IconId::ArrowUpUp,
            horizontal ? IconId::ArrowLeftDown : IconId::ArrowUpDown,
            IconId::ScrollBarHandleUp,
            IconId::ScrollBarHandleDown,
            description.m_cells,
            {2, 2},
            description.m_count,
            description.m_z};
}
} // namespace

UiFactoryImpl::UiFactoryImpl()
{
    // English is the only language registered, so begin() on the next line is its entry, and it
    // starts as the current set.
    m_languages.emplace(English, new EnglishStrings());
    m_strings = m_languages.begin()->second;
}

// Releases the debug panel first, then the current set, then the table, which drops the factory's
// own references to every language.
UiFactoryImpl::~UiFactoryImpl()
{
    m_debugPanel.reset();
    m_strings.reset();
    m_languages.clear();
}

boost::intrusive_ptr<IFrame> UiFactoryImpl::CreateFrame(const FrameDescription& description)
{
    return MakeFrame(description);
}

boost::intrusive_ptr<IImage> UiFactoryImpl::CreateImage(const ImageDescription& description)
{
    return MakeImage(description);
}

boost::intrusive_ptr<IPanel> UiFactoryImpl::CreatePanel(const PanelDescription& description)
{
    return MakePanel(description);
}

boost::intrusive_ptr<IImage> UiFactoryImpl::CreateIcon(Tools::IconId icon)
{
    return MakeIcon(icon);
}

boost::intrusive_ptr<IImage> UiFactoryImpl::CreateCursorIcon(Tools::IconId icon)
{
    return MakeCursorIcon(icon);
}

boost::intrusive_ptr<IButton> UiFactoryImpl::CreateButton(const ButtonDescription& description,
                                                          const ButtonColors& colors)
{
    return MakeButton(description, colors);
}

boost::intrusive_ptr<IText> UiFactoryImpl::CreateText(const TextDescription& description)
{
    return MakeText(description);
}

boost::intrusive_ptr<ITitleBar> UiFactoryImpl::CreateTitleBar(const TitleBarDescription& description)
{
    return MakeTitleBar(description);
}

boost::intrusive_ptr<ITextPanel> UiFactoryImpl::CreateTextPanel(const TextPanelDescription& description)
{
    return MakeTextPanel(description);
}

boost::intrusive_ptr<IMenuBar> UiFactoryImpl::CreateMenuBar(const MenuBarDescription& description)
{
    return MakeMenuBar(description);
}

boost::intrusive_ptr<ITextButton> UiFactoryImpl::CreateTextButton(const TextButtonDescription& description)
{
    return MakeTextButton(description);
}

boost::intrusive_ptr<IPopUpMenu> UiFactoryImpl::CreatePopUpMenu(const PopUpMenuDescription& description)
{
    return MakePopUpMenu(description);
}

boost::intrusive_ptr<INumericUpDown> UiFactoryImpl::CreateNumericUpDown(const NumericUpDownDescription& description)
{
    return MakeNumericUpDown(description);
}

boost::intrusive_ptr<ITitledWindow> UiFactoryImpl::CreateTitledWindow(const TitledWindowDescription& description)
{
    return MakeTitledWindow(description);
}

boost::intrusive_ptr<IEditBox> UiFactoryImpl::CreateEditBox(const EditBoxDescription& description)
{
    return MakeEditBox(description);
}

// Both scroll bar calls share ScrollBarOf and differ only in the orientation passed to it.
boost::intrusive_ptr<IScrollBar> UiFactoryImpl::CreateHorizontalScrollBar(const ScrollBarDescription& description)
{
    return MakeScrollBar(ScrollBarOf(description, ScrollBarOrientation::Horizontal));
}

boost::intrusive_ptr<IScrollBar> UiFactoryImpl::CreateVerticalScrollBar(const ScrollBarDescription& description)
{
    return MakeScrollBar(ScrollBarOf(description, ScrollBarOrientation::Vertical));
}

// Made on the first call and kept, so every caller gets the same panel until the factory is
// destroyed.
boost::intrusive_ptr<IDebugPanel> UiFactoryImpl::GetDebugPanel()
{
    if (!m_debugPanel)
    {
        m_debugPanel = MakeDebugPanel();
    }
    return m_debugPanel;
}

boost::intrusive_ptr<ITitledWindowDecorator> UiFactoryImpl::CreateTitledWindowDecorator()
{
    // Unlike the debug panel, a new decorator on every call; the factory keeps none.
    return new TitledWindowDecorator();
}

void UiFactoryImpl::SetLanguage(const std::wstring& language)
{
    const auto found = m_languages.find(language);
    // An unknown name makes English current rather than keeping the current set; e.g.
    // SetLanguage(L"French") with only English registered selects English.
    m_strings = found != m_languages.end() ? found->second : m_languages.at(English);
}

IStrings* UiFactoryImpl::GetStrings() const
{
    // The pointer stays valid after a later SetLanguage, because the table still holds every set
    // until the factory is destroyed.
    return m_strings.get();
}

std::vector<boost::intrusive_ptr<IText>> UiFactoryImpl::CreateTextLines(const std::wstring& text,
                                                                        const std::string& name,
                                                                        std::uint16_t widthInCells, TextSize textSize)
{
    // Qualified, so it calls the free function of the same name rather than this member.
    return Ui::CreateTextLines(text, name, widthInCells, textSize);
}

SUiFactory* ManufactureUiWidgetFactory()
{
    // The call count is checked first, then each service the widgets depend on; the factory is
    // constructed only after all checks.
    Common::RefuseSecondCall(factories, "Multiple instances of UI Factory!");
    Common::RequireService<Common::Unique::SRuntimeUniqueId>("Ui Factory requires Runtime Unique Id!");
    Common::RequireService<Vulkan::SPrism>("Ui Factory requires Prism!");
    Common::RequireService<Primitives::SPrimitivesFactory>("Ui Factory requires Primitives Factory!");
    Common::RequireService<Tools::Content::STools>("Ui Factory requires Artkit!");
    Common::RequireService<Common::SMessageTotem>("Ui Factory requires message totem!");
    Common::RequireService<Common::Config::SConfigFile>("Ui Factory requires config file!");
    return new UiFactoryImpl();
}
} // namespace Ui

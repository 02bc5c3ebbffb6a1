#pragma once
// The entry through which every module makes user-interface widgets. Made once by the host,
// which owns it; every widget it hands out carries one reference for the caller, and the string
// table it hands out lives as long as the factory. Main thread only.
#include <trellis/Button.h>
#include <trellis/DebugPanel.h>
#include <trellis/EditBox.h>
#include <trellis/Frame.h>
#include <trellis/Image.h>
#include <trellis/MenuBar.h>
#include <trellis/NumericUpDown.h>
#include <trellis/Panel.h>
#include <trellis/PopUpMenu.h>
#include <trellis/ScrollBar.h>
#include <trellis/Strings.h>
#include <trellis/Text.h>
#include <trellis/TextButton.h>
#include <trellis/TextPanel.h>
#include <trellis/TitleBar.h>
#include <trellis/TitledWindow.h>
#include <trellis/TitledWindowDecorator.h>

#include <artkit/IconInfo.h>
#include <common/Export.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Ui
{
class VYKO_API SUiFactory
{
public:
    virtual ~SUiFactory() = default;

    virtual boost::intrusive_ptr<IFrame> CreateFrame(const FrameDescription& description) = 0;
    virtual boost::intrusive_ptr<IImage> CreateImage(const ImageDescription& description) = 0;
    virtual boost::intrusive_ptr<IPanel> CreatePanel(const PanelDescription& description) = 0;
    // The icon in its own size under its configuration key, at z 0; Nothing draws nothing. An icon
    // the atlas lacks shows the missing-icon picture.
    virtual boost::intrusive_ptr<IImage> CreateIcon(Tools::IconId icon) = 0;
    // The same under the cursor's overlay kind, also for Nothing.
    virtual boost::intrusive_ptr<IImage> CreateCursorIcon(Tools::IconId icon) = 0;
    virtual boost::intrusive_ptr<IButton> CreateButton(const ButtonDescription& description,
                                                       const ButtonColors& colors) = 0;
    virtual boost::intrusive_ptr<IText> CreateText(const TextDescription& description) = 0;
    virtual boost::intrusive_ptr<ITitleBar> CreateTitleBar(const TitleBarDescription& description) = 0;
    virtual boost::intrusive_ptr<ITextPanel> CreateTextPanel(const TextPanelDescription& description) = 0;
    virtual boost::intrusive_ptr<IMenuBar> CreateMenuBar(const MenuBarDescription& description) = 0;
    virtual boost::intrusive_ptr<ITextButton> CreateTextButton(const TextButtonDescription& description) = 0;
    virtual boost::intrusive_ptr<IPopUpMenu> CreatePopUpMenu(const PopUpMenuDescription& description) = 0;
    virtual boost::intrusive_ptr<INumericUpDown> CreateNumericUpDown(const NumericUpDownDescription& description) = 0;
    virtual boost::intrusive_ptr<ITitledWindow> CreateTitledWindow(const TitledWindowDescription& description) = 0;
    virtual boost::intrusive_ptr<IEditBox> CreateEditBox(const EditBoxDescription& description) = 0;
    // Arrow buttons of 2 × 2 cells at both ends and a handle between.
    virtual boost::intrusive_ptr<IScrollBar> CreateHorizontalScrollBar(const ScrollBarDescription& description) = 0;
    virtual boost::intrusive_ptr<IScrollBar> CreateVerticalScrollBar(const ScrollBarDescription& description) = 0;
    // The one shared debug panel, made on first use.
    virtual boost::intrusive_ptr<IDebugPanel> GetDebugPanel() = 0;
    // A new decorator at every call.
    virtual boost::intrusive_ptr<ITitledWindowDecorator> CreateTitledWindowDecorator() = 0;
    // By exact name; a language the factory lacks selects "English".
    virtual void SetLanguage(const std::wstring& language) = 0;
    // The current table; the factory keeps ownership.
    virtual IStrings* GetStrings() const = 0;
    // The text broken at spaces into unplaced lines that fit the width.
    virtual std::vector<boost::intrusive_ptr<IText>> CreateTextLines(const std::wstring& text, const std::string& name,
                                                                     std::uint16_t widthInCells, TextSize textSize) = 0;
};

// One call per process, counted before the checks: a second call is refused, and so is a call
// while the runtime unique ids, the renderer, the primitives factory, the asset tools, the message
// totem or the configuration file (checked in that order) is missing; each with an application
// error.
VYKO_API SUiFactory* ManufactureUiWidgetFactory();
} // namespace Ui

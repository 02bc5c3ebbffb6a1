/*
 * Declares the concrete factory behind SUiFactory. Its Create methods return each widget through
 * an intrusive pointer, while its private members keep the string sets and the debug panel alive
 * for the factory's lifetime. Callers reach it through the interface, and
 * ManufactureUiWidgetFactory constructs it.
 */
#pragma once
// The widget factory: hands each description to its widget's builder, and owns the string tables
// and the one debug panel.
#include <trellis/UiFactory.h>

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>

namespace Ui
{
class UiFactoryImpl final : public SUiFactory
{
public:
    UiFactoryImpl();
    ~UiFactoryImpl() override;

    boost::intrusive_ptr<IFrame> CreateFrame(const FrameDescription& description) override;
    boost::intrusive_ptr<IImage> CreateImage(const ImageDescription& description) override;
    boost::intrusive_ptr<IPanel> CreatePanel(const PanelDescription& description) override;
    boost::intrusive_ptr<IImage> CreateIcon(Tools::IconId icon) override;
    boost::intrusive_ptr<IImage> CreateCursorIcon(Tools::IconId icon) override;
    boost::intrusive_ptr<IButton> CreateButton(const ButtonDescription& description, const ButtonColors& colors) override;
    boost::intrusive_ptr<IText> CreateText(const TextDescription& description) override;
    boost::intrusive_ptr<ITitleBar> CreateTitleBar(const TitleBarDescription& description) override;
    boost::intrusive_ptr<ITextPanel> CreateTextPanel(const TextPanelDescription& description) override;
    boost::intrusive_ptr<IMenuBar> CreateMenuBar(const MenuBarDescription& description) override;
    boost::intrusive_ptr<ITextButton> CreateTextButton(const TextButtonDescription& description) override;
    boost::intrusive_ptr<IPopUpMenu> CreatePopUpMenu(const PopUpMenuDescription& description) override;
    boost::intrusive_ptr<INumericUpDown> CreateNumericUpDown(const NumericUpDownDescription& description) override;
    boost::intrusive_ptr<ITitledWindow> CreateTitledWindow(const TitledWindowDescription& description) override;
    boost::intrusive_ptr<IEditBox> CreateEditBox(const EditBoxDescription& description) override;
    boost::intrusive_ptr<IScrollBar> CreateHorizontalScrollBar(const ScrollBarDescription& description) override;
    boost::intrusive_ptr<IScrollBar> CreateVerticalScrollBar(const ScrollBarDescription& description) override;
    boost::intrusive_ptr<IDebugPanel> GetDebugPanel() override;
    boost::intrusive_ptr<ITitledWindowDecorator> CreateTitledWindowDecorator() override;
    void SetLanguage(const std::wstring& language) override;
    // A raw pointer into the factory's table; a caller must not keep it past the factory.
    IStrings* GetStrings() const override;
    std::vector<boost::intrusive_ptr<IText>> CreateTextLines(const std::wstring& text, const std::string& name,
                                                             std::uint16_t widthInCells, TextSize textSize) override;

private:
    // String sets by language name; English is entered by the constructor and stays until the
    // destructor.
    std::map<std::wstring, boost::intrusive_ptr<IStrings>> m_languages;
    // The current set, always one of the table's entries: the constructor and SetLanguage only
    // ever assign an entry of m_languages.
    boost::intrusive_ptr<IStrings> m_strings;
    // Null until the first GetDebugPanel call; reset by the destructor.
    boost::intrusive_ptr<IDebugPanel> m_debugPanel;
};
} // namespace Ui

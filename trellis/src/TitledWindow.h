#pragma once
// The titled window: a title bar, a content background below it, and the contents by id. The
// contents lie at the window's z, the bar and the background behind the deepest content.
#include "CompositeWidget.h"

#include <trellis/FramedPanel.h>
#include <trellis/TitleBar.h>
#include <trellis/TitledWindow.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Ui
{
class TitledWindow final : public ITitledWindow, public CompositeWidget
{
public:
    TitledWindow(boost::intrusive_ptr<ITitleBar> titleBar, boost::intrusive_ptr<IFramedPanel> background,
                 std::string name, std::uint32_t closeMode, std::uint16_t z);

    boost::intrusive_ptr<ITitleBar> GetTitleBar() const override;
    boost::intrusive_ptr<IWidget> FindContent(std::uint64_t id) const override;
    void AddContent(boost::intrusive_ptr<IWidget> content) override;
    void RemoveContent(std::uint64_t id) override;
    void SetTitle(const std::wstring& title) override;
    void SetCustomShow(std::function<void()> show) override;
    void ResetCustomShow() override;

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    // Nothing once closed; else the bar, the background, then the custom show.
    void Show() override;
    void Hide() override;
    // With close mode CloseOnlyHides only a Hide.
    void Close() override;
    bool IsShown() const override;
    // The deepest content's depth added to that of the bar or the background, whichever is deeper.
    std::uint8_t GetZDepth() const override;
    void SetZ(std::uint16_t z) override;
    // Title bar, background, then the contents by ascending id. This twin, the one tree walks
    // take, first lets go of the removed contents.
    std::vector<IWidget*> GetChildren() override;
    // The same parts without letting go of anything.
    std::vector<IWidget*> GetChildren() const override;
    std::uint32_t GetState() const override;
    // Passed to every part and content.
    void SetState(std::uint32_t state) override;

    Pixels GetSize() const override;

private:
    void ShowContents();
    std::vector<IWidget*> Parts() const;

    std::function<void()> m_customShow;
    boost::intrusive_ptr<ITitleBar> m_titleBar;
    boost::intrusive_ptr<IFramedPanel> m_background;
    std::uint32_t m_state = 1;
    std::uint8_t m_contentDepth = 0;
    std::uint32_t m_closeMode;
    std::map<std::uint64_t, boost::intrusive_ptr<IWidget>> m_contents;
    // Closed contents kept alive until the next tree walk.
    std::vector<boost::intrusive_ptr<IWidget>> m_removed;
};

// The bar has the window's close button, the close icons and the title, at z 0; the background,
// at z 0 below it, is filled with "Ui/BackgroundColor" and outlined with "Ui/BaseColor". An
// unreadable key is fatal and builds nothing.
boost::intrusive_ptr<ITitledWindow> MakeTitledWindow(const TitledWindowDescription& description);
} // namespace Ui

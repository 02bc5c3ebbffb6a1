#pragma once
// A window: a title bar over a framed content background, and any number of contents that the
// caller adds and places in absolute pixels. The contents lie at the window's z, the bar and the
// background behind the deepest of them. Handed out as a counted reference; it owns its parts and
// contents. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/TitleBar.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace Ui
{
struct TitledWindowDescription
{
    std::string m_name;
    // Of the content background.
    Cells m_cells;
    // (0, 0): no close button.
    Cells m_closeButtonCells;
    std::wstring m_title;
    // CloseOnlyHides: Close hides the window, which can be shown again; any other value closes it
    // for good.
    std::uint32_t m_closeMode = 0;
    std::uint16_t m_z = 0;
};

// The close mode of a window that Close only hides.
inline constexpr std::uint32_t CloseOnlyHides = 1;

class VYKO_API ITitledWindow : public virtual IWidget, public virtual IRectangular
{
public:
    virtual boost::intrusive_ptr<ITitleBar> GetTitleBar() const = 0;
    // Null when no content has the id.
    virtual boost::intrusive_ptr<IWidget> FindContent(std::uint64_t id) const = 0;
    // A widget already held is ignored. The content takes the window's z; its place is the caller's.
    virtual void AddContent(boost::intrusive_ptr<IWidget> content) = 0;
    // Closes the content and keeps it alive until the next tree walk over the window, so that a
    // content may remove itself from its own event's callback. An unknown id is ignored.
    virtual void RemoveContent(std::uint64_t id) = 0;
    virtual void SetTitle(const std::wstring& title) = 0;
    // Runs at every Show after the bar and the background, and decides which contents appear; an
    // empty function makes Show raise std::bad_function_call.
    virtual void SetCustomShow(std::function<void()> show) = 0;
    // Back to showing every content.
    virtual void ResetCustomShow() = 0;
};
} // namespace Ui

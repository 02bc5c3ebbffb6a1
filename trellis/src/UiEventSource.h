#pragma once
// The event of a widget that others subscribe to through links: one per primitive and per event
// of a composite, owned by its widget. It never holds a reference to a link. Main thread only.
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace Ui
{
class UiLinkImpl;

class UiEventSource
{
public:
    UiEventSource() = default;
    // Links still held elsewhere become inert.
    ~UiEventSource();
    UiEventSource(const UiEventSource&) = delete;
    UiEventSource& operator=(const UiEventSource&) = delete;

    boost::intrusive_ptr<IUiLink> CreateLink();
    // Calls every link that is not muted, in the order of their addresses, with value. Callbacks
    // may release links (their own included) and even the source's widget: a link released
    // during the walk is skipped, and the walk ends if the source goes away.
    void Fire(std::uint64_t value);
    void Remove(const UiLinkImpl& link);
    std::size_t LinkCount() const { return m_links.size(); }

private:
    std::map<std::uint64_t, UiLinkImpl*> m_links;
    // False once the source is destroyed; a walk keeps its own share to notice that.
    std::shared_ptr<bool> m_alive;
};
} // namespace Ui

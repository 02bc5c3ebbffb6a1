#pragma once
// One subscription to a UI event source. The subscriber holds the link; the source only knows its
// address. Whichever of the two goes first unhooks the other: a released link leaves its source's
// map, a destroyed source leaves its links inert.
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Ui
{
class UiEventSource;

class UiLinkImpl final : public IUiLink
{
public:
    // A null source makes an inert link.
    explicit UiLinkImpl(UiEventSource* const source);
    ~UiLinkImpl() override;

    void SetCallback(const UiCallback& callback) override;
    void Clear() override;
    bool IsNull() const override;
    void Mute() override;

    bool IsMuted() const { return m_muted; }
    // Runs a copy of the callback, so a callback may release its own link.
    void Call(std::uint64_t value) const;
    // Unique to this link for the whole run, so that a new link at a freed address is not taken
    // for the old one.
    std::uint64_t Serial() const { return m_serial; }
    // The source is going away: nothing will call this link again.
    void Detach();

private:
    UiEventSource* m_source;
    UiCallback m_callback = [](std::uint64_t) {};
    bool m_muted = false;
    std::uint64_t m_serial;
};

// The one process-wide link without source that composite widgets hand out. It is never called,
// keeps no callback and lives until the process ends.
boost::intrusive_ptr<IUiLink> InertLink();
} // namespace Ui

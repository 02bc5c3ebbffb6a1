#include "UiLinkImpl.h"

#include "UiEventSource.h"

#include <atomic>

namespace Ui
{
namespace
{
std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}
} // namespace

UiLinkImpl::UiLinkImpl(UiEventSource* const source) : m_source(source), m_serial(NextSerial()) {}

UiLinkImpl::~UiLinkImpl()
{
    if (m_source)
    {
        m_source->Remove(*this);
    }
}

void UiLinkImpl::SetCallback(const UiCallback& callback)
{
    // Nothing calls a link without source; keeping the callback would only keep what it holds alive.
    if (m_source)
    {
        m_callback = callback;
    }
}

void UiLinkImpl::Clear()
{
    m_callback = [](std::uint64_t) {};
}

bool UiLinkImpl::IsNull() const
{
    return m_source == nullptr;
}

void UiLinkImpl::Mute()
{
    m_muted = true;
}

void UiLinkImpl::Call(std::uint64_t value) const
{
    const UiCallback callback = m_callback;
    callback(value);
}

void UiLinkImpl::Detach()
{
    m_source = nullptr;
    Clear();
}

boost::intrusive_ptr<IUiLink> InertLink()
{
    // Held by one reference of its own that is never given back.
    static UiLinkImpl* const inert = [] {
        auto* link = new UiLinkImpl(nullptr);
        intrusive_ptr_add_ref(link);
        return link;
    }();
    return inert;
}
} // namespace Ui

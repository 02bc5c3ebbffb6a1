/*
 * Keeps a map from each link's address to the link and calls the links in that order when the
 * source fires. Firing copes with callbacks that release links or destroy the source.
 */
#include "UiEventSource.h"

#include "UiLinkImpl.h"

#include <utility>
#include <vector>

namespace Ui
{
namespace
{
std::uint64_t KeyOf(const UiLinkImpl& link)
{
    // The address serves as the key, so the map's order is address order.
    return reinterpret_cast<std::uintptr_t>(&link);
}
} // namespace

UiEventSource::~UiEventSource()
{
    if (m_alive)
    {
        *m_alive = false;
    }
    for (const auto& [key, link] : m_links)
    {
        link->Detach();
    }
}

boost::intrusive_ptr<IUiLink> UiEventSource::CreateLink()
{
    boost::intrusive_ptr<UiLinkImpl> link(new UiLinkImpl(this));
    m_links.emplace(KeyOf(*link), link.get());
    return link;
}

void UiEventSource::Fire(std::uint64_t value)
{
    if (m_links.empty())
    {
        return;
    }
    if (!m_alive)
    {
        // The flag is made on the first fire that has links, and the destructor sets it false.
        m_alive = std::make_shared<bool>(true);
    }
    const std::shared_ptr<bool> alive = m_alive;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> snapshot;
    snapshot.reserve(m_links.size());
    for (const auto& [key, link] : m_links)
    {
        // The serials are recorded up front; a link later found at the key with a different serial
        // is not called.
        snapshot.emplace_back(key, link->Serial());
    }
    for (const auto& [key, serial] : snapshot)
    {
        if (!*alive)
        {
            return;
        }
        const auto found = m_links.find(key);
        if (found == m_links.end() || found->second->Serial() != serial || found->second->IsMuted())
        {
            continue;
        }
        found->second->Call(value);
    }
}

void UiEventSource::Remove(const UiLinkImpl& link)
{
    m_links.erase(KeyOf(link));
}
} // namespace Ui

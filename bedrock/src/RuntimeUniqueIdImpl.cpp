#include "RuntimeUniqueIdImpl.h"

namespace Common::Unique
{
namespace
{
const std::string_view g_idStart = "/$";
constexpr char g_idEnd = '#';
// Deep enough that overrides released out of order never empty the stack.
constexpr std::size_t g_initialCounters = 10000;
} // namespace

RuntimeUniqueIdImpl::RuntimeUniqueIdImpl() : m_counters(g_initialCounters, 0)
{
}

std::int64_t RuntimeUniqueIdImpl::NextId()
{
    return ++m_counters.back();
}

std::string RuntimeUniqueIdImpl::NextIdText()
{
    return std::string(g_idStart) + ToText(NextId()) + g_idEnd;
}

std::string RuntimeUniqueIdImpl::ToText(std::int64_t id)
{
    return std::to_string(id);
}

std::string RuntimeUniqueIdImpl::Compose(std::string_view text, std::int64_t id)
{
    return ToText(id) + std::string(text);
}

std::string RuntimeUniqueIdImpl::MakeUnique(std::string_view text)
{
    // Earlier id texts at the front are dropped, however many there are, so a name made unique
    // twice carries one id only.
    for (;;)
    {
        if (text.empty())
        {
            return NextIdText() + "/object";
        }
        const auto idEnd = text.find(g_idEnd);
        if (!text.starts_with(g_idStart) || idEnd == std::string_view::npos)
        {
            return NextIdText() + std::string(text);
        }
        text.remove_prefix(idEnd + 1);
    }
}

boost::intrusive_ptr<IScopedIdOverride> RuntimeUniqueIdImpl::PushOverride(std::int64_t start)
{
    boost::intrusive_ptr<IScopedIdOverride> handle(new ScopedOverride(m_counters));
    m_counters.push_back(start);
    return handle;
}

ScopedOverride::~ScopedOverride()
{
    m_counters->pop_back();
}
} // namespace Common::Unique

/*
 * Gives each reactor a fresh runtime-unique id and, on destruction, has the collector drop that id
 * from its registries.
 */
#include "ReactorID.h"

#include "InputCollectorImpl.h"

#include <bedrock/RuntimeUniqueId.h>
#include <toolbelt/Singleton.h>

namespace Window
{
ReactorID::ReactorID(InputCollectorImpl* collector, std::uint8_t level)
    : m_level(level), m_id(Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextId()), m_collector(collector)
{
}

ReactorID::~ReactorID()
{
    m_collector->RemoveReactor(m_id);
}
} // namespace Window

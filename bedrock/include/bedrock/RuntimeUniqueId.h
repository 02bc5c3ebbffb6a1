#pragma once
// Numbers and names unique within one run of the process ("/$17#..."). Never stored in files.
// Made once by the host; an override handle belongs to its caller and must be released before the
// provider, in reverse order of creation. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Common
{
// Releasing it pops the counter that PushOverride pushed.
class VYKO_API IScopedIdOverride : public Vyko::Intrudable
{
};
} // namespace Common

namespace Common::Unique
{
class VYKO_API SRuntimeUniqueId
{
public:
    virtual ~SRuntimeUniqueId() = default;

    virtual std::int64_t NextId() = 0;
    // "/$" + NextId + "#".
    virtual std::string NextIdText() = 0;
    virtual std::string ToText(std::int64_t id) = 0;
    virtual std::string Compose(std::string_view text, std::int64_t id) = 0;
    // A new id text followed by text, with any leading id texts of text dropped.
    virtual std::string MakeUnique(std::string_view text) = 0;
    virtual boost::intrusive_ptr<IScopedIdOverride> PushOverride(std::int64_t start) = 0;
};

// Throws "Multiple instances of SRuntimeUniqueId!" at a second call.
VYKO_API SRuntimeUniqueId* Manufacture();
} // namespace Common::Unique

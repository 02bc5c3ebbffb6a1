#pragma once
// A renderable's pool of ready-made instance records, uploaded only after a change. A hidden
// static instance carries the Discard effect; a released one stays drawn as last placed until a
// new request reuses it. Owned by its renderable; callers hold it reference counted, but only
// while the renderable lives. Main thread only.
#include <common/Export.h>
#include <prism/Instance.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Vulkan
{
class VYKO_API IStaticPool : public Vyko::Intrudable
{
public:
    // An empty name makes an unnamed instance ("/S" and a counter). A released instance is reused
    // first and keeps the name it was made with.
    virtual boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) = 0;
    // Records ever made; it never counts down.
    virtual std::uint64_t GetCount() const = 0;
    // The shown flag is kept for callers; drawing does not consult it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void CleanUp() = 0;
};
} // namespace Vulkan

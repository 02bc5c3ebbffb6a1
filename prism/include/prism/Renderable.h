#pragma once
// A named piece of geometry filed under a content kind: one mesh and the pools of its placements.
// The renderer owns renderables; callers keep the raw pointer only while the renderer lives and
// never release it. A renderable without instances is dropped at the renderer's next clean-up
// unless it is persistent. Main thread only.
#include <common/Export.h>
#include <prism/GeneralPool.h>
#include <prism/Instance.h>
#include <prism/Mesh.h>
#include <prism/MeshBuilder.h>
#include <prism/StaticPool.h>
#include <prism/TransientsPool.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Vulkan
{
class VYKO_API IRenderable : public Vyko::Intrudable
{
public:
    // reopen = true lets a mesh that has been drawn be filled again; with false such a mesh hands
    // out a builder that ignores every call.
    virtual IMeshBuilder* GetMeshBuilder(bool reopen) = 0;
    virtual IMesh* GetMesh() = 0;
    virtual const std::string& GetName() const = 0;
    // A new, visible instance in the renderable's general pool "/Main".
    virtual boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) = 0;
    virtual bool IsPersistent() const = 0;
    virtual void SetPersistent(bool persistent) = 0;
    // Pools are found by name, compared as bytes; "/Main" exists from the start.
    virtual boost::intrusive_ptr<IGeneralPool> GetOrCreateGeneralPool(const std::string& name) = 0;
    // Null when there is none; makes nothing.
    virtual boost::intrusive_ptr<IGeneralPool> FindGeneralPool(const std::string& name) = 0;
    virtual boost::intrusive_ptr<ITransientsPool> GetOrCreateTransientsPool(const std::string& name) = 0;
    virtual boost::intrusive_ptr<ITransientsPool> FindTransientsPool(const std::string& name) = 0;
    virtual boost::intrusive_ptr<IStaticPool> GetOrCreateStaticPool(const std::string& name) = 0;
    virtual boost::intrusive_ptr<IStaticPool> FindStaticPool(const std::string& name) = 0;
};
} // namespace Vulkan

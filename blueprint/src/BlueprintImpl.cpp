/*
 * Creates bricks and models, and keeps one mesh per key from BrickMeshKey, so every brick that
 * looks alike in a view shares a single mesh.
 */
#include "BlueprintImpl.h"

#include "BrickImpl.h"
#include "BrickMeshes.h"
#include "ModelImpl.h"

namespace Model
{
boost::intrusive_ptr<IBrick> BlueprintImpl::NewBrick(BrickKind kind)
{
    return new BrickImpl(kind);
}

boost::intrusive_ptr<Primitives::IMesh> BlueprintImpl::SharedBrickMesh(const boost::intrusive_ptr<IBrick>& brick,
                                                                       BrickView view)
{
    // Position is not part of the key, so bricks that differ only in place get the same mesh.
    std::string key = BrickMeshKey(*brick, view);
    if (const auto found = m_meshes.find(key); found != m_meshes.end())
    {
        return found->second;
    }
    auto mesh = BuildBrickMesh(*brick, view);
    m_meshes.emplace(std::move(key), mesh);
    return mesh;
}

boost::intrusive_ptr<IModel> BlueprintImpl::NewModel(const std::string& name,
                                                     const Vyko::three_dimensional_coordinate<unsigned short>& size)
{
    return new ModelImpl(name, size);
}
} // namespace Model

#pragma once
#include <blueprint/Blueprint.h>

#include <map>
#include <string>

namespace Model
{
class BlueprintImpl final : public SBlueprint
{
public:
    boost::intrusive_ptr<IBrick> NewBrick(BrickKind kind) override;
    boost::intrusive_ptr<Primitives::IMesh> SharedBrickMesh(const boost::intrusive_ptr<IBrick>& brick,
                                                            BrickView view) override;
    boost::intrusive_ptr<IModel> NewModel(const std::string& name,
                                          const Vyko::three_dimensional_coordinate<unsigned short>& size) override;

private:
    // By cache key; never evicted, so every distinct look is built once per run.
    std::map<std::string, boost::intrusive_ptr<Primitives::IMesh>> m_meshes;
};
} // namespace Model

#pragma once
#include <masonry/ModelFile.h>

#include <initializer_list>
#include <string>

namespace Brick
{
// Holds nothing: every call finds the model service and the message log in the registry.
class ModelFileImpl final : public SModelFile
{
public:
    boost::intrusive_ptr<Model::IModel> Read(const Vyko::SharedPath& path) override;
    bool Write(const boost::intrusive_ptr<Model::IModel>& model, const Vyko::SharedPath& path) override;
    boost::intrusive_ptr<Model::IModel> TryRead(const Vyko::SharedPath& path, std::string& failure) override;
    bool TryWrite(const boost::intrusive_ptr<Model::IModel>& model, const Vyko::SharedPath& path, std::string& failure) override;

private:
    // Logs each line as a warning, gives them in failure and no model.
    static boost::intrusive_ptr<Model::IModel> Refuse(std::initializer_list<std::string> lines, std::string& failure);
};
} // namespace Brick

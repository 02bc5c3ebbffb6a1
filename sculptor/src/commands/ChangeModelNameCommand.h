#pragma once
// Renames the model; undo gives the old name back. Main thread only.
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

#include <string>

namespace Editor
{
class ChangeModelNameCommand final : public Vyko::StandardCommand
{
public:
    ChangeModelNameCommand(Model::IModel& model, std::string name);

    // Both swap the model's name with the one kept here; the model stamps its version.
    void Execute() override;
    void Undo() override;

private:
    void Swap();

    Model::IModel& m_model;
    std::string m_name;
};
} // namespace Editor

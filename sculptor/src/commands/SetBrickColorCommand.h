#pragma once
// Gives a brick of the model another colour; undo gives the old one back. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <common/Rgb.h>
#include <toolbelt/Command.h>

namespace Editor
{
class SetBrickColorCommand final : public Vyko::StandardCommand
{
public:
    // The brick is found again at its position whenever the command runs: the one that stands there
    // then is the same brick, since the history undoes every later change first.
    SetBrickColorCommand(Model::IBrick& brick, Model::IModel& model, const Common::Rgb& color);

    // Both swap the brick's colour with the one kept here, and stamp the model: the brick's
    // colour is not part of the model's structure, so nothing else tells the model it changed.
    void Execute() override;
    void Undo() override;

private:
    void Swap();

    Model::IModel::Cell m_cell;
    Model::IModel& m_model;
    Common::Rgb m_color;
};
} // namespace Editor

#pragma once
// Turns a brick of the model in place by quarter turns about its axes; undo turns it back. Main
// thread only.
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

namespace Editor
{
class RotateBrickInternalsCommand final : public Vyko::StandardCommand
{
public:
    // The brick is found again at its position whenever the command runs: the one that stands there
    // then is the same brick, since the history undoes every later change first.
    RotateBrickInternalsCommand(Model::IBrick& brick, const Model::IBrick::Turns& quarterTurns, Model::IModel& model);

    // Both stamp the model, which sees no structural change. The brick keeps each axis's count in
    // 0 … 3, so turning back by the negated counts restores it exactly.
    void Execute() override;
    void Undo() override;

private:
    void Turn(const Model::IBrick::Turns& quarterTurns);

    Model::IModel::Cell m_cell;
    Model::IBrick::Turns m_turns;
    Model::IModel& m_model;
};
} // namespace Editor

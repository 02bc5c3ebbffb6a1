#pragma once
// Turns a brick of the model in place by quarter turns about its axes; undo turns it back. Main
// thread only.
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

namespace Editor
{
class RotateBrickInteralsCommand final : public Vyko::StandardCommand
{
public:
    // The brick stays in the model for as long as the command is in the history.
    RotateBrickInteralsCommand(Model::IBrick& brick, const Model::IBrick::Turns& quarterTurns, Model::IModel& model);

    // Both stamp the model, which sees no structural change. The brick keeps each axis's count in
    // 0 … 3, so turning back by the negated counts restores it exactly.
    void Execute() override;
    void Undo() override;

private:
    Model::IBrick& m_brick;
    Model::IBrick::Turns m_turns;
    Model::IModel& m_model;
};
} // namespace Editor

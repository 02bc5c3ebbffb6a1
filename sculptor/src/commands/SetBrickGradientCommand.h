#pragma once
// Gives a brick of the model another gradient; undo gives the old one back. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class SetBrickGradientCommand final : public Vyko::StandardCommand
{
public:
    // The brick is found again at its position whenever the command runs: the one that stands there
    // then is the same brick, since the history undoes every later change first.
    SetBrickGradientCommand(Model::IBrick& brick, Model::IModel& model, const Model::IBrick::Gradient& newGradient,
                            const Model::IBrick::Gradient& oldGradient);

    // Both stamp the model, which sees no structural change.
    void Execute() override;
    void Undo() override;

private:
    void Apply(const Model::IBrick::Gradient& gradient);

    Model::IModel::Cell m_cell;
    Model::IModel& m_model;
    Model::IBrick::Gradient m_new;
    Model::IBrick::Gradient m_old;
};

// The brick's gradient now is the one undo restores.
boost::intrusive_ptr<Vyko::ICommand> MakeSetBrickGradientCommand(const Model::IBrick::Gradient& newGradient,
                                                                 Model::IBrick& brick, Model::IModel& model);
} // namespace Editor

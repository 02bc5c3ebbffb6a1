#include "commands/DoubleResolutionCommand.h"

#include <blueprint/Blueprint.h>
#include <toolbelt/Singleton.h>

namespace Editor
{
namespace
{
constexpr unsigned LargestDoubledSize = 32767;
// Above this a doubled brick side would not fit in its 8 bits.
constexpr unsigned LargestDoubledBrickSide = 127;

template <class T>
Vyko::three_dimensional_coordinate<T> Doubled(const Vyko::three_dimensional_coordinate<T>& value)
{
    return {static_cast<T>(value.m_x * 2), static_cast<T>(value.m_y * 2), static_cast<T>(value.m_z * 2)};
}

void HideAll(Model::IModel& model)
{
    for (const auto& brick : model.Bricks())
    {
        brick->Hide(true);
    }
}
} // namespace

DoubleResolutionCommand::DoubleResolutionCommand(Document& document)
    : m_document(document), m_source(document.GetModel())
{
}

void DoubleResolutionCommand::Prepare()
{
    // Only the name, the size and the bricks go over; the model's effects and sprite sizes stay
    // with the original.
    m_doubled = Vyko::Singleton<Model::SBlueprint>::Instance()->NewModel(m_source->GetName(),
                                                                          Doubled(m_source->GetSize()));
    for (const auto& brick : m_source->Bricks())
    {
        auto copy = brick->Clone();
        const auto size = brick->GetSize();
        // A brick too large to double keeps its size rather than wrapping to a small one.
        if (size.m_x <= LargestDoubledBrickSide && size.m_y <= LargestDoubledBrickSide &&
            size.m_z <= LargestDoubledBrickSide)
        {
            copy->SetSize(Doubled(size));
        }
        m_doubled->PlaceBrick(Doubled(brick->GetPosition()), copy);
    }
    // A new model starts at version 0, which may well be the saved version of the document: a
    // doubled model without bricks would not count as a change to save.
    m_doubled->Touch();
}

void DoubleResolutionCommand::Perform()
{
    HideAll(*m_source);
    m_document.SetModel(m_doubled);
}

void DoubleResolutionCommand::Undo()
{
    HideAll(*m_doubled);
    m_document.SetModel(m_source);
}

boost::intrusive_ptr<Vyko::ICommand> MakeDoubleResolutionCommand(Document& document)
{
    const auto size = document.GetModel()->GetSize();
    if (size.m_x > LargestDoubledSize || size.m_y > LargestDoubledSize || size.m_z > LargestDoubledSize)
    {
        return new Vyko::NullCommand();
    }
    return new DoubleResolutionCommand(document);
}
} // namespace Editor

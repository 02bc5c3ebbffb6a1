#pragma once
// Swaps the document's model for a copy at twice the resolution: every brick twice as far from
// the origin and, where it can be, twice as large. Undo swaps the original back; the copy is made
// once, so a redo brings back the very model that later commands in the history refer to. Main
// thread only.
#include "commands/PreparingCommand.h"
#include "document/Document.h"

#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class DoubleResolutionCommand final : public PreparingCommand
{
public:
    // The document outlives the command; its model now is the one undo brings back.
    explicit DoubleResolutionCommand(Document& document);

    void Undo() override;

private:
    void Prepare() override;
    void Perform() override;

    Document& m_document;
    boost::intrusive_ptr<Model::IModel> m_doubled;
    boost::intrusive_ptr<Model::IModel> m_source;
};

// A null command when a size component of the document's model is 32768 or more: its double
// would not fit.
boost::intrusive_ptr<Vyko::ICommand> MakeDoubleResolutionCommand(Document& document);
} // namespace Editor

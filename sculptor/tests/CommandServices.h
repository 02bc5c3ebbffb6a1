#pragma once
// What the editor's commands work on, over the editor's services: a document with its model, a
// selection and a clipboard, handed out by a toolset, and the editor's executor. Bricks are shown
// again on undo, through the real asset tools and model service. The clock moves at every read,
// so every stamp the model takes is a new version. One per test process.
#include "EditorServices.h"
#include "ModelContents.h"
#include "base/EditorToolset.h"
#include "commands/Clipboard.h"
#include "document/Document.h"
#include "highlights/Selection.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <testsupport/BrickModels.h>
#include <toolbelt/Command.h>
#include <toolbelt/CommandExecutor.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace SculptorTest
{
class CommandServices : public EditorServices
{
protected:
    using Cell = Model::IModel::Cell;
    using Box = Common::AlignedBox<int>;
    using CommandPtr = boost::intrusive_ptr<Vyko::ICommand>;

    // Bricks with a gradient are shaded from the default palette when they are shown.
    CommandServices()
    {
        m_installation.CopyInstalledContent("palettes");
        m_clock->AdvanceOnEveryRead(1);
    }

    boost::intrusive_ptr<Model::IBrick> NewBrick(const Cell& cell, const Model::IBrick::Size& size = {1, 1, 1},
                                                Common::Rgb color = {200, 30, 30},
                                                Model::BrickKind kind = Model::BrickKind::Cube)
    {
        auto brick = m_blueprint->NewBrick(kind);
        brick->SetSize(size);
        brick->SetColor(color);
        brick->SetPosition(cell);
        return brick;
    }

    // Placed straight into the model, not through a command.
    Model::IBrick* Place(const Cell& cell, const Model::IBrick::Size& size = {1, 1, 1}, Common::Rgb color = {200, 30, 30},
                         Model::BrickKind kind = Model::BrickKind::Cube)
    {
        m_model->PlaceBrick(cell, NewBrick(cell, size, color, kind));
        return m_model->BrickAt(cell);
    }

    void Execute(CommandPtr command) { m_executor.Execute(std::move(command)); }

    // What the model holds, whatever order the bricks were placed in and whatever its version.
    static ::Test::ModelRecord Contents(Model::IModel& model) { return SculptorTest::Contents(model); }

    template <class Command>
    static bool Is(const CommandPtr& command)
    {
        return dynamic_cast<const Command*>(command.get()) != nullptr;
    }

    // As the select tool leaves it: each brick added to what is selected.
    void Select(const std::vector<Model::IBrick*>& bricks)
    {
        m_selection->SetMultipleSelectionMode(1);
        m_selection->Clear();
        for (Model::IBrick* brick : bricks)
        {
            m_selection->Add(brick);
        }
    }

    // The editor as the commands see it; only what they ask for is there.
    class Toolset final : public Editor::IEditorToolset
    {
    public:
        explicit Toolset(CommandServices& services) : m_services(services) {}

        Editor::BrickQuery* GetBrickQuery() const override { return nullptr; }
        Vyko::CommandExecutor* GetCommandExecutor() const override { return &m_services.m_executor; }
        Editor::ToolsWindow* GetToolsWindow() const override { return nullptr; }
        Editor::Selection* GetSelection() const override { return m_services.m_selection.get(); }
        Editor::Clipboard* GetClipboard() const override { return m_services.m_clipboard.get(); }
        Editor::IEditLimits* GetEditLimits() const override { return nullptr; }
        const Model::SpatialIndex* GetSpatialIndex() const override { return GetModel()->GetSpatialIndex(); }
        const Model::IModel* GetModel() const override { return m_services.m_document->GetModel().get(); }

    private:
        CommandServices& m_services;
    };

    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Model", {10, 10, 10});
    boost::intrusive_ptr<Editor::Document> m_document =
        new Editor::Document(m_model, Vyko::SharedPath::NewWrapped("content/models/Model.lum_brk"));
    boost::intrusive_ptr<Editor::Selection> m_selection =
        new Editor::Selection([this] { return m_document->GetModel().get(); });
    boost::intrusive_ptr<Editor::Clipboard> m_clipboard = new Editor::Clipboard();
    Vyko::CommandExecutor m_executor;
    Toolset m_toolset{*this};
};
} // namespace SculptorTest

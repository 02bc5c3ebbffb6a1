#pragma once
// The editing tools in the running program before the editor service exists: a toolset of real
// parts around one open document (edit limits, brick query, selection, clipboard, a tools window
// and the undo history), on the system stage with its fake clock. The pointer is moved onto the
// world through the current camera, which looks down at the model from its near (z = 0) side,
// and buttons and modifier keys go down and up as events. Bricks are shown a frame after they
// enter the model, as the editor's update shows them. Header code for the tools' scenarios.
#include "CellPoints.h"
#include "ToolsWindowTesting.h"
#include "base/EditorToolset.h"
#include "commands/Clipboard.h"
#include "document/Document.h"
#include "highlights/BoxDisplayingEditLimits.h"
#include "highlights/Selection.h"
#include "pictures/LineColors.h"
#include "query/BrickQuery.h"
#include "windows/ToolsWindow.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Blueprint.h>
#include <testsupport/SdlEvents.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/CommandExecutor.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace SculptorTest
{
// The editor as its tools see it, for one document; the tests reach its parts directly too.
class TestToolset final : public Editor::IEditorToolset
{
public:
    TestToolset(boost::intrusive_ptr<Model::IModel> model, boost::intrusive_ptr<Editor::ToolsWindow> toolsWindow)
        : m_document(new Editor::Document(std::move(model), Vyko::SharedPath::NewWrapped(std::filesystem::path("content/models/Tools.lum_brk")))),
          m_editLimits(new Editor::BoxDisplayingEditLimits(m_document->GetModel()->GetBox())),
          m_brickQuery(new Editor::BrickQuery(m_document.get(), m_editLimits.get())),
          m_selection(new Editor::Selection([document = m_document.get()] { return document->GetModel().get(); })),
          m_clipboard(new Editor::Clipboard()), m_toolsWindow(std::move(toolsWindow)),
          m_brickShower(Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(0))
    {
        // The display of the limits would only stand between the camera and the bricks.
        m_editLimits->SetMode(2);
        m_editLimits->Refresh();
        m_brickShower->SetCallback([this](std::uint64_t) {
            for (const auto& brick : TheModel().Bricks())
            {
                if (!brick->IsShown())
                {
                    brick->Show(Model::BrickView::Plain);
                }
            }
        });
    }

    Editor::BrickQuery* GetBrickQuery() const override { return m_brickQuery.get(); }
    Vyko::CommandExecutor* GetCommandExecutor() const override { return &m_executor; }
    Editor::ToolsWindow* GetToolsWindow() const override { return m_toolsWindow.get(); }
    Editor::Selection* GetSelection() const override { return m_selection.get(); }
    Editor::Clipboard* GetClipboard() const override { return m_clipboard.get(); }
    Editor::IEditLimits* GetEditLimits() const override { return m_editLimits.get(); }
    const Model::SpatialIndex* GetSpatialIndex() const override { return TheModel().GetSpatialIndex(); }
    const Model::IModel* GetModel() const override { return &TheModel(); }

    Model::IModel& TheModel() const { return *m_document->GetModel(); }
    Editor::Document& TheDocument() const { return *m_document; }
    Vyko::CommandExecutor& Executor() const { return m_executor; }

private:
    boost::intrusive_ptr<Editor::Document> m_document;
    boost::intrusive_ptr<Editor::BoxDisplayingEditLimits> m_editLimits;
    boost::intrusive_ptr<Editor::BrickQuery> m_brickQuery;
    boost::intrusive_ptr<Editor::Selection> m_selection;
    boost::intrusive_ptr<Editor::Clipboard> m_clipboard;
    boost::intrusive_ptr<Editor::ToolsWindow> m_toolsWindow;
    mutable Vyko::CommandExecutor m_executor;
    boost::intrusive_ptr<Common::IFrameReactor> m_brickShower;
};

class ToolStage : public Test::SystemStage
{
protected:
    using Cell = Model::IModel::Cell;
    using Box = Common::AlignedBox<int>;

    // The refresh rate makes the query and the tools' highlights refresh at every frame the stage
    // runs at its default poll rate; further settings may follow.
    explicit ToolStage(const std::string& moreSettings = "")
        : SystemStage({.deliverable = "sculptor",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}\nEditor/EditorUiRefreshRate = 1000\n" + moreSettings})
    {
    }

    // Red in five shades (40, 0, 0) to (200, 0, 0), blue in three to (0, 0, 120), green in four to
    // (0, 160, 0); the first red is current. The window is not shown, so it covers nothing.
    boost::intrusive_ptr<Editor::ToolsWindow> MakeToolsWindow() const
    {
        return Editor::MakeToolsWindow(
            *EditorTest::SavedPalette(Installation().Root(), "five_shades.png", EditorTest::FiveShades()));
    }

    // An empty model of the size under a camera that sees all of it and some floor around it.
    void Open(const Cell& size)
    {
        m_toolset.emplace(Vyko::Singleton<Model::SBlueprint>::Instance()->NewModel("Tools", size), MakeToolsWindow());
        AimAtModel();
        // Edits are ahead of the saved version from here on, as after a user's first edit.
        RunFrames(2);
    }

    // Again after anything that may have moved the camera (a drag the camera input saw).
    void AimAtModel()
    {
        const auto size = TheModel().GetSize();
        const float across = 2.0f * static_cast<float>(std::max({size.m_x, size.m_y, size.m_z}));
        ::Test::AimCamera(Renderer(), {size.m_x / 2.0f, 0.0f, size.m_z / 2.0f}, 0.0f, 0.7f, across, 1.0f);
    }

    TestToolset& Toolset() { return *m_toolset; }
    Model::IModel& TheModel() { return m_toolset->TheModel(); }

    // A brick straight into the model, not through a command.
    Model::IBrick* Place(const Cell& cell, Common::Rgb color = {120, 90, 200}, const Model::IBrick::Size& size = {1, 1, 1},
                         Model::BrickKind kind = Model::BrickKind::Cube)
    {
        auto brick = Vyko::Singleton<Model::SBlueprint>::Instance()->NewBrick(kind);
        brick->SetSize(size);
        brick->SetColor(color);
        brick->SetPosition(cell);
        TheModel().PlaceBrick(cell, brick);
        return TheModel().BrickAt(cell);
    }

    // The scripted steps run, then frames enough for the query and the tools to refresh.
    void Settle()
    {
        RunScript();
        RunFrames(4);
    }

    static constexpr auto Top = CellPoints::Top;
    static constexpr auto Front = CellPoints::Front;
    static constexpr auto Floor = CellPoints::Floor;

    static Box CellBox(const Cell& cell)
    {
        return {{cell.m_x, cell.m_y, cell.m_z}, {cell.m_x, cell.m_y, cell.m_z}};
    }

    // Pixels of a line of the colour around the cells of the box (a highlight's wire box), in a
    // picture of the window.
    int LineAround(const Tools::IPixelArray& picture, const Box& box, const Common::Rgb& color)
    {
        return SculptorTest::LineAround(picture, Renderer(), box, color);
    }

    // What the test holds goes before the services: the test body ends with Close and ShutDown.
    void Close()
    {
        m_toolset.reset();
        RunFrames(2);
    }

private:
    std::optional<TestToolset> m_toolset;
};
} // namespace SculptorTest

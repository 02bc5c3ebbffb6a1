/*
 * Prepares the editor program that the editor benchmarks run against. One Setting, reached through
 * TheSetting, starts the installed program, activates the sculptor and runs warm-up frames. Open
 * then writes a generated model to a file under the working folder and opens it in the editor.
 * MakeModel produces either a block topped with every brick kind or a checkerboard, coloured from
 * the default palette through PaletteBricks. TheEditor, TheModel and EditorUpdate give the
 * benchmarks the sculptor, the open document's model and one editor update; TheModel needs an Open
 * that has succeeded.
 */
#include "EditorProgram.h"

#include "BrickModels.h"
#include "host/InstallationFolders.h"

#include <artkit/Palette.h>
#include <artkit/Tools.h>
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <masonry/ModelFile.h>
#include <prism/Camera.h>
#include <prism/Studio.h>
#include <toolbelt/SharedPath.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Bench
{
namespace
{
using Vyko::Get;

// These are the seven kinds the block's top layer cycles through; their order decides which kind
// lands on which cell.
constexpr std::array<Model::BrickKind, 7> EveryKind = {Model::BrickKind::Cube,      Model::BrickKind::Wedge,
                                                       Model::BrickKind::Cylinder,  Model::BrickKind::Cone,
                                                       Model::BrickKind::SquareTip, Model::BrickKind::TriangleTip,
                                                       Model::BrickKind::Corner};

// Unit bricks in the default palette's colours, spread so that neighbours differ.
class PaletteBricks
{
public:
    PaletteBricks()
    {
        for (const Tools::Color& color : Get<Tools::Content::STools>().GetDefaultPalette()->GetColors())
        {
            m_colors.push_back({color.m_x, color.m_y, color.m_z});
        }
    }

    boost::intrusive_ptr<Model::IBrick> Make(const Model::IModel::Cell& cell, Model::BrickKind kind,
                                             unsigned char quarterTurns = 0) const
    {
        auto brick = Get<Model::SBlueprint>().NewBrick(kind);
        brick->SetPosition(cell);
        brick->SetOrientation({0, quarterTurns, 0});
        // Steps of 7, 13 and 29 entries per unit of x, y and z move neighbouring cells to
        // different places in the palette, wrapped by its size.
        const std::size_t index = cell.m_x * 7u + cell.m_y * 13u + cell.m_z * 29u;
        brick->SetColor(m_colors[index % m_colors.size()]);
        return brick;
    }

private:
    std::vector<Common::Rgb> m_colors;
};

boost::intrusive_ptr<Model::IModel> MakeModel(DocumentKind kind)
{
    const PaletteBricks bricks;
    auto& blueprint = Get<Model::SBlueprint>();
    if (kind == DocumentKind::Block)
    {
        constexpr unsigned short top = 9;
        // Nine layers of cubes lie under one top layer at y = 9.
        return BoxModel(blueprint, "block", {100, top + 1, 100}, [&bricks](const Model::IModel::Cell& cell) {
            if (cell.m_y < top)
            {
                return bricks.Make(cell, Model::BrickKind::Cube);
            }
            // On the top layer, index = x + 3z picks both kind and turn: x 10, z 1 gives 13, so
            // kind 13 % 7 = 6 (Corner) with 13 / 7 % 4 = 1 quarter turn.
            const std::size_t index = cell.m_x + cell.m_z * 3u;
            const auto quarterTurns = static_cast<unsigned char>(index / EveryKind.size() % 4);
            return bricks.Make(cell, EveryKind[index % EveryKind.size()], quarterTurns);
        });
    }
    return BoxModel(blueprint, "checkerboard", {100, 20, 100}, [&bricks](const Model::IModel::Cell& cell) {
        // Only cells with an even coordinate sum are filled: 100,000 of the 200,000, with no two
        // filled cells sharing a face.
        const bool filled = (cell.m_x + cell.m_y + cell.m_z) % 2 == 0;
        return filled ? bricks.Make(cell, Model::BrickKind::Cube) : boost::intrusive_ptr<Model::IBrick>{};
    });
}
} // namespace

Editor::SculptorImpl& TheEditor()
{
    // The cast is valid only while the registered sculptor service is a SculptorImpl.
    return static_cast<Editor::SculptorImpl&>(Get<Editor::SSculptor>());
}

Model::IModel& TheModel()
{
    // Dereferences the open document, so call it only after Open has succeeded.
    return *TheEditor().GetDocument()->GetModel();
}

void EditorUpdate()
{
    TheEditor().Update();
}

Setting::Setting()
    : m_program(Test::InstalledProgram<Core::Environment>::Settings{
          {}, "Window/Resolution = {1280,720}\nEditor/Autosave/PeriodSeconds = 0\n"})
{
    Core::EnsureLateFolders();
    Get<Editor::SSculptor>().Activate();
    // A message box would run its modal loop on the host's frames.
    Get<Ui::SWindowManager>().SetFrameFunction([] {
        RunFrame(EditorUpdate);
        return true;
    });
    Get<Vulkan::SPrism>().GetStudio()->GetCamera(0)->SetProjectionMode(Vulkan::ProjectionMode::Orthographic);
    // The renderer's own first frames (pipelines, swap chain) belong to no document.
    for (int i = 0; i < 3; ++i)
    {
        RunFrame(EditorUpdate);
    }
}

// Runs when the static in TheSetting is destroyed at program exit.
Setting::~Setting()
{
    // Edits the benchmarks made and took back still count as changes; saved, no question about
    // them holds up the shut-down.
    if (TheEditor().GetDocument() != nullptr && TheEditor().GetDocument()->IsChanged())
    {
        TheEditor().OnSaveModel();
    }
    Get<Editor::SSculptor>().Deactivate();
}

bool Setting::Open(DocumentKind kind)
{
    // An already open kind is kept as it is, with any edits, and no file is written.
    if (m_open == kind)
    {
        return true;
    }
    const std::string name = kind == DocumentKind::Block ? "block" : "checkerboard";
    // The model is rebuilt and written each time a different kind is asked for.
    auto file = std::filesystem::current_path() / "content" / "models" / (name + ".lum_brk");
    const auto path = Vyko::SharedPath::NewWrapped(std::move(file));
    if (!Get<Brick::SModelFile>().Write(MakeModel(kind), path))
    {
        return false;
    }
    Get<Editor::SSculptor>().OpenDocument(path);
    // Success is judged by whether the editor now holds a document at the written path; on failure
    // m_open is left as it was, so a later call tries again.
    if (TheEditor().GetDocument() == nullptr || TheEditor().GetDocument()->GetPath().String() != path.String())
    {
        return false;
    }
    m_open = kind;
    // The document's first update runs here, before any benchmark, and its result is kept.
    m_firstUpdate = RunFrame(EditorUpdate);
    return true;
}

Setting& TheSetting()
{
    // The setting is built on the first call and destroyed at exit, which runs the saving
    // destructor.
    static Setting setting;
    return setting;
}
} // namespace Bench

/*
 * Builds and releases the system's services from a list of rows. systemRows holds, in dependency
 * order, one Service row per factory of each library in this build. It also holds one row that
 * ticks the frame utility between the renderer and the primitives factory. Each Service row pushes
 * one anchor into m_anchors. Release deletes anchors from the back, so services end in reverse
 * order of creation. It runs both in the destructor and when a row throws during construction.
 */
#include "Environment.h"

#include <almanac/Almanac.h>
#include <artkit/Tools.h>
#include <blueprint/Blueprint.h>
#include <gizmos/Gizmos.h>
#include <layerbook/VoxelFile.h>
#include <masonry/ModelFile.h>
#include <panes/UiWindowFactory.h>
#include <placeholders/PlaceholderFactory.h>
#include <sculptor/Sculptor.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <flourish/Effects.h>
#include <helm/UserInput.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/Prism.h>

#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/PerformanceProfiler.h>
#include <bedrock/RuntimeUniqueId.h>
#include <bedrock/SeedProvider.h>
#include <bedrock/TimeProvider.h>

#include <vector>

namespace Core
{
namespace
{
// Between the renderer and the primitives factory: publishes what the services so far have put
// in the message totem (the window's drawable size among it) before the user interface is made.
[[maybe_unused]] void TickFrameUtility(Environment::Anchors&)
{
    // This row pushes no anchor, so Release only ever meets services.
    Vyko::Singleton<Common::SFrameUtility>::Instance()->Tick();
}

// A library that is not part of this build yet has its rows left out.
const std::vector<Environment::Row> systemRows = {
#if HEWMARK_HAS_BEDROCK
    &Environment::Service<Common::SFrameUtility, &Common::ManufactureFrameUtility>,
    &Environment::Service<Common::Config::SConfigFile, &Common::ManufactureConfigFile>,
    &Environment::Service<Common::Unique::SRuntimeUniqueId, &Common::Unique::Manufacture>,
    &Environment::Service<Common::STimeProvider, &Common::ManufactureTimeProvider>,
    &Environment::Service<Common::SSeedProvider, &Common::ManufactureSeedProvider>,
    &Environment::Service<Common::SPerformanceProfiler, &Common::ManufacturePerformanceProfiler>,
#endif
#if HEWMARK_HAS_ARTKIT
    &Environment::Service<Tools::Content::STools, &Tools::ManufactureArtkit>,
#endif
#if HEWMARK_HAS_LAYERBOOK
    &Environment::Service<Voxels::SVoxelFile, &Voxels::ManufactureVoxelFile>,
#endif
#if HEWMARK_HAS_ALMANAC
    &Environment::Service<Config::SAlmanac, &Config::ManufactureConfig>,
#endif
#if HEWMARK_HAS_PORTAL
    &Environment::Service<Window::SWindowFactory, &Window::ManufactureWindowFactory>,
    &Environment::Service<Window::SInputCollector, &Window::ManufactureInputCollector>,
#endif
#if HEWMARK_HAS_PRISM
    &Environment::Service<Vulkan::SPrism, &Vulkan::ManufacturePrism>,
#endif
#if HEWMARK_HAS_FLOURISH
    &Environment::Service<Sfx::SEffects, &Sfx::ManufactureEffects>,
#endif
#if HEWMARK_HAS_BEDROCK
    &TickFrameUtility,
#endif
#if HEWMARK_HAS_PRIMITIVES
    &Environment::Service<Primitives::SPrimitivesFactory, &Primitives::ManufacturePrimitivesFactory>,
#endif
#if HEWMARK_HAS_TRELLIS
    &Environment::Service<Ui::SUiFactory, &Ui::ManufactureUiWidgetFactory>,
    &Environment::Service<Ui::SCursor, &Ui::ManufactureCursor>,
    &Environment::Service<Ui::SWindowManager, &Ui::ManufactureWindowManager>,
#endif
#if HEWMARK_HAS_PORTAL
    &Environment::Service<Core::SUserInput, &Core::ManufactureUserInput>,
#endif
#if HEWMARK_HAS_PANES
    &Environment::Service<UiWindows::SUiWindowFactory, &UiWindows::ManufactureUiWindowFactory>,
#endif
#if HEWMARK_HAS_PLACEHOLDERS
    &Environment::Service<Placeholders::SPlaceholderFactory, &Placeholders::ManufacturePlaceholderFactory>,
#endif
#if HEWMARK_HAS_GIZMOS
    &Environment::Service<Tools::SGizmos, &Tools::ManufactureGizmos>,
#endif
#if HEWMARK_HAS_BLUEPRINT
    &Environment::Service<Model::SBlueprint, &Model::ManufactureBlueprint>,
#endif
#if HEWMARK_HAS_MASONRY
    &Environment::Service<Brick::SModelFile, &Brick::ManufactureModelFile>,
#endif
#if HEWMARK_HAS_SCULPTOR
    &Environment::Service<Editor::SSculptor, &Editor::ManufactureSculptor>,
#endif
};
} // namespace

// The span views the static vector, so it stays valid for the whole run. A build with no libraries
// yields an empty span, and an environment with no services.
std::span<const Environment::Row> Environment::SystemRows()
{
    return systemRows;
}

// Delegating puts the default system under the same try/catch as any given rows.
Environment::Environment() : Environment(SystemRows()) {}

Environment::Environment(std::span<const Row> rows)
{
    // The destructor does not run for a constructor that throws: what was built goes here, newest
    // first, before the error reaches the host's handlers.
    try
    {
        // Each row must register its anchor before the next runs, since later factories look up
        // earlier services. If the sixth row throws, five anchors are left, and they are released
        // newest first.
        for (const Row row : rows)
        {
            row(m_anchors);
        }
    }
    catch (...)
    {
        // Release is noexcept, so the original error is the one that travels on.
        Release();
        // Rethrown unchanged, so RunGuarded can still classify it by its type and pick the exit
        // code.
        throw;
    }
}

Environment::~Environment()
{
    Release();
}

void Environment::Release() noexcept
{
    // Back first: anchors A, B, C made in that order go C, B, A, so each service's dependencies
    // outlive it. Popping only after the delete keeps the deque to the anchors still alive. An
    // empty deque ends the loop at once, so a second call does nothing.
    while (!m_anchors.empty())
    {
        delete m_anchors.back();
        m_anchors.pop_back();
    }
}
} // namespace Core

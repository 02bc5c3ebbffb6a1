#include "query/BrickQuery.h"

#include "base/RefreshPeriod.h"
#include "query/PointsOfInterest.h"
#include "query/QueryBox.h"

#include <prism/Prism.h>
#include <toolbelt/Singleton.h>
#include <trellis/Cursor.h>

#include <cmath>
#include <utility>

namespace Editor
{
namespace
{
// The centre of the cell holding the point.
WorldPoint CentreOfCell(const WorldPoint& point)
{
    return {std::floor(point.m_x) + 0.5f, std::floor(point.m_y) + 0.5f, std::floor(point.m_z) + 0.5f};
}

BrickQuery::Cell SingleCell(int x, int y, int z)
{
    return {{x, y, z}, {x, y, z}};
}
} // namespace

BrickQuery::BrickQuery(Document* document, IEditLimits* editLimits)
    : m_refreshReactor(Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(ReadRefreshPeriod())),
      m_document(document), m_editLimits(editLimits)
{
    // The reactor is the first member, so it goes last and takes the callback with it.
    m_refreshReactor->SetCallback([this](std::uint64_t frameNumber) { Update(frameNumber); });
}

bool BrickQuery::Sight::operator==(const Sight& other) const
{
    return ray.m_near == other.ray.m_near && ray.m_far == other.ray.m_far && model == other.model &&
           stamp == other.stamp && floor == other.floor && ceiling == other.ceiling;
}

void BrickQuery::Update(std::uint64_t)
{
    const Sight sight = Look();
    if (std::exchange(m_caughtUp, false) && sight == m_lastSight)
    {
        return;
    }
    Search(sight);
}

void BrickQuery::CatchUp()
{
    const Sight sight = Look();
    if (sight == m_lastSight)
    {
        return;
    }
    Search(sight);
    m_caughtUp = true;
}

BrickQuery::Sight BrickQuery::Look() const
{
    // Both run y downward across the view, -1 at the top: the renderer's device coordinates, like
    // its pictures, put the first row at the top. The cursor's position is the device point as it
    // stands.
    const auto device = Vyko::Singleton<Ui::SCursor>::Instance()->GetNormalizedPosition();
    auto& camera = *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0);
    const Model::IModel& model = TheModel();
    return {camera.GetPickingRay(device), &model, model.GetVersion() - m_document->GetSavedVersion(),
            m_editLimits->GetFloor(), m_editLimits->GetCeiling()};
}

void BrickQuery::Search(const Sight& sight)
{
    m_lastSight = sight;
    const Vulkan::PickingRay& ray = sight.ray;
    const auto segment = ClipRay(Common::PointToPoint3D{ray.m_near, ray.m_far, ray.m_reserved});

    m_placementCell.reset();
    m_hoveredBrick = nullptr;
    if (!segment)
    {
        return;
    }
    const auto points = PointsOfInterest(*segment);
    if (points.empty())
    {
        return;
    }

    Model::IModel& model = TheModel();
    const auto floor = static_cast<float>(m_editLimits->GetFloor());
    const auto ceiling = static_cast<float>(m_editLimits->GetCeiling());
    // The point the brick was found at, else the farthest one between floor and ceiling.
    WorldPoint best{0.0f, 0.0f, 0.0f};
    for (const WorldPoint& point : points)
    {
        if (point.m_y >= ceiling || point.m_y < floor)
        {
            continue;
        }
        best = point;
        const auto bricks = model.GetSpatialIndex()->QueryPoint(point);
        if (!bricks.empty() && bricks.front()->IsShown())
        {
            m_hoveredBrick = bricks.front();
            m_hoverStamp = sight.stamp;
            break;
        }
    }
    FindPlacement(best);
    FindFloorCell(*segment);
}

std::vector<WorldPoint> BrickQuery::PointsOfInterest(const Common::PointToPoint3D& segment) const
{
    return Editor::PointsOfInterest(segment, TheModel().GetSpatialIndex()->CellSizes(), QueryBox(m_editLimits->GetBox()));
}

Model::IBrick* BrickQuery::GetFreshHoveredBrick() const
{
    if (m_hoveredBrick == nullptr || m_hoverStamp != TheModel().GetVersion() - m_document->GetSavedVersion())
    {
        return nullptr;
    }
    return m_hoveredBrick;
}

Model::IModel& BrickQuery::TheModel() const
{
    return *m_document->GetModel();
}

std::optional<Common::PointToPoint3D> BrickQuery::ClipRay(const Common::PointToPoint3D& ray) const
{
    return QueryBox(m_editLimits->GetBox()).Clip(ray);
}

// Climbs the shown bricks standing in the point's column; a brick that is not shown (hidden by
// the limits, or enclosed) counts as a free cell.
void BrickQuery::FindPlacement(WorldPoint point)
{
    const Model::SpatialIndex& index = *TheModel().GetSpatialIndex();
    const auto ceiling = static_cast<float>(m_editLimits->GetCeiling());
    point = CentreOfCell(point);
    for (;;)
    {
        const auto bricks = index.QueryPoint(point);
        if (bricks.empty() || !bricks.front()->IsShown())
        {
            break;
        }
        point.m_y = static_cast<float>(bricks.front()->GetBox().m_max.m_y) + 1.0f + 0.5f;
        if (point.m_y >= ceiling)
        {
            return;
        }
    }
    // The point lies in the query box or its column, well within 32 bits.
    const Cell cell = SingleCell(static_cast<int>(point.m_x - 0.5f), static_cast<int>(point.m_y - 0.5f),
                                 static_cast<int>(point.m_z - 0.5f));
    m_placementCell = cell;
    m_lastCursorCell = cell;
}

void BrickQuery::FindFloorCell(const Common::PointToPoint3D& segment)
{
    if (m_hoveredBrick != nullptr)
    {
        return;
    }
    const WorldPoint crossing = segment.PointAtY(static_cast<float>(m_editLimits->GetFloor()));
    if (crossing == Common::NoCrossingPoint)
    {
        return;
    }
    const WorldPoint floorPoint{std::floor(crossing.m_x) + 0.5f, std::floor(crossing.m_y), std::floor(crossing.m_z) + 0.5f};
    const Cell cell = SingleCell(static_cast<int>(std::floor(floorPoint.m_x)), static_cast<int>(floorPoint.m_y),
                                 static_cast<int>(std::floor(floorPoint.m_z)));
    const auto size = TheModel().GetSize();
    const auto sx = static_cast<float>(size.m_x);
    const auto sz = static_cast<float>(size.m_z);
    if (0.0f < floorPoint.m_x && floorPoint.m_x < sx && 0.0f < floorPoint.m_z && floorPoint.m_z < sz)
    {
        m_placementCell = cell;
        m_lastCursorCell = cell;
        FindPlacement(floorPoint);
    }
    else if (-sx < floorPoint.m_x && floorPoint.m_x < 2.0f * sx && -sz < floorPoint.m_z && floorPoint.m_z < 2.0f * sz)
    {
        m_lastCursorCell = cell;
    }
}
} // namespace Editor

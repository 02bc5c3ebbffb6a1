#pragma once
// What lies under the mouse cursor in the 3-D view of the open document: the brick pointed at,
// with the model version it was found for, the free cell where a new brick would go, and the cell
// under the cursor in the model or the ring of cells around it. A frame reactor of its own
// refreshes it at the editor's refresh period; the tools and actions only read it. The editor
// makes one per document and edit limits and holds it through an intrusive pointer. Main thread
// only.
#include "document/Document.h"
#include "highlights/EditLimits.h"
#include "query/PointMeasures.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Brick.h>
#include <common/AlignedBox.h>
#include <common/PointToPoint3D.h>
#include <prism/PickingRay.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Editor
{
class BrickQuery : public virtual Vyko::Intrudable
{
public:
    // Always a single cell.
    using Cell = Common::AlignedBox<int>;

    // Neither is owned: the editor drops the query before either. The first refresh comes at the
    // next frame.
    BrickQuery(Document* document, IEditLimits* editLimits);

    // The refresh: the current camera's picking ray through the cursor, cut down to the space
    // around the model and walked from the camera outwards. The frame number is not used.
    void Update(std::uint64_t frameNumber);
    // The refresh at once, for a press, which acts where the pointer is now: the search runs only
    // when the ray, the model or the limits differ from what the last search saw, and it stands
    // in for the next refresh when nothing changes before it.
    void CatchUp();
    // Where the index is asked along the segment, nearest its from point first.
    std::vector<WorldPoint> PointsOfInterest(const Common::PointToPoint3D& segment) const;

    // Null when no shown brick lies under the cursor between floor and ceiling. A plain pointer:
    // take it only while the hover stamp equals the model's version minus the document's saved
    // version, since after an edit it may name a brick that is gone.
    Model::IBrick* GetHoveredBrick() const { return m_hoveredBrick; }
    std::uint64_t GetHoverStamp() const { return m_hoverStamp; }
    // The hovered brick while its stamp still matches the document, else null: the only brick an
    // edit may touch.
    Model::IBrick* GetFreshHoveredBrick() const;
    // A free cell, on top of the bricks under the cursor or on the floor; none when that would be
    // at or above the ceiling. It may lie outside the model: users check the model's box.
    const std::optional<Cell>& GetPlacementCell() const { return m_placementCell; }
    // Kept while the cursor is off the model and its ring.
    const std::optional<Cell>& GetLastCursorCell() const { return m_lastCursorCell; }

private:
    // What a search depends on besides the bricks' shown state, which follows the limits and the
    // model's version.
    struct Sight
    {
        Vulkan::PickingRay ray;
        const Model::IModel* model;
        std::uint64_t stamp;
        std::uint16_t floor;
        std::uint16_t ceiling;

        bool operator==(const Sight& other) const;
    };

    Sight Look() const;
    void Search(const Sight& sight);
    Model::IModel& TheModel() const;
    std::optional<Common::PointToPoint3D> ClipRay(const Common::PointToPoint3D& ray) const;
    void FindPlacement(WorldPoint point);
    void FindFloorCell(const Common::PointToPoint3D& segment);

    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    Document* m_document;
    IEditLimits* m_editLimits;
    Model::IBrick* m_hoveredBrick = nullptr;
    std::uint64_t m_hoverStamp = 0;
    std::optional<Cell> m_placementCell;
    std::optional<Cell> m_lastCursorCell;
    std::optional<Sight> m_lastSight;
    // A press searched since the last refresh.
    bool m_caughtUp = false;
};
} // namespace Editor

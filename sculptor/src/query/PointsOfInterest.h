#pragma once
// Where the brick query asks the spatial index along a segment of the picking ray: between
// consecutive crossings of the segment's line with planes one cell apart on each axis, so that
// each stretch of the ray inside a cell is asked about once, nearest first. Any thread.
#include "query/QueryBox.h"

#include <common/PointToPoint3D.h>

#include <vector>

namespace Editor
{
// steps: the index's cell size per axis (above 0). Ordered from the segment's from point outwards;
// only points in the box, except that a segment yielding a single crossing yields that crossing.
std::vector<QueryBox::Point> PointsOfInterest(const Common::PointToPoint3D& segment, const QueryBox::Point& steps,
                                              const QueryBox& box);
} // namespace Editor

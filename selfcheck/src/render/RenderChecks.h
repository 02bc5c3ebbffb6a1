#pragma once
// The current studio camera run through its perspective and its orthographic projection: points
// projected and unprojected, the projection times its inverse, picking rays across the view. The
// values are dropped; what stays is the camera's positioner at its defaults and the projection
// mode the camera had before. The renderer is found through the registry (Vyko::MissingInstance
// without one). Main thread only.

namespace Selfcheck
{
void RenderCheckProjection();
void RenderCheckOrthographic();
} // namespace Selfcheck

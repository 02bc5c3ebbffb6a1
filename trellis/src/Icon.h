#pragma once
// Icons as images of their own size and name: the pictures of dialogs and the cursor. An icon the
// atlas lacks shows the missing-icon picture in its own size, so a renamed or unreadable icon file
// is visible rather than fatal.
#include <artkit/IconInfo.h>
#include <trellis/Image.h>

#include <boost/intrusive_ptr.hpp>

namespace Ui
{
// Nothing gives an image that draws nothing, filed under the null kind; any other id an image
// under the overlay textured kind at z 0. Raises std::bad_optional_access when even the
// missing-icon picture is not in the atlas.
boost::intrusive_ptr<IImage> MakeIcon(Tools::IconId id);

// Always an image under the overlay cursor kind, also for Nothing.
boost::intrusive_ptr<IImage> MakeCursorIcon(Tools::IconId id);
} // namespace Ui

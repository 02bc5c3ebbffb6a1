#pragma once
// The voxel tests draw their images with the shared test images.
#include <testsupport/TestImage.h>

namespace Voxels::Testing
{
using ::Test::TestImage;
} // namespace Voxels::Testing

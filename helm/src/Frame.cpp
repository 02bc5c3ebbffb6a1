#include "Frame.h"

#include "Built.h"

namespace Core
{
bool RunFrame(FrameState&)
{
    // Nothing can ask to quit before the input services exist.
    return false;
}
} // namespace Core

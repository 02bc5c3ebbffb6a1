/*
 * Creates the one primitives factory on the heap; the caller owns it.
 */
#include "PrimitivesFactoryImpl.h"

namespace Primitives
{
SPrimitivesFactory* ManufacturePrimitivesFactory()
{
    return new PrimitivesFactoryImpl();
}
} // namespace Primitives

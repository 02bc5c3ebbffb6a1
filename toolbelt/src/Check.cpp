/*
 * Holds the throw behind Detail::Check, which calls it only on failure.
 */
#include "Check.h"

#include <common/ApplicationErrorException.h>

namespace Vyko::Detail
{
void FailCheck(const std::string& text)
{
    throw Common::ApplicationErrorException(text);
}
} // namespace Vyko::Detail

#include <toolbelt/Guid.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <mutex>

namespace Vyko
{
namespace
{
// One generator over the operating system's random source for the whole library, opened when the
// library loads so that a missing source shows at once; the lock lets any thread ask for a name.
boost::uuids::random_generator generator;
std::mutex lock;
} // namespace

std::string CreateGuid()
{
    boost::uuids::uuid guid;
    {
        std::lock_guard<std::mutex> guard(lock);
        guid = generator();
    }
    // The generator already marks version 4 and the RFC 4122 variant; to_string writes lower case.
    return boost::uuids::to_string(guid);
}
} // namespace Vyko

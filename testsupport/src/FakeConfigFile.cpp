#include <testsupport/FakeConfigFile.h>

#include <boost/lexical_cast.hpp>

namespace Test
{
std::string FakeConfigFile::GetOrAdd(const std::string& key, const std::string& defaultText)
{
    m_asked.push_back(key);
    // try_emplace leaves an existing value alone: GetOrAdd("a", "1") then GetOrAdd("a", "2") both
    // give "1".
    return m_values.try_emplace(key, defaultText).first->second;
}

boost::optional<std::string> FakeConfigFile::Find(const std::string& key)
{
    // Unlike GetOrAdd, Find records nothing in m_asked and adds no key.
    const auto found = m_values.find(key);
    if (found == m_values.end())
    {
        return boost::none;
    }
    return found->second;
}

std::int32_t FakeConfigFile::GetOrAddInt(const std::string& key, std::int32_t defaultValue)
{
    std::int32_t value = defaultValue;
    // A stored text that is not a 32-bit number, such as "abc", yields the default, and the stored
    // text is kept.
    if (!boost::conversion::try_lexical_convert(GetOrAdd(key, std::to_string(defaultValue)), value))
    {
        return defaultValue;
    }
    return value;
}
} // namespace Test

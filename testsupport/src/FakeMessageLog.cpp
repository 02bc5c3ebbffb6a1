/*
 * A log that keeps every line in the order it was added and can echo lines to standard error.
 * Every member takes the one mutex, so Lines and Texts return copies that are safe to read while
 * other threads add lines.
 */
#include <testsupport/FakeMessageLog.h>

#include <iostream>

namespace Test
{
void FakeMessageLog::Add(Level level, const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.push_back({level, text});
    if (m_echo)
    {
        // Indexed by the level's numeric value, which must stay below three.
        static const char* const prefixes[] = {"ERROR: ", "WARNING: ", ""};
        // Echoing under the lock keeps echoed lines whole and in the order of m_lines.
        std::cerr << prefixes[static_cast<int>(level)] << text << std::endl;
    }
}

void FakeMessageLog::SetEcho(bool on)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_echo = on;
}

std::vector<FakeMessageLog::Line> FakeMessageLog::Lines() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lines;
}

std::vector<std::string> FakeMessageLog::Texts(Level level) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::string> texts;
    for (const auto& line : m_lines)
    {
        if (line.level == level)
        {
            texts.push_back(line.text);
        }
    }
    return texts;
}
} // namespace Test

#pragma once
// What a sprite run left in the sprites folder: how many of its views were written, and why the
// first view without a file has none. Every such view also has its own line in the log; the report
// is what the user is told. Main thread only.
#include <cstdint>
#include <limits>
#include <string>

namespace Editor
{
class SpriteRunReport
{
public:
    explicit SpriteRunReport(std::uint16_t views) : m_views(views) {}

    // The view made no file, for the reason given (its log line's text). Views may be told in
    // any order, each at most once.
    void NotWritten(std::uint16_t view, std::string reason);

    std::uint16_t Views() const { return m_views; }
    std::uint16_t Written() const { return static_cast<std::uint16_t>(m_views - m_notWritten); }
    bool AllWritten() const { return m_notWritten == 0; }
    // The reason of the first view, in view order, that made no file; empty when all did.
    const std::string& FirstReason() const { return m_firstReason; }
    // How many were written and where, and the first reason, for a notice.
    std::string Notice() const;

private:
    std::uint16_t m_views;
    std::uint16_t m_notWritten = 0;
    std::uint16_t m_firstView = std::numeric_limits<std::uint16_t>::max();
    std::string m_firstReason;
};
} // namespace Editor

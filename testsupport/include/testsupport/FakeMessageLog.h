#pragma once
// A message log that keeps its lines for the test to inspect and writes no file. With echo on, as
// the real log's, each line also goes to standard error: the one way a forked child's lines reach
// the test, through a death test's matcher.
#include <bedrock/MessageLog.h>

#include <mutex>
#include <string>
#include <vector>

namespace Test
{
class FakeMessageLog final : public Common::Log::SMessageLog
{
public:
    enum class Level
    {
        Error,
        Warning,
        Message,
    };

    struct Line
    {
        Level level;
        std::string text;
        friend bool operator==(const Line&, const Line&) = default;
    };

    void Error(const std::string& text) override { Add(Level::Error, text); }
    void Warning(const std::string& text) override { Add(Level::Warning, text); }
    void Message(const std::string& text) override { Add(Level::Message, text); }
    void SetLogFile(const std::string&) override {}
    void SetEcho(bool on) override;
    void Record(const std::string&) override {}
    void ClearRecords() override {}

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts(Level level) const;
    std::vector<std::string> Errors() const { return Texts(Level::Error); }
    std::vector<std::string> Warnings() const { return Texts(Level::Warning); }
    std::vector<std::string> Messages() const { return Texts(Level::Message); }

private:
    void Add(Level level, const std::string& text);

    mutable std::mutex m_lock;
    std::vector<Line> m_lines;
    bool m_echo = false;
};
} // namespace Test

#pragma once
// What the content tools share: the services that drawing into pixel arrays reaches for, and a
// message log that prints to the terminal and counts errors, so that a file that could not be
// written is named and the tool can fail. One setting per tool run, on the main thread.
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <memory>
#include <string>

namespace Tools
{
class ToolLog final : public Common::Log::SMessageLog
{
public:
    void Error(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Message(const std::string& text) override;
    void SetLogFile(const std::string&) override {}
    void SetEcho(bool) override {}
    void Record(const std::string&) override {}
    void ClearRecords() override {}

    int Errors() const { return m_errors; }

private:
    int m_errors = 0;
};

class ToolSetting
{
public:
    // program: the tool's name, for its own messages.
    explicit ToolSetting(std::string program);

    // Prints what was done, or, when an error was logged or something failed, which files could
    // not be written; gives the tool's exit status.
    int Finish(const std::string& done) const;
    int Fail(const std::string& reason) const;

private:
    std::string m_program;
    // Drawing into pixel arrays stamps them with the frame number.
    std::shared_ptr<Vyko::Singleton<Common::SMessageTotem>> m_totem;
    ToolLog* m_log;
    std::shared_ptr<Vyko::Singleton<Common::Log::SMessageLog>> m_logHandle;
};
} // namespace Tools

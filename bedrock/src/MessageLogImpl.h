#pragma once
#include <bedrock/MessageLog.h>
#include <toolbelt/SharedPath.h>

#include <list>
#include <mutex>
#include <string>

namespace Common
{
class MessageLogImpl final : public Log::SMessageLog
{
public:
    // Moves an earlier "kov_log.txt" of the current folder into "old_logs" and starts the header.
    MessageLogImpl();
    ~MessageLogImpl() override;

    void Error(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Message(const std::string& text) override;
    void SetLogFile(const std::string& name) override;
    void SetEcho(bool on) override;
    void Record(const std::string& text) override;
    void ClearRecords() override;

private:
    void Add(const std::string& prefix, const std::string& text);
    void Flush();
    // Empty when the earlier log was set aside; otherwise why it was not.
    std::string RotateEarlierLog();

    std::list<std::string> m_records;
    bool m_echo = false;
    std::mutex m_lock;
    Vyko::SharedPath m_logFile;
    std::list<std::string> m_pendingLines;
};
} // namespace Common

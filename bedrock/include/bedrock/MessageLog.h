#pragma once
// The system's error, warning and information lines, stamped with local time, kept in memory and
// written to "kov_log.txt" (in the folder current at creation) when the log is destroyed.
// Made first and released last by the host. Error, Warning and Message may be called from any
// thread; the other operations from the main thread only.
#include <common/Export.h>

#include <string>

namespace Common::Log
{
class VYKO_API SMessageLog
{
public:
    // Writes the pending lines to the log file.
    virtual ~SMessageLog() = default;

    virtual void Error(const std::string& text) = 0;
    virtual void Warning(const std::string& text) = 0;
    virtual void Message(const std::string& text) = 0;
    // A relative name is taken against the current folder at the time of the call.
    virtual void SetLogFile(const std::string& name) = 0;
    virtual void SetEcho(bool on) = 0;
    virtual void Record(const std::string& text) = 0;
    virtual void ClearRecords() = 0;
};

// Throws "Multiple instances of SMessageLog!" at a second call.
VYKO_API SMessageLog* ManufactureMessageLog();
} // namespace Common::Log

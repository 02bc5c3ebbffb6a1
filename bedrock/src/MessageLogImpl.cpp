/*
 * Gathers timestamped log lines in memory under a mutex and appends them to the log file. The
 * constructor fixes the file as an absolute path, sets any earlier log aside and queues a header.
 * Error, Warning and Message all go through Add, which queues the line and, with echo on, prints
 * it and flushes once 500 lines are pending. The destructor flushes whatever is left.
 */
#include "MessageLogImpl.h"

#include <toolbelt/Guid.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace Common
{
namespace
{
const std::string g_errorPrefix = "ERROR: ";
const std::string g_warningPrefix = "WARNING: ";
const std::string g_messagePrefix;
const std::string g_logFileName = "kov_log.txt";
const std::string g_oldLogsFolder = "old_logs";
const std::string g_rule(37, '-');
// While echo is on, this many pending lines are written out at once.
constexpr std::size_t g_echoFlushLines = 500;

std::string Timestamp()
{
    // localtime_r fills a local tm, so Add calls from several threads share no static buffer. The
    // format gives the local date, a comma and the time, then a colon.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, "%F, %T:");
    return text.str();
}
} // namespace

MessageLogImpl::MessageLogImpl()
{
    SetLogFile(g_logFileName);
    // This runs after the path is set, since it moves the file at that path. Any warning waits
    // until the header lines are queued.
    const std::string rotationFailure = RotateEarlierLog();
    Message(g_rule);
    Message("KOV Log: " + Timestamp());
    Message(g_rule);
    if (!rotationFailure.empty())
    {
        // The earlier log stays where it is and this run's lines follow it in the same file.
        Warning("Could not move the earlier log into '" + g_oldLogsFolder + "' (" + rotationFailure +
                "); this run's lines are appended to it.");
    }
}

MessageLogImpl::~MessageLogImpl()
{
    Flush();
}

std::string MessageLogImpl::RotateEarlierLog()
{
    namespace fs = std::filesystem;
    try
    {
        if (!fs::exists(m_logFile.Path()))
        {
            return {};
        }
        if (!fs::exists(g_oldLogsFolder))
        {
            fs::create_directory(g_oldLogsFolder);
        }
        if (fs::is_directory(g_oldLogsFolder))
        {
            // A fresh GUID name keeps each earlier log from replacing another.
            fs::rename(m_logFile.Path(), fs::path(g_oldLogsFolder) / (Vyko::CreateGuid() + ".txt"));
        }
        else
        {
            // old_logs exists but is not a folder, so the earlier log is deleted rather than kept.
            fs::remove(m_logFile.Path());
        }
        return {};
    }
    catch (const std::exception& error)
    {
        // Filesystem calls throw on failure; the error text becomes the reason the constructor
        // reports.
        return error.what();
    }
}

void MessageLogImpl::Error(const std::string& text)
{
    Add(g_errorPrefix, text);
}

void MessageLogImpl::Warning(const std::string& text)
{
    Add(g_warningPrefix, text);
}

void MessageLogImpl::Message(const std::string& text)
{
    Add(g_messagePrefix, text);
}

void MessageLogImpl::Add(const std::string& prefix, const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::string line = prefix + Timestamp() + " " + text + "\n";
    m_pendingLines.push_back(line);
    if (!m_echo)
    {
        return;
    }
    (line.front() == g_errorPrefix.front() ? std::cerr : std::cout) << line;
    if (m_pendingLines.size() >= g_echoFlushLines)
    {
        Flush();
        // The lines are cleared after the write, so the destructor's Flush does not append them
        // again.
        m_pendingLines.clear();
    }
}

void MessageLogImpl::Flush()
{
    // Append mode keeps the lines of earlier flushes, and an earlier log that was not set aside,
    // ahead of these.
    std::ofstream stream(m_logFile.Path(), std::ios::out | std::ios::app);
    if (!stream)
    {
        std::cerr << "Failed to open log file for writing: " << m_logFile.String() << "\n";
        return;
    }
    for (const auto& line : m_pendingLines)
    {
        stream << line;
    }
    // A full disk shows only once the buffered lines reach the file; it is reported where a
    // failed open is, since the log cannot report on itself.
    stream.close();
    if (!stream)
    {
        std::cerr << "Failed to write log file: " << m_logFile.String() << "\n";
    }
}

void MessageLogImpl::SetLogFile(const std::string& name)
{
    m_logFile = Vyko::SharedPath::NewWrapped(std::filesystem::absolute(name));
}

void MessageLogImpl::SetEcho(bool on)
{
    m_echo = on;
}

void MessageLogImpl::Record(const std::string& text)
{
    // Records are kept apart from the pending lines, and Flush writes only the pending lines.
    m_records.push_back(text + "\n");
}

void MessageLogImpl::ClearRecords()
{
    m_records.clear();
}
} // namespace Common

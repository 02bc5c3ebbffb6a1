/*
 * Queues sprite saves for a single worker thread, which writes them in order and collects the
 * views whose save failed. Save appends a job under the mutex and wakes the worker. Run pops one
 * job at a time and writes it with the lock released. Finish sets the closing flag, joins the
 * worker once the queue is empty, and hands back the failures. Without a worker, Save writes on
 * the caller's thread.
 */
#include "sprites/SpriteWriter.h"

#include <artkit/PixelArray.h>
#include <bedrock/MessageLog.h>
#include <toolbelt/Singleton.h>

#include <exception>
#include <optional>
#include <system_error>
#include <utility>

namespace Editor
{
namespace
{
// Why the file is not in place, as the log says it, or nothing when it is. Nothing may leave the
// thread: an escaping exception would end the program.
std::optional<std::string> SaveLogged(const Tools::IPixelArray& sprite, const std::string& path)
{
    std::string reason;
    try
    {
        auto result = sprite.SaveAsPng(path);
        if (result)
        {
            return std::nullopt;
        }
        reason = std::move(result.reason);
    }
    catch (const std::exception& error)
    {
        reason = error.what();
        // Only the exception path is logged here, and the returned text repeats this line.
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error("Failed to write PNG file: " + path + ": " + reason);
    }
    return "Failed to write PNG file: " + path + ": " + reason;
}
} // namespace

SpriteWriter::SpriteWriter()
{
    try
    {
        m_thread = std::thread([this] { Run(); });
    }
    catch (const std::system_error&)
    {
        // No thread to be had: Save writes in line.
    }
}

SpriteWriter::~SpriteWriter()
{
    Finish();
}

void SpriteWriter::Save(std::uint16_t view, boost::intrusive_ptr<Tools::IPixelArray> sprite, std::string path)
{
    Job job{view, std::move(sprite), std::move(path)};
    // No worker thread: the job is written before Save returns.
    if (!m_thread.joinable())
    {
        Write(job);
        return;
    }
    {
        const std::lock_guard lock(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

std::vector<SpriteWriter::Failure> SpriteWriter::Finish()
{
    if (m_thread.joinable())
    {
        {
            const std::lock_guard lock(m_lock);
            // Set under the lock so the worker's wait predicate cannot miss it.
            m_closing = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    // Exchanging empties the list, so a second call returns nothing.
    return std::exchange(m_failures, {});
}

void SpriteWriter::Write(const Job& job)
{
    if (auto reason = SaveLogged(*job.sprite, job.path))
    {
        const std::lock_guard lock(m_lock);
        m_failures.push_back({job.view, std::move(*reason)});
    }
}

void SpriteWriter::Run()
{
    std::unique_lock lock(m_lock);
    while (true)
    {
        m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
        // Closing with jobs still queued keeps draining; only an empty queue ends the loop.
        if (m_jobs.empty())
        {
            return;
        }
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Write takes the same non-recursive mutex to record failures, and Save must be able to
        // queue meanwhile, so the lock is released around it.
        lock.unlock();
        Write(job);
        lock.lock();
    }
}
} // namespace Editor

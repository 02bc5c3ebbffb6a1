#pragma once
// Encodes and writes finished sprites on one thread of its own, in the order they come, while the
// sprite run renders the next view: a written file waits for its disk, which the rendering need
// not. The files are the same as when saved in line, failures logged the same way, and the run
// learns which views' files are not in place. Made and dropped on the main thread; going, it waits
// for every file still queued.
#include <boost/intrusive_ptr.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tools
{
class IPixelArray;
}

namespace Editor
{
class SpriteWriter
{
public:
    // A view whose file is not in place, and why: the text of its line in the log.
    struct Failure
    {
        std::uint16_t view = 0;
        std::string reason;

        bool operator==(const Failure&) const = default;
    };

    SpriteWriter();
    ~SpriteWriter();
    SpriteWriter(const SpriteWriter&) = delete;
    SpriteWriter& operator=(const SpriteWriter&) = delete;

    // Nobody may change the sprite any more. Saved in line when no thread could be had.
    void Save(std::uint16_t view, boost::intrusive_ptr<Tools::IPixelArray> sprite, std::string path);
    // Waits for every file still queued and hands over the failures so far, in the order saved.
    // Nothing may be saved afterwards.
    std::vector<Failure> Finish();

private:
    struct Job
    {
        std::uint16_t view;
        boost::intrusive_ptr<Tools::IPixelArray> sprite;
        std::string path;
    };

    void Run();
    void Write(const Job& job);

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<Failure> m_failures;
    bool m_closing = false;
    // Last, so that it starts once everything it reads exists.
    std::thread m_thread;
};
} // namespace Editor

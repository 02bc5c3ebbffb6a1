/*
 * Gives the model-file tests paths and files inside the test's own folder, the log lines added
 * since the last look, and the writer's exact text for a model.
 */
#include "ModelFiles.h"

#include "ModelWriter.h"

#include <sstream>

namespace MasonryTest
{
ModelServices::ModelServices() = default;

Vyko::SharedPath ModelFileTest::PathOf(const std::string& relative) const
{
    // Every path is rooted at the test's folder, so a relative name such as
    // "missing/house.lum_brk" stays inside it.
    return Vyko::SharedPath::NewWrapped(m_folder.Root() / relative);
}

Vyko::SharedPath ModelFileTest::FileWith(const std::string& relative, const std::string& text) const
{
    m_folder.WriteFile(relative, text);
    return PathOf(relative);
}

std::vector<std::string> ModelFileTest::NewLines()
{
    using Level = ::Test::FakeMessageLog::Level;
    const auto lines = m_services.m_log->Lines();
    std::vector<std::string> fresh;
    // Reading starts after the lines already returned and the count then moves to the end, so each
    // log line is returned once.
    for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(m_seenLines); line != lines.end(); ++line)
    {
        // Any level other than Error or Warning is shown as "message: ".
        const char* level = line->level == Level::Error ? "error: " : line->level == Level::Warning ? "warning: " : "message: ";
        fresh.push_back(level + line->text);
    }
    m_seenLines = lines.size();
    return fresh;
}

std::string WrittenText(Model::IModel& model)
{
    std::ostringstream out;
    // The writer's warnings are dropped here; tests that check warnings go through the service
    // instead.
    Brick::WriteModel(model, out, [](const std::string&) {});
    return out.str();
}
} // namespace MasonryTest

#include "document/Autosave.h"

#include "base/EditorSettings.h"
#include "document/ModelFileName.h"
#include "document/ModelName.h"
#include "document/SamePlace.h"

#include <bedrock/MessageLog.h>
#include <bedrock/TimeProvider.h>
#include <common/ConfigKeys.h>
#include <common/ContentPaths.h>
#include <common/FileKind.h>
#include <masonry/ModelFile.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/Utf8.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Editor
{
namespace
{
constexpr int LongestPeriodSeconds = 3600;
constexpr int MostCopies = 100;

// The setting is taken as a signed 16-bit number before it is clamped, as these settings have
// always been read: 70000 s is 4464 s (then 3600) and 40000 s is -25536 s (then 0, autosave off).
std::int64_t SixteenBitSetting(const Common::Config::KeyWithDefault<int>& key, int largest)
{
    const auto narrowed = static_cast<std::int16_t>(Common::Config::ReadKey(key));
    return std::clamp<std::int64_t>(narrowed, 0, largest);
}

std::uint64_t Now()
{
    return Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
}

Common::Log::SMessageLog& Log()
{
    return *Vyko::Singleton<Common::Log::SMessageLog>::Instance();
}

// The log is UTF-8 text; the name holds one character per byte.
std::string LoggedName(const Model::IModel& model)
{
    return Vyko::EncodeUtf8(WideModelName(model.GetName()));
}

// "<name>_autosave_<microseconds>.lum_brk" in the folder.
Vyko::SharedPath CopyPath(const std::filesystem::path& folder, const Model::IModel& model)
{
    const std::string fileName = ModelFileName(
        model.GetName(), "_autosave_" + std::to_string(Now()) + Common::ExtensionOf(Common::FileKind::BrickModel));
    // The folder's own text, so that the log names the copy as the user finds it.
    return Vyko::SharedPath::NewWrapped(std::filesystem::path(folder.string() + "/" + fileName));
}

// The places a shut-down copy may go, best first, each once.
std::vector<std::filesystem::path> KeepingFolders(const Vyko::SharedPath& documentPath)
{
    std::vector<std::filesystem::path> folders{Common::Paths::AutosaveFolder};
    std::error_code error;
    for (const auto& folder : {documentPath.Path().parent_path(), std::filesystem::temp_directory_path(error)})
    {
        if (!folder.empty() && std::none_of(folders.begin(), folders.end(),
                                            [&folder](const auto& taken) { return SamePlace(taken, folder); }))
        {
            folders.push_back(folder);
        }
    }
    return folders;
}
} // namespace

Autosave::Autosave(boost::intrusive_ptr<Model::IModel> model)
    : m_period(static_cast<std::uint64_t>(SixteenBitSetting(Settings::AutosavePeriodSeconds, LongestPeriodSeconds)) * 1'000'000u),
      m_count(SixteenBitSetting(Settings::AutosaveCount, MostCopies)),
      m_model(std::move(model))
{
}

Autosave::~Autosave()
{
    for (const auto& path : m_writtenFiles)
    {
        path.SetWrapped();
    }
}

void Autosave::Update()
{
    if (m_period == 0 || m_count == 0)
    {
        return;
    }
    if (m_lastSaveTime == 0)
    {
        m_lastSaveTime = Now();
    }
    if (Now() - m_lastSaveTime < m_period)
    {
        return;
    }
    m_lastSaveTime = Now();
    auto path = CopyPath(Common::Paths::AutosaveFolder, *m_model);
    std::string failure;
    if (!Vyko::Singleton<Brick::SModelFile>::Instance()->TryWrite(m_model, path, failure))
    {
        // A full disk fails every period: one warning for the run; the next period tries again.
        if (!m_failing)
        {
            Log().Warning("Autosave of model " + LoggedName(*m_model) + " failed: " + failure +
                          "; the earlier copies are kept.");
        }
        m_failing = true;
        return;
    }
    m_failing = false;
    path.SetTemporary();
    m_writtenFiles.push_back(std::move(path));
    if (static_cast<std::int64_t>(m_writtenFiles.size()) > m_count)
    {
        // The queue held the last handle of the oldest copy, so its file goes with it.
        m_writtenFiles.pop_front();
    }
}

void Autosave::Forget(const Vyko::SharedPath& path)
{
    std::erase_if(m_writtenFiles, [&path](const Vyko::SharedPath& copy) {
        if (!SamePlace(copy.Path(), path.Path()))
        {
            return false;
        }
        copy.SetWrapped();
        return true;
    });
}

void Autosave::SetModel(boost::intrusive_ptr<Model::IModel> model)
{
    m_model = std::move(model);
}

std::optional<Vyko::SharedPath> KeepCopy(const boost::intrusive_ptr<Model::IModel>& model,
                                         const Vyko::SharedPath& documentPath)
{
    std::string tried;
    for (const auto& folder : KeepingFolders(documentPath))
    {
        auto path = CopyPath(folder, *model);
        std::string failure;
        if (Vyko::Singleton<Brick::SModelFile>::Instance()->TryWrite(model, path, failure))
        {
            Log().Warning("Unsaved changes of model " + LoggedName(*model) + " were kept in " + path.String() + ".");
            return path;
        }
        tried += (tried.empty() ? "" : "; ") + path.String() + " (" + failure + ")";
    }
    Log().Error("Unsaved changes of model " + LoggedName(*model) + " could not be kept; tried " + tried + ".");
    return std::nullopt;
}
} // namespace Editor

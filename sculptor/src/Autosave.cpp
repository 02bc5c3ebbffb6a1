#include "Autosave.h"

#include "EditorSettings.h"
#include "ModelFileName.h"

#include <bedrock/TimeProvider.h>
#include <common/ConfigKeys.h>
#include <common/ContentPaths.h>
#include <common/FileKind.h>
#include <masonry/ModelFile.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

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
    const std::string stamp = std::to_string(Now());
    const std::string fileName = ModelFileName(m_model->GetName()) + "_autosave_" + stamp +
                                 Common::ExtensionOf(Common::FileKind::BrickModel);
    auto path = Vyko::SharedPath::NewWrapped(std::filesystem::path(Common::Paths::AutosaveFolder + "/" + fileName));
    path.SetTemporary();
    // A copy that fails is logged by the writer; the next period tries again.
    Vyko::Singleton<Brick::SModelFile>::Instance()->Write(m_model, path);
    m_writtenFiles.push_back(std::move(path));
    if (static_cast<std::int64_t>(m_writtenFiles.size()) > m_count)
    {
        // The queue held the last handle of the oldest copy, so its file goes with it.
        m_writtenFiles.pop_front();
    }
}

void Autosave::SetModel(boost::intrusive_ptr<Model::IModel> model)
{
    m_model = std::move(model);
}
} // namespace Editor

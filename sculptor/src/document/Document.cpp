#include "document/Document.h"

#include "document/ModelFileName.h"
#include "document/ModelName.h"

#include <bedrock/MessageLog.h>
#include <blueprint/Blueprint.h>
#include <common/ConfigText.h>
#include <common/ContentPaths.h>
#include <common/FileKind.h>
#include <layerbook/VoxelFile.h>
#include <layerbook/VoxelFileError.h>
#include <masonry/ModelFile.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/TextHelpers.h>
#include <toolbelt/Utf8.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace Editor
{
namespace
{
Common::Log::SMessageLog& Log()
{
    return *Vyko::Singleton<Common::Log::SMessageLog>::Instance();
}

// The extension runs from the file name's last dot, so a model saved without a name,
// ".lum_brk", is a brick-model file too (the standard rule gives it no extension at all).
std::string::size_type ExtensionStart(const std::string& fileName)
{
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName.size() : dot;
}

std::string ExtensionOf(const Vyko::SharedPath& path)
{
    const std::string fileName = path.Path().filename().string();
    return fileName.substr(ExtensionStart(fileName));
}

std::string StemOf(const Vyko::SharedPath& path)
{
    const std::string fileName = path.Path().filename().string();
    return fileName.substr(0, ExtensionStart(fileName));
}

bool HasExtension(const Vyko::SharedPath& path, Common::FileKind kind)
{
    return Vyko::CaseInsensitiveEqual(ExtensionOf(path), Common::ExtensionOf(kind));
}

// The reader's lines, one per line, as one line of the error.
std::string JoinedLines(const std::string& lines)
{
    std::string joined;
    for (const char c : lines)
    {
        joined += c == '\n' ? std::string("; ") : std::string(1, c);
    }
    return joined;
}

std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        text += (text.empty() ? "" : "\n") + line;
    }
    return JoinedLines(text);
}

bool HasEverySide(const Model::IModel& model)
{
    const auto size = model.GetSize();
    return size.m_x > 0 && size.m_y > 0 && size.m_z > 0;
}
} // namespace

Document::Document(boost::intrusive_ptr<Model::IModel> model, const Vyko::SharedPath& path)
    : m_model(std::move(model)),
      m_path(ForceBrickExtension(path)),
      m_savedVersion(m_model->GetVersion()),
      m_autosave(new Autosave(m_model))
{
}

boost::intrusive_ptr<Document> Document::New(const std::optional<ModelInfo>& info)
{
    if (!info)
    {
        return nullptr;
    }
    const std::string name = Vyko::ToAsciiString(info->name);
    auto model = Vyko::Singleton<Model::SBlueprint>::Instance()->NewModel(name, info->size);
    const std::string path =
        Common::Paths::ModelsFolder + "/" + ModelFileName(name, Common::ExtensionOf(Common::FileKind::BrickModel));
    return new Document(std::move(model), Vyko::SharedPath::NewWrapped(std::filesystem::path(path)));
}

boost::intrusive_ptr<Document> Document::Open(const Vyko::SharedPath& path)
{
    OpenReport report;
    return Open(path, report);
}

boost::intrusive_ptr<Document> Document::Open(const Vyko::SharedPath& path, OpenReport& report)
{
    report = {};
    std::string reason;
    auto model = LoadModel(path, reason, report.problems);
    if (model && !HasEverySide(*model))
    {
        // The readers take any size; a model with no cells along a side has nowhere to edit.
        reason = "its size " + Vyko::CoordinateToText(model->GetSize()) + " has a side of no cells";
        model = nullptr;
    }
    if (!model)
    {
        report.failure = "Failed to open model file " + path.String() + ": " + reason;
        Log().Error(report.failure);
        report.problems.clear();
        return nullptr;
    }
    boost::intrusive_ptr<Document> document = new Document(std::move(model), path);
    // A brick-model file is the document's own; an import is saved beside its file, where
    // another file may stand.
    document->m_ownsPath = HasExtension(path, Common::FileKind::BrickModel);
    return document;
}

boost::intrusive_ptr<Model::IModel> Document::LoadModel(const Vyko::SharedPath& path, std::string& reason,
                                                       std::vector<std::string>& problems)
{
    // The stem is UTF-8; the model's name holds one character per byte, as a typed one does.
    const std::string name = Vyko::ToAsciiString(Vyko::DecodeUtf8(StemOf(path)));
    boost::intrusive_ptr<Model::IModel> model;
    if (HasExtension(path, Common::FileKind::Layers))
    {
        auto& voxels = *Vyko::Singleton<Voxels::SVoxelFile>::Instance();
        const auto layers = voxels.OpenLayerFile(path);
        model = voxels.NewModelFromLayers(name, layers);
        problems = layers->Problems();
        reason = JoinedLines(problems);
    }
    else if (HasExtension(path, Common::FileKind::Voxels))
    {
        auto& voxels = *Vyko::Singleton<Voxels::SVoxelFile>::Instance();
        model = voxels.NewModelFromContainer(name, voxels.TryReadVoxelFile(path, reason));
    }
    else if (HasExtension(path, Common::FileKind::Png))
    {
        auto& voxels = *Vyko::Singleton<Voxels::SVoxelFile>::Instance();
        try
        {
            model = voxels.NewModelFromContainer(name, voxels.ReadImage(path));
        }
        catch (const Voxels::VoxelFileError& error)
        {
            reason = error.Message();
        }
    }
    else
    {
        std::string failure;
        model = Vyko::Singleton<Brick::SModelFile>::Instance()->TryRead(path, failure);
        reason = JoinedLines(failure);
    }
    if (!model && reason.empty())
    {
        reason = "no model could be made from the file";
    }
    return model;
}

Vyko::SharedPath Document::ForceBrickExtension(const Vyko::SharedPath& path)
{
    if (HasExtension(path, Common::FileKind::BrickModel))
    {
        return path;
    }
    const std::string fileName = path.Path().filename().string();
    const std::string brickName = fileName.substr(0, ExtensionStart(fileName)) + Common::ExtensionOf(Common::FileKind::BrickModel);
    return Vyko::SharedPath::NewWrapped(path.Path().parent_path() / brickName);
}

bool Document::Save()
{
    std::string failure;
    return Save(failure);
}

bool Document::Save(std::string& failure)
{
    return WriteTo(m_path, failure);
}

bool Document::SaveAs(const Vyko::SharedPath& path, std::string& failure)
{
    return WriteTo(ForceBrickExtension(path), failure);
}

bool Document::WriteTo(const Vyko::SharedPath& path, std::string& failure)
{
    // The autosave must never delete what the user saves, should the path be one of its copies.
    m_autosave->Forget(path);
    // The version the file holds; it counts as saved only once the file is in place.
    const std::uint64_t version = m_model->GetVersion();
    if (!Vyko::Singleton<Brick::SModelFile>::Instance()->Write(m_model, path))
    {
        failure = "Failed to save model file " + path.String() + ".";
        Log().Warning(failure);
        return false;
    }
    m_path = path;
    m_ownsPath = true;
    m_savedVersion = version;
    if (m_path.Exists())
    {
        // A saved file belongs to the user: no owner of the path may ever delete it.
        m_path.SetWrapped();
    }
    return true;
}

bool Document::IsChanged() const
{
    return m_model->GetVersion() != m_savedVersion;
}

void Document::SetModel(boost::intrusive_ptr<Model::IModel> model)
{
    m_model = std::move(model);
    m_autosave->SetModel(m_model);
}

std::wstring Document::GetWideName() const
{
    return WideModelName(m_model->GetName());
}
} // namespace Editor

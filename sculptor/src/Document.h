#pragma once
// The brick model the editor works on, the ".lum_brk" file it belongs to, and whether it has
// changed since it was made, read or last saved. Models imported from voxel, layer and image
// files are saved as brick-model files beside them. Each document keeps an autosave of its model.
// Held through intrusive pointers; main thread only.
#include "Autosave.h"
#include "ModelInfo.h"

#include <blueprint/Model.h>
#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Editor
{
class Document : public Vyko::Intrudable
{
public:
    // The model must not be null. A path with another extension becomes the ".lum_brk" path beside it.
    Document(boost::intrusive_ptr<Model::IModel> model, const Vyko::SharedPath& path);

    // An empty model named as given, for content/models/<name>.lum_brk; nothing is written yet.
    // None without an answer.
    static boost::intrusive_ptr<Document> New(const std::optional<ModelInfo>& info);
    // Reads a brick-model file, or imports a voxel file (".lum_vxl"), a layer file (".lum_lyr") or
    // an image (".png"). A file from which no model can be made gives none, with one error line
    // naming the path and the reason.
    static boost::intrusive_ptr<Document> Open(const Vyko::SharedPath& path);
    // The same path object when it already ends in ".lum_brk" (in any letter case), otherwise a
    // new path with its extension replaced.
    static Vyko::SharedPath ForceBrickExtension(const Vyko::SharedPath& path);

    // True when the file is in place. Only then does the document count as saved: a failed save
    // leaves the old file and the changes both as they were, and is logged.
    bool Save();
    bool IsChanged() const;
    // The path, the saved version and the autosave stay; the autosave copies the new model.
    void SetModel(boost::intrusive_ptr<Model::IModel> model);
    // One character per byte of the model's name, each byte taken as unsigned.
    std::wstring GetWideName() const;

    const boost::intrusive_ptr<Model::IModel>& GetModel() const { return m_model; }
    const Vyko::SharedPath& GetPath() const { return m_path; }
    void SetPath(const Vyko::SharedPath& path) { m_path = path; }
    std::uint64_t GetSavedVersion() const { return m_savedVersion; }
    Autosave& GetAutosave() const { return *m_autosave; }

private:
    // The model the file holds or makes, or null and why not.
    static boost::intrusive_ptr<Model::IModel> LoadModel(const Vyko::SharedPath& path, std::string& reason);

    boost::intrusive_ptr<Model::IModel> m_model;
    Vyko::SharedPath m_path;
    // The model's version when it was made, read or last saved.
    std::uint64_t m_savedVersion;
    boost::intrusive_ptr<Autosave> m_autosave;
};
} // namespace Editor

#pragma once
// The brick model the editor works on, the ".lum_brk" file it belongs to, and whether it has
// changed since it was made, read or last saved. Models imported from voxel, layer and image
// files are saved as brick-model files beside them. Each document keeps an autosave of its model.
// Held through intrusive pointers; main thread only.
#include "document/Autosave.h"
#include "document/ModelInfo.h"

#include <blueprint/Model.h>
#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Editor
{
class Document : public Vyko::Intrudable
{
public:
    // What the user must be told about a file opened.
    struct OpenReport
    {
        // The line logged when no document could be made; empty when one was.
        std::string failure;
        // The problems the reader logged while it still made the model, as logged: a layer file
        // whose images could not all be read makes a model without their voxels.
        std::vector<std::string> problems;
    };

    // The model must not be null. A path with another extension becomes the ".lum_brk" path beside it.
    Document(boost::intrusive_ptr<Model::IModel> model, const Vyko::SharedPath& path);

    // An empty model named as given, for content/models/<name>.lum_brk; nothing is written yet.
    // None without an answer.
    static boost::intrusive_ptr<Document> New(const std::optional<ModelInfo>& info);
    // Reads a brick-model file, or imports a voxel file (".lum_vxl"), a layer file (".lum_lyr") or
    // an image (".png"). A file from which no model can be made gives none, with one error line
    // naming the path and the reason.
    static boost::intrusive_ptr<Document> Open(const Vyko::SharedPath& path);
    // The same, also telling what went wrong, whether or not a document was made.
    static boost::intrusive_ptr<Document> Open(const Vyko::SharedPath& path, OpenReport& report);
    // The same path object when it already ends in ".lum_brk" (in any letter case), otherwise a
    // new path with its extension replaced.
    static Vyko::SharedPath ForceBrickExtension(const Vyko::SharedPath& path);

    // True when the file is in place. Only then does the document count as saved, and own its
    // path: a failed save leaves the old file and the changes both as they were, and is logged.
    bool Save();
    // The same, also handing back the logged line when the save fails.
    bool Save(std::string& failure);
    // Saves under the path, with the brick-model extension forced; only once the file is in place
    // does the path become the document's. A failure leaves the document as it was.
    bool SaveAs(const Vyko::SharedPath& path, std::string& failure);
    // Whether the file at the path is this document's: it was read from it or saved to it. A new
    // model's path, an import's ".lum_brk" beside its file and a path set by SetPath are not,
    // until a save has written them.
    bool OwnsPath() const { return m_ownsPath; }
    bool IsChanged() const;
    // The path, the saved version and the autosave stay; the autosave copies the new model.
    void SetModel(boost::intrusive_ptr<Model::IModel> model);
    // The model's name as the user reads it (see ModelName.h).
    std::wstring GetWideName() const;

    const boost::intrusive_ptr<Model::IModel>& GetModel() const { return m_model; }
    const Vyko::SharedPath& GetPath() const { return m_path; }
    void SetPath(const Vyko::SharedPath& path)
    {
        m_path = path;
        m_ownsPath = false;
    }
    std::uint64_t GetSavedVersion() const { return m_savedVersion; }
    Autosave& GetAutosave() const { return *m_autosave; }

private:
    // The model the file holds or makes, or null and why not; and the problems its reader logged
    // on the way.
    static boost::intrusive_ptr<Model::IModel> LoadModel(const Vyko::SharedPath& path, std::string& reason,
                                                         std::vector<std::string>& problems);
    // Writes the model to the path, which becomes the document's, owned, once the file is in place.
    bool WriteTo(const Vyko::SharedPath& path, std::string& failure);

    boost::intrusive_ptr<Model::IModel> m_model;
    Vyko::SharedPath m_path;
    bool m_ownsPath = false;
    // The model's version when it was made, read or last saved.
    std::uint64_t m_savedVersion;
    boost::intrusive_ptr<Autosave> m_autosave;
};
} // namespace Editor

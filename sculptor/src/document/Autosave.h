#pragma once
// Copies of the open document's model, written into content/models/autosave at a fixed period so
// that a crash loses at most one period of work. Only the newest few copies stay on disk: older
// ones are deleted as newer ones are written, and the newest remain when the autosave goes.
// Owned by its document; main thread only, one step per editor frame.
#include <blueprint/Model.h>
#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <deque>
#include <optional>

namespace Editor
{
class Autosave : public Vyko::Intrudable
{
public:
    // Reads "Editor/Autosave/PeriodSeconds" and "Editor/Autosave/Count" now; later changes of
    // the settings reach the next document.
    explicit Autosave(boost::intrusive_ptr<Model::IModel> model);
    // The copies still kept stay on disk.
    ~Autosave() override;

    // Writes a copy when a period has passed since the last one; the first call only starts the
    // clock. A copy that cannot be written is logged by the writer and editing goes on; it takes
    // no place among the kept copies, so failures never push a good copy out. The first failure
    // after a success is also a warning.
    void Update();
    // The copies from now on hold this model (the document swapped its model).
    void SetModel(boost::intrusive_ptr<Model::IModel> model);
    // A save is about to write this path: a kept copy there becomes the user's file, which the
    // autosave leaves on disk and no longer counts.
    void Forget(const Vyko::SharedPath& path);

private:
    // Microseconds of the time provider; 0 until the first Update.
    std::uint64_t m_lastSaveTime = 0;
    std::uint64_t m_period = 0;
    std::int64_t m_count = 0;
    boost::intrusive_ptr<Model::IModel> m_model;
    // Oldest first; each marked temporary, so dropping one deletes its file.
    std::deque<Vyko::SharedPath> m_writtenFiles;
    // Since the last copy that was written; a run of failures is reported once.
    bool m_failing = false;
};

// Writes a copy of the model under an autosave name that no autosave ever deletes: unsaved work
// that nobody said no to at shut-down. It goes into the autosave folder, else beside the
// document's file (documentPath), else into the system's temporary folder, and the log says
// where with a warning, or, when no place took it, with an error naming every place tried.
std::optional<Vyko::SharedPath> KeepCopy(const boost::intrusive_ptr<Model::IModel>& model,
                                         const Vyko::SharedPath& documentPath);
} // namespace Editor

#pragma once
// Reads brick-model files (".lum_brk") into models and writes models into files. Made once by the
// host, which owns it; the models it reads belong to the caller. No file, however broken, makes it
// fail: it logs why and falls back. Main thread only.
#include <blueprint/Model.h>

#include <common/Export.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Brick
{
class VYKO_API SModelFile
{
public:
    virtual ~SModelFile() = default;

    // The file's model; never null. A path that is missing, cannot be read or holds no valid model
    // is logged as a warning and gives a 10 × 10 × 10 model without bricks, named after the
    // path's last part ("Model" when that is empty).
    virtual boost::intrusive_ptr<Model::IModel> Read(const Vyko::SharedPath& path) = 0;
    // Replaces the file as a whole: the old file stays untouched unless the new one is complete,
    // on disk and in place. False, with a logged message, when it is not.
    virtual bool Write(const boost::intrusive_ptr<Model::IModel>& model, const Vyko::SharedPath& path) = 0;
    // Reads and logs as Read does, but where Read falls back to its default model, gives null and
    // the lines it logged in failure (one per line), for callers that must not replace what they
    // hold with a stand-in.
    virtual boost::intrusive_ptr<Model::IModel> TryRead(const Vyko::SharedPath& path, std::string& failure) = 0;
    // Writes and logs as Write does, and where Write gives false, also gives the system's reason
    // (the step that failed and why), for callers that tell the user in their own words.
    virtual bool TryWrite(const boost::intrusive_ptr<Model::IModel>& model, const Vyko::SharedPath& path,
                          std::string& failure) = 0;
};

// One successful call per process; refuses a second one and missing model service or message log
// with an application error. The caller owns the result.
VYKO_API SModelFile* ManufactureModelFile();
} // namespace Brick

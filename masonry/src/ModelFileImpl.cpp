/*
 * Read and Write hand their work to TryRead and TryWrite and drop the failure text; Read then puts
 * a new empty model in place of a null one. TryRead checks that the path exists, reads the whole
 * file and parses it, turning each failure into warning lines through Refuse. TryWrite has the
 * model written through an atomic file write and logs the reason when that fails. The model
 * service and the message log are looked up on each call.
 */
#include "ModelFileImpl.h"

#include "ModelReader.h"
#include "ModelWriter.h"
#include "ReadException.h"

#include <bedrock/MessageLog.h>
#include <blueprint/Blueprint.h>
#include <toolbelt/AtomicWrite.h>
#include <toolbelt/FileHelpers.h>
#include <toolbelt/Singleton.h>

#include <system_error>

namespace Brick
{
namespace
{
Common::Log::SMessageLog& Log()
{
    return *Vyko::Singleton<Common::Log::SMessageLog>::Instance();
}

// Everything after the last "/" or "\": a path written on another platform still names its file.
std::string DefaultModelName(const std::string& pathText)
{
    // "C:\models\car.lum_brk" gives "car.lum_brk"; "models/" leaves an empty name and so gives
    // "Model".
    const auto separator = pathText.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? pathText : pathText.substr(separator + 1);
    return name.empty() ? "Model" : name;
}
} // namespace

boost::intrusive_ptr<Model::IModel> ModelFileImpl::Read(const Vyko::SharedPath& path)
{
    std::string failure;
    if (auto model = TryRead(path, failure))
    {
        return model;
    }
    return Vyko::Singleton<Model::SBlueprint>::Instance()->NewModel(DefaultModelName(path.String()), {10, 10, 10});
}

boost::intrusive_ptr<Model::IModel> ModelFileImpl::TryRead(const Vyko::SharedPath& path, std::string& failure)
{
    // Cleared first, because Refuse appends to whatever it holds.
    failure.clear();
    // Looked up first, so that a missing model service reaches the caller for every file.
    auto& blueprint = *Vyko::Singleton<Model::SBlueprint>::Instance();
    const std::string pathText = path.String();
    if (!path.Exists())
    {
        return Refuse({"File " + pathText + " does not exist."}, failure);
    }
    std::string text;
    try
    {
        text = Vyko::ReadWholeFileToString(path);
    }
    catch (const std::system_error& error)
    {
        // Two lines: what failed and the system's message for the error code.
        return Refuse({"Cannot read file: " + pathText, error.code().message()}, failure);
    }
    try
    {
        return ReadModel(text, blueprint);
    }
    catch (const ReadException& error)
    {
        return Refuse({"Format error while reading file: " + pathText, error.what()}, failure);
    }
}

bool ModelFileImpl::Write(const boost::intrusive_ptr<Model::IModel>& model, const Vyko::SharedPath& path)
{
    std::string failure;
    return TryWrite(model, path, failure);
}

bool ModelFileImpl::TryWrite(const boost::intrusive_ptr<Model::IModel>& model, const Vyko::SharedPath& path, std::string& failure)
{
    // Only a warning; the model is still written.
    const std::string name = model->GetName();
    if (name.find('"') != std::string::npos)
    {
        Log().Warning("Model name " + name + " holds a double quote; it is saved with single quotes.");
    }
    // WriteModel writes into the stream the atomic write hands it, and its warnings reach the log
    // as they arise.
    const auto written = Vyko::WriteFileAtomically(
        path.Path(), [&model](std::ostream& out) { WriteModel(*model, out, [](const std::string& warning) { Log().Warning(warning); }); });
    if (!written)
    {
        Log().Message("Failed to access filesystem for saving file: " + path.String());
        Log().Message(written.reason);
        failure = written.reason;
        return false;
    }
    return true;
}

boost::intrusive_ptr<Model::IModel> ModelFileImpl::Refuse(std::initializer_list<std::string> lines, std::string& failure)
{
    for (const std::string& line : lines)
    {
        Log().Warning(line);
        // Lines are joined with newlines: {"a", "b"} gives "a\nb".
        failure += failure.empty() ? line : "\n" + line;
    }
    return nullptr;
}
} // namespace Brick

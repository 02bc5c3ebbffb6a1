/*
 * Looks the cell up in the model. On a miss, it logs one error naming the command and the cell,
 * then returns null to the caller.
 */
#include "commands/HistoryBrick.h"

#include <bedrock/MessageLog.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>

#include <string>

namespace Editor
{
Model::IBrick* FindBrickOfHistory(Model::IModel& model, const Model::IModel::Cell& cell, const char* command)
{
    Model::IBrick* brick = model.BrickAt(cell);
    if (brick == nullptr)
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(
            std::string(command) + " found no brick at cell " + Vyko::CoordinateToText(cell) +
            ": the undo history does not match the model, so the step does nothing.");
    }
    return brick;
}
} // namespace Editor

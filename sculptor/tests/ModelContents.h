#pragma once
// What a model holds, as one comparable record: its bricks in the order of their positions,
// whatever order they were placed in, and no version, so that an undo that brings the content
// back compares equal to it. Header code for the editor's tests.
#include <blueprint/Model.h>
#include <testsupport/BrickModels.h>

#include <algorithm>
#include <tuple>

namespace SculptorTest
{
inline ::Test::ModelRecord Contents(Model::IModel& model)
{
    auto record = ::Test::Record(model);
    record.version = 0;
    std::sort(record.bricks.begin(), record.bricks.end(), [](const auto& a, const auto& b) {
        return std::tie(a.position.m_x, a.position.m_y, a.position.m_z) < std::tie(b.position.m_x, b.position.m_y, b.position.m_z);
    });
    return record;
}
} // namespace SculptorTest

#pragma once
// A fixed line of text rendered into a PNG of the test-result folder, for a person to look at
// when checking that fonts render.
namespace Tools
{
class LSFreetypeAccessor;

// Writes content/ut_result/test_text.png, replacing an earlier one.
void DrawTestText(LSFreetypeAccessor& accessor);
// DrawTestText with the registered accessor; Vyko::MissingInstance when none is registered.
void RenderTestText();
} // namespace Tools

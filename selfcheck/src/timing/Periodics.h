#pragma once
// Five periodic functions of the time provider sampled into content/ut_result/periodics.csv, one
// tab-separated line per call. A file that cannot be opened (no result folder) is skipped without
// a word. The time provider is found through the registry (Vyko::MissingInstance without one).
// Main thread only.

namespace Selfcheck
{
// Appends the five periodics to the held list (a second call makes ten) and empties the file.
void PreparePeriodics();

// The held periodics' values in list order, as the stream writes floats by default, separated by
// tabs and ended by "\n"; a list that is empty writes the line end alone.
void WritePeriodicsLine();
} // namespace Selfcheck

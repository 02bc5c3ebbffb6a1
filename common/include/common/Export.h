#pragma once
// Marks what crosses library boundaries: exported functions, and every type whose identity must
// be one across libraries (interfaces, exceptions, records in the registry), so that catch and
// dynamic_cast work between libraries built with hidden visibility.
#define VYKO_API __attribute__((visibility("default")))

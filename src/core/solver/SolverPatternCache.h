#pragma once

#include "core/solver/SolverPatternDatabase.h"

#include <atomic>
#include <optional>
#include <string>

// Pattern tables kept on disk between runs, one file per board shape. A file
// is trusted only when its header names this format and layout and its
// checksum matches; anything else is rebuilt and written again. Files are
// written whole under a temporary name and then renamed, so a crash or a
// second copy of the game never leaves half a file behind.

// The file that holds a shape's tables in a folder.
std::string PatternFilePath(const std::string& folder, int columns, int rows);

// The tables in a file; nullopt when it is missing, damaged or out of date.
std::optional<TPatternDatabase> ReadPatternFile(const std::string& path, int columns, int rows);
// False when the file could not be written.
bool WritePatternFile(const std::string& path, const TPatternDatabase& tables);

// The tables for a shape: read from the folder when a sound file is there,
// else built and written there (an empty folder name keeps nothing). Nullopt
// when cancelled.
std::optional<TPatternDatabase> LoadOrBuildPatterns(const std::string& folder, int columns, int rows,
                                                    const std::atomic<bool>& cancel);

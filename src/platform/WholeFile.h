#pragma once

#include <string>
#include <string_view>

// Writes a file as a whole: into a new file beside it, which then takes its name, so that a
// save that fails half-way leaves the old file as it was. Returns what went wrong, or an
// empty text.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

#pragma once

#include <string>
#include <string_view>

// Appends text as a JSON string, quotes included, exactly as nlohmann::json's dump writes a
// string without ensure_ascii and with the replace error handler: the quote, the backslash and
// the control bytes escaped (\b \t \n \f \r, the others as \u00xx), other bytes as they stand,
// and each maximal part of a sequence that is not well-formed UTF-8 as one U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

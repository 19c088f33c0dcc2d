#pragma once

#include "formats/CsvReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

inline constexpr char kComma = ',';
inline constexpr char kSemicolon = ';';
inline constexpr char kTab = '\t';

// The separator that --separator names: ",", ";" or "tab"; none for any other text.
std::optional<char> SeparatorOfName(std::string_view name);

// The separator of a batch whose header is previewed: ';' when the header holds a ';' and no
// ',' outside quotes, as spreadsheets write CSV where the comma is the decimal mark, else
// ','. Where only the other one reads the header without an error, that one. Where neither
// does, what is wrong with the header under each of them.
std::variant<char, std::string> ChooseSeparator(const CsvPreview& header);

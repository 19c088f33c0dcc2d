#pragma once

#include "formats/CsvReader.h"

#include <optional>
#include <span>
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

// For a row whose number of fields differs from the header's, read with ',' or ';': the other
// of the two where it splits the header into at least as many fields as this one does and the
// row into as many as the header, counted as if nothing were quoted; none where it does not,
// and for any other separator. A spreadsheet's decimal comma read as a separator is the usual
// cause.
std::optional<char> SeparatorThatFits(std::span<const std::string> header, std::span<const std::string_view> row,
                                      char separator);

// The name that --separator takes for a separator: ",", ";" or "tab".
std::string SeparatorName(char separator);

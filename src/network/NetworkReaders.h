#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkTable.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A network file read as text; errors are those of the file itself (malformed CSV or JSON,
// a missing header, a key or column given twice), the cells are checked when the network is
// sized. A file that is not UTF-8 is read as Windows-1252 (see Utf8Input), with a warning.
struct NetworkReading
{
    NetworkTable table;
    char separator = ',';        // the CSV's, for the CSV output; ',' for JSON
    bool bByteOrderMark = false; // the CSV began with one; never for JSON
    bool bCrLf = false;          // the CSV's first line ends in CR LF; never for JSON
    NetworkOptionTexts options;  // a JSON file's "network" object
    std::vector<NetworkError> errors;
    std::vector<std::string> warnings; // of the file as a whole, each a line to show as it stands
};

// CSV with a header: the separator as given, else chosen from the header as the batch does.
// Two columns of one name, as ColumnIndex compares them, are an error of the header.
NetworkReading ReadNetworkCsv(std::istream& input, std::optional<char> separator);

// A JSON object with a "sections" array of objects and an optional "network" object of options.
// A section's cells are texts, numbers (as the JSON dump writes them) or null for an empty cell;
// keys that ColumnIndex takes for one name are one column. A section with an "input" object, as
// the JSON output writes it, is read from that object. The options are texts, numbers, true or
// false (as 1 and 0) or null for an option not given. Read from the stream in chunks, never
// held whole.
NetworkReading ReadNetworkJson(std::istream& input);
NetworkReading ReadNetworkJson(std::string_view text);

// A name ending in ".json", case ignored: the name of a network file in JSON.
bool IsJsonFileName(std::string_view fileName);

// JSON for a JSON file name or, for any other name, when the first byte is '{'; else CSV.
NetworkReading ReadNetworkFile(std::string_view fileName, std::istream& input, std::optional<char> separator);

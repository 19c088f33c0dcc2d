#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a front end brings to a network: the options it starts from (talvoro-calc's defaults, the
// window's lists) and the option texts it was given, which win over a file's.
struct NetworkFrontEndOptions
{
    NetworkOptions base;
    NetworkOptionTexts texts;
    std::optional<char> separator; // a CSV file's; chosen from its header when none
};

// A network read, its options merged and sized: the one way every front end computes a network,
// so that all of them follow the same rules. With any error there are no figures.
struct NetworkCalculation
{
    NetworkTable table;
    char separator = ',';             // the CSV file's, for writing it back
    bool bByteOrderMark = false;      // the CSV file began with one, written back with it
    bool bCrLf = false;               // the CSV file's lines end in CR LF, written back so
    NetworkOptionTexts fileOptions;   // a JSON file's "network" object
    NetworkOptions options;           // as merged, what the figures were computed with
    NetworkResult result;             // figures, or every error of the file, the options and the cells
    std::vector<std::string> warnings; // of the file as a whole
    bool bFileReadable = false;       // the file itself was read without an error
    bool bFrontEndOptionWrong = false; // an option text of the front end's own is wrong

    bool HasFigures() const { return result.errors.empty() && !result.sections.empty(); }
};

// Reads a network file, CSV or JSON as ReadNetworkFile tells them apart, and computes it with the
// file's options under the front end's. Never throws: a failure to read or to find memory is an
// error of the calculation.
NetworkCalculation CalculateNetworkFile(std::string_view fileName, std::istream& input,
                                        const NetworkFrontEndOptions& frontEnd);

// The same for a file's whole text, as the page receives it.
NetworkCalculation CalculateNetworkText(std::string_view fileName, std::string_view text,
                                        const NetworkFrontEndOptions& frontEnd);

// A table as a front end holds and edits it, with the front end's options alone. A table whose
// every cell is blank is no network yet: no figures and no errors.
NetworkCalculation CalculateNetworkTable(NetworkTable table, const NetworkFrontEndOptions& frontEnd);

// Reads a network file for a front end that shows and edits it before computing it as a table:
// the table, the file's options and warnings, and the errors that keep the file from being
// opened (bFileReadable false); nothing is sized. Never throws.
NetworkCalculation OpenNetworkFile(std::string_view fileName, std::istream& input);
NetworkCalculation OpenNetworkText(std::string_view fileName, std::string_view text);

// Runs a step of a front end's own that may fail for lack of memory or a stream's error (writing
// an output), as the calculation does: the message of the failure, or none.
template <typename Step>
std::optional<std::string> FailureOf(Step&& step);

// The message for a failure caught at a network's boundary.
std::string FailureMessage(const std::exception& failure);

template <typename Step>
std::optional<std::string> FailureOf(Step&& step)
{
    try
    {
        step();
        return std::nullopt;
    }
    catch (const std::exception& failure)
    {
        return FailureMessage(failure);
    }
}

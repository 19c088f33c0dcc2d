#pragma once

#include "cli/Inputs.h"
#include "network/NetworkOptions.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

// The options as given; the texts are checked when the calculation takes them.
struct CommandLine
{
    std::array<std::optional<std::string>, kInputCount> inputs; // by Input; the switches stay empty
    bool round = false;
    bool litres = false;
    bool details = false;
    bool standard = false;
    bool json = false;
    std::optional<std::string> batch;
    std::optional<char> separator; // of the batch's CSV; none: chosen by its header
    bool decimalPoint = false;     // numbers of the batch's or network's CSV output keep the point after ';'
    std::optional<std::string> listSeries;
    std::optional<std::string> network;  // the network file, - for standard input
    NetworkOptionTexts networkOptions;    // the network's options given here, shared ones included
    bool csv = false;                     // the network as CSV
    std::optional<std::string> svg;       // the file for the network's schematic
};

// Help or version text for standard output with status 0, or a usage error.
struct CommandLineExit
{
    int status = 0;
    std::string text;
};

std::variant<CommandLine, CommandLineExit> ParseCommandLine(int argc, const char* const* argv);

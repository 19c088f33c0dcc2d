#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What one run of the command gave.
struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
    std::optional<long> maxResidentKiB; // peak memory of the process, when it ran as one and was measured
    long long inputBytesRead = -1;      // how far it read its standard input, when it ran on a file
};

// Runs the command in this process, with the given standard input.
ToolRun RunInProcess(const std::vector<std::string>& args, const std::string& input = {});

// Runs the installed-to-be executable as its own process, so that exit status and streams
// are those a shell sees. A run that cannot be set up fails the test and has status -1.
// Standard output goes to outputPath when one is given; out then stays empty.
ToolRun RunAsProcess(const std::vector<std::string>& args, const std::string& input = {},
                     const std::string& outputPath = {});
// The same with standard input read from a file, for inputs too big to hold in a string.
ToolRun RunAsProcessOnFile(const std::vector<std::string>& args, const std::filesystem::path& inputPath,
                           const std::string& outputPath = {});

#include "ToolRun.h"

#include "cli/Tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
    {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += "'";
    return quoted;
}

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

ToolRun RunInProcess(const std::vector<std::string>& args, const std::string& input)
{
    std::vector<const char*> argv{"talvoro-calc"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = RunTool(static_cast<int>(argv.size()), argv.data(), in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

ToolRun RunAsProcess(const std::vector<std::string>& args, const std::string& input, const std::string& outputPath)
{
    std::string dirTemplate = (std::filesystem::temp_directory_path() / "talvoro-calc-test-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(dirTemplate.data());
    const std::filesystem::path inPath = dir / "in", outPath = dir / "out", errPath = dir / "err";
    std::ofstream(inPath, std::ios::binary) << input;

    std::string command = ShellQuoted(TALVORO_CALC_PATH);
    for (const std::string& arg : args)
    {
        command += ' ';
        command += ShellQuoted(arg);
    }
    command += " <";
    command += ShellQuoted(inPath);
    command += " >";
    command += ShellQuoted(outputPath.empty() ? outPath.string() : outputPath);
    command += " 2>";
    command += ShellQuoted(errPath);

    const int raw = std::system(command.c_str());
    ToolRun run;
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (outputPath.empty())
        run.out = ReadWhole(outPath);
    run.err = ReadWhole(errPath);
    std::filesystem::remove_all(dir);
    return run;
}

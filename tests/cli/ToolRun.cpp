#include "ToolRun.h"

#include "cli/Tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A run that loops is stopped by its processor time rather than holding the test until CTest's
// timeout; far above what any test input takes, sanitizers included.
constexpr rlim_t kCpuLimitSeconds = 120;

// A new directory of its own below the temporary directory; none, with a failed test, when it cannot be made.
std::optional<std::filesystem::path> MakeTempDirectory(const std::string& prefix)
{
    std::string dirTemplate = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(dirTemplate.data()) == nullptr)
    {
        ADD_FAILURE() << "cannot make a directory " << dirTemplate << ": " << std::strerror(errno);
        return std::nullopt;
    }
    return std::filesystem::path(dirTemplate);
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
    const std::optional<std::filesystem::path> dir = MakeTempDirectory("talvoro-calc-input");
    if (!dir)
        return {};
    std::ofstream(*dir / "in", std::ios::binary) << input;
    ToolRun run = RunAsProcessOnFile(args, *dir / "in", outputPath);
    std::filesystem::remove_all(*dir);
    return run;
}

ToolRun RunAsProcessOnFile(const std::vector<std::string>& args, const std::filesystem::path& inputPath,
                           const std::string& outputPath)
{
    const std::optional<std::filesystem::path> madeDir = MakeTempDirectory("talvoro-calc-test");
    if (!madeDir)
        return {};
    const std::filesystem::path& dir = *madeDir;
    const std::filesystem::path outPath = outputPath.empty() ? dir / "out" : std::filesystem::path(outputPath);
    const std::filesystem::path errPath = dir / "err";
    const std::filesystem::path peakPath = dir / "peak";

    std::vector<std::string> argvTexts{TALVORO_PEAK_MEMORY_PATH, peakPath.string(), TALVORO_CALC_PATH};
    argvTexts.insert(argvTexts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argvTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // Opened here, so that the child between fork and exec only duplicates descriptors.
    const int streams[] = {open(inputPath.c_str(), O_RDONLY | O_CLOEXEC),
                           open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
                           open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    ToolRun run;
    const bool opened = std::none_of(std::begin(streams), std::end(streams), [](int fd) { return fd < 0; });
    const pid_t pid = opened ? fork() : -1;
    if (pid < 0)
    {
        ADD_FAILURE() << (opened ? "cannot fork: " : "cannot open the streams of the run: ") << std::strerror(errno);
        for (const int fd : streams)
            if (fd >= 0)
                close(fd);
        std::filesystem::remove_all(dir);
        return run;
    }
    if (pid == 0)
    {
        const rlimit cpuLimit{kCpuLimitSeconds, kCpuLimitSeconds};
        setrlimit(RLIMIT_CPU, &cpuLimit);
        for (int fd = 0; fd < 3; ++fd)
            dup2(streams[fd], fd);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(streams[1]);
    close(streams[2]);

    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    // The child shared the input's open file, and with it the offset it read up to.
    run.inputBytesRead = lseek(streams[0], 0, SEEK_CUR);
    close(streams[0]);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    long peakKiB = 0;
    if (std::ifstream(peakPath) >> peakKiB && peakKiB > 0)
        run.maxResidentKiB = peakKiB;
    if (outputPath.empty())
        run.out = ReadWhole(outPath);
    run.err = ReadWhole(errPath);
    std::filesystem::remove_all(dir);
    return run;
}

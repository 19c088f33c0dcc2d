// Runs a program and writes its peak resident memory in KiB to a file, then ends as the
// program ended. Started from this small process, the program's figure holds none of the
// memory of the large test process that asked for it.
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int kCannotRun = 126;
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s OUTPUT PROGRAM [ARGUMENT...]\n", argv[0]);
        return kCannotRun;
    }
    const pid_t pid = fork();
    if (pid < 0)
        return kCannotRun;
    if (pid == 0)
    {
        execv(argv[2], argv + 2);
        _exit(kCannotRun);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return kCannotRun;
    if (std::FILE* out = std::fopen(argv[1], "w"))
    {
        std::fprintf(out, "%ld\n", usage.ru_maxrss);
        std::fclose(out);
    }
    if (WIFSIGNALED(status))
    {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kCannotRun;
}

// Runs a program and prints its peak memory and CPU time:
//
//   orvik-measure PROGRAM [ARGS...]
//   -> "peak_rss_kb=N user_us=N system_us=N exit=N" on standard error
//
// A script cannot measure this itself: Linux counts a child's peak memory
// from before its exec, so anything started by the script's interpreter
// carries that interpreter's size. This program is small, so what it forks
// starts small and the figure is the measured program's own. The program's
// own output goes where this one's goes.
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: orvik-measure PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("orvik-measure: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("orvik-measure: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("orvik-measure: wait");
        return 2;
    }
    const auto micros = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::fprintf(stderr, "peak_rss_kb=%ld user_us=%lld system_us=%lld exit=%d\n", usage.ru_maxrss,
                 micros(usage.ru_utime), micros(usage.ru_stime), exitCode);
    return exitCode;
}

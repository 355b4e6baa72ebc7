// Runs two programs alternately, one run of each in turn, and reports for
// each the CPU time (user + system) of one run (median, minimum and mean), its
// wall time and the largest peak resident set of its runs. Alternating spreads any drift of the
// machine (frequency, other load) over both alike.
//
// Usage: alternating_runs RUNS -- PROGRAM ARGS... -- PROGRAM ARGS...
//
// The runs are started with posix_spawn, which lends the child this
// program's memory until it executes the program: a child's peak resident
// set is never below this program's own, printed as the measuring floor.
// So this program keeps to the C library and stays small.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

constexpr int MaxRuns = 10000;

struct Program {
    char** argv = nullptr;
    const char* name = nullptr;
    double cpuMs[MaxRuns];
    double wallMs[MaxRuns];
    long peakKb = 0;
};

Program programs[2];

double Milliseconds(const timeval& t) {
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One run with stdout and stderr on /dev/null; false when it did not succeed.
bool RunOnce(Program& program, int run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double start = Now();
    pid_t child = 0;
    const int error =
        posix_spawn(&child, program.argv[0], &actions, nullptr, program.argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.argv[0], std::strerror(error));
        return false;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not succeed\n", program.argv[0]);
        return false;
    }
    program.wallMs[run] = Now() - start;
    program.cpuMs[run] = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    program.peakKb = std::max(program.peakKb, usage.ru_maxrss);
    return true;
}

double Median(double* values, int count) {
    std::sort(values, values + count);
    return count % 2 == 1 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

double Mean(const double* values, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += values[i];
    return sum / count;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || runs > MaxRuns || argc < 6 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr,
                     "usage: alternating_runs RUNS -- PROGRAM ARGS... -- PROGRAM ARGS...\n");
        return 2;
    }
    int next = 3;
    for (Program& program : programs) {
        program.argv = argv + next;
        while (next < argc && std::strcmp(argv[next], "--") != 0) ++next;
        if (next < argc) argv[next++] = nullptr;
        const char* slash = std::strrchr(program.argv[0], '/');
        program.name = slash ? slash + 1 : program.argv[0];
    }
    if (programs[1].argv[0] == nullptr) {
        std::fprintf(stderr, "alternating_runs: the second program is missing\n");
        return 2;
    }
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            if (!RunOnce(program, run)) return 1;
        }
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("%d runs of each, alternately; measuring floor %ld KiB\n", runs, self.ru_maxrss);
    std::printf("%-16s %14s %14s %14s %14s %14s\n", "program", "CPU median ms", "CPU min ms",
                "CPU mean ms", "wall median ms", "peak RSS KiB");
    double cpuMedian[2];
    double wallMedian[2];
    for (int i = 0; i < 2; ++i) {
        Program& program = programs[i];
        const double cpuMean = Mean(program.cpuMs, runs);
        const double cpuMinimum = *std::min_element(program.cpuMs, program.cpuMs + runs);
        cpuMedian[i] = Median(program.cpuMs, runs);
        wallMedian[i] = Median(program.wallMs, runs);
        std::printf("%-16s %14.3f %14.3f %14.3f %14.3f %14ld\n", program.name, cpuMedian[i],
                    cpuMinimum, cpuMean, wallMedian[i], program.peakKb);
    }
    std::printf("%s / %s: CPU %.2fx, wall %.2fx\n", programs[1].name, programs[0].name,
                cpuMedian[1] / cpuMedian[0], wallMedian[1] / wallMedian[0]);
    return 0;
}

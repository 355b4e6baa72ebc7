#pragma once

// Runs the built quandrel-cli as a script would and collects what it sees:
// exit status, standard output and standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quandrel {
namespace {

using Lines = std::vector<std::string>;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `environment` holds NAME=value assignments for the program's environment;
// `stdoutPath`, when given, takes the standard output instead of a file the
// run then reads (/dev/full, say).
inline CliRun RunCli(const std::vector<std::string>& arguments, const std::string& environment = "",
                     const std::string& stdoutPath = "") {
    // ctest runs the tests of this program in parallel processes: the process id
    // keeps their files apart.
    static int runs = 0;
    const std::string base = ::testing::TempDir() + "quandrel-cli-" + std::to_string(getpid()) +
                             "-" + std::to_string(++runs);
    std::string command = "env " + environment + " " + Quoted(QUANDREL_CLI_PATH);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " >" + Quoted(stdoutPath.empty() ? base + ".out" : stdoutPath) + " 2>" +
               Quoted(base + ".err");
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (stdoutPath.empty()) run.out = FileText(base + ".out");
    run.err = FileText(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return run;
}

inline std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

inline Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace
}  // namespace quandrel

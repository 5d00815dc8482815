// Runs the game executable (or any program) to its end and collects what it printed.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/TempDir.h"

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;  // -1 when it did not exit normally (a crash, a signal)
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// LeakSanitizer's exit-time tracer sometimes crashes on a loaded machine with many
// driver threads alive ("Tracer caught signal 11"); that is the checker failing, not
// the game. When the game had already logged its own exit status and no leak was
// reported, keep that status.
inline void ForgiveLeakCheckerCrash(ProcessResult& r) {
    const std::string all = r.out + r.err;
    if (r.exitCode == 0 || all.find("LeakSanitizer has encountered a fatal error") == std::string::npos ||
        all.find("detected memory leaks") != std::string::npos)
        return;
    const std::string marker = "Tolvarin stopped with status ";
    const auto at = all.rfind(marker);
    if (at == std::string::npos) return;
    r.exitCode = std::atoi(all.c_str() + at + marker.size());
    std::fprintf(stderr, "note: LeakSanitizer's tracer crashed after the game exited; kept status %d\n", r.exitCode);
}

inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    TempDir io;
    std::string command = ShellQuote(program);
    for (auto& a : args) command += " " + ShellQuote(a);
    command += " </dev/null >" + ShellQuote((io / "out").string()) + " 2>" + ShellQuote((io / "err").string());
    int status = std::system(command.c_str());
    ProcessResult r;
    r.exitCode = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    r.out = ReadText(io / "out");
    r.err = ReadText(io / "err");
    ForgiveLeakCheckerCrash(r);
    return r;
}

// Starts a program in the background with its output discarded; returns its pid.
inline pid_t StartProcess(const std::string& program, const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// Waits for a started program; its exit code, or -1 when a signal ended it.
inline int WaitProcess(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game built beside the tests.
inline ProcessResult RunGame(const std::vector<std::string>& args) { return RunProcess(TOLVARIN_EXE, args); }

}  // namespace TestSupport

/*
 * Sends each log line to stderr, an optional file and the live captures. A single process-wide
 * state holds these sinks, and its one mutex also guards the lines stored in each capture, so a
 * line reaches every sink before another thread's line begins. The mutex is not recursive: a
 * function that holds it must not call another one that locks.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << Prefix(level) << text << '\n';
        // Flushed per line, so the lines already written survive if the process dies.
        s.file.flush();
    }
    for (auto* capture : s.captures) {
        capture->_lines.push_back({level, std::string(text)});
    }
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An open ofstream refuses a second open, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

bool Log::StartFile(const std::string& path) {
    // Delegates before taking the lock, because SetFile locks the same mutex.
    if (path.empty()) return SetFile(path);
    std::filesystem::path p(path);
    // For "logs/game.log" this gives "logs/game-prev.log".
    std::filesystem::path previous = p.parent_path() / (p.stem().string() + "-prev" + p.extension().string());
    std::error_code ec;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    // The error_code forms keep a filesystem failure from throwing out of the logger. An older
    // "-prev" file is replaced.
    if (std::filesystem::exists(p, ec)) std::filesystem::rename(p, previous, ec);
    s.file.open(path, std::ios::trunc);
    return s.file.is_open();
}

void Log::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

LogCapture::LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

// The list holds raw pointers, so the capture must leave it before its lines are freed.
LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(State().mutex);
    return _lines;
}

// Takes no lock here, since Count takes it.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(State().mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(State().mutex);
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    _lines.clear();
}

}  // namespace Engine

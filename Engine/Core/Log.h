// The engine log: info, warning and error lines to stderr and to a log file,
// with a capture hook so tests can read what was logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Opens (appends to) the log file; an empty path closes it.
    static bool SetFile(const std::string& path);
    // Starts a fresh log file for this run; the previous run's file is kept beside it
    // as "<name>-prev<ext>".
    static bool StartFile(const std::string& path);
    static void SetEchoToStderr(bool echo);
};

// While alive, every logged line is also kept here (nesting is allowed).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    std::vector<LogLine> _lines;
};

}  // namespace Engine

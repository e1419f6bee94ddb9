#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain log lines on two channels: information (stdout) and errors (stderr). Tests capture both.
class Log {
public:
    enum class Channel { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Channel::Info, line); }
    static void Warning(std::string_view line) { Write(Channel::Warning, line); }
    static void Error(std::string_view line) { Write(Channel::Error, line); }
    static void Write(Channel channel, std::string_view line);

    // Silences the default sinks (headless runs of the suite keep their output short).
    static void SetQuiet(bool quiet);
};

// Builds a line from pieces: Str("loaded ", count, " levels").
template <class... A>
std::string Str(A&&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Records every line written while it lives; lines still reach the default sinks unless quiet.
class LogCapture {
public:
    struct Line {
        Log::Channel channel;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<Line> _lines;
    LogCapture* _previous = nullptr;
};

}  // namespace engine

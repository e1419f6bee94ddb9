/*
 * Each log line goes first to the captures alive at that moment and then to stdout or stderr.
 * Captures form a chain that starts at gCapture and runs from newest to oldest, so nested captures
 * record the same lines.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* gCapture = nullptr;
bool gQuiet = false;
}  // namespace

void Log::Write(Channel channel, std::string_view line) {
    for (LogCapture* c = gCapture; c; c = c->_previous)
        c->_lines.push_back({channel, std::string(line)});
    // Quiet drops only info lines, and only on their way to stdout: the loop above has already
    // recorded them, and warnings and errors still reach stderr.
    if (gQuiet && channel == Channel::Info) return;
    FILE* out = channel == Channel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    if (channel != Channel::Info) std::fflush(out);
}

void Log::SetQuiet(bool quiet) {
    gQuiet = quiet;
}

LogCapture::LogCapture() : _previous(gCapture) {
    gCapture = this;
}

LogCapture::~LogCapture() {
    // Captures nest; unlink this one wherever it stands.
    LogCapture** link = &gCapture;
    while (*link && *link != this)
        link = &(*link)->_previous;
    if (*link) *link = _previous;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const auto& l : _lines)
        if (l.channel == Log::Channel::Error) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine

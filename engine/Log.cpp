#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
// The installed sink chain. The log is the one piece of engine state that must
// work before any Runtime exists (argument parsing, start-up failures), so it
// is not owned by the Runtime.
LogSink* currentSink = nullptr;
// Lines may come from other threads than the frame's (the analytics
// uploader): one line at a time reaches the sink, and sinks come and go
// under the same lock.
std::mutex sinkMutex;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "Warning: ";
        case LogLevel::Error: return "Error: ";
    }
    return "";
}

void ToStderr(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(sinkMutex);
    if (currentSink) currentSink->Receive(level, text);
    else ToStderr(level, text);
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
}  // namespace Log

LogSink::LogSink() {
    std::lock_guard lock(sinkMutex);
    previous_ = currentSink;
    currentSink = this;
}

LogSink::~LogSink() {
    // Sinks are scoped objects and unwind in reverse order of installation.
    std::lock_guard lock(sinkMutex);
    currentSink = previous_;
}

bool LogSink::PassOn(LogLevel level, std::string_view text) {
    // Called from Receive, under the lock already.
    if (!previous_) return false;
    previous_->Receive(level, text);
    return true;
}

void LogCapture::Receive(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (!PassOn(level, text) && echo_) ToStderr(level, text);
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Engine

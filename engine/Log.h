#pragma once
// The application log: one line per call, to stderr unless a sink is installed.
// Tests install a LogCapture to read what was logged. Any thread may write a
// line; a sink receives them one at a time (read a capture's lines once the
// other threads that log are done).
//
// Sinks nest: the newest one receives each line, and a capture passes it on to
// the sink it was installed over, so a watch over a whole test (LogWatch in
// tests/) still hears what a test read for a while.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
}  // namespace Log

// Receives every line while installed; sinks nest (the newest one receives).
class LogSink {
public:
    LogSink();
    virtual ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual void Receive(LogLevel level, std::string_view text) = 0;

protected:
    // Hands the line to the sink this one was installed over; false when
    // there is none.
    bool PassOn(LogLevel level, std::string_view text);

private:
    LogSink* previous_;
};

// Collects lines in memory and passes them on to the sink it covers. With
// none, `echo` still writes them to stderr.
class LogCapture final : public LogSink {
public:
    explicit LogCapture(bool echo = false) : echo_(echo) {}
    void Receive(LogLevel level, std::string_view text) override;
    const std::vector<LogLine>& Lines() const { return lines_; }
    // Only the texts, in order, for terse assertions.
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    bool echo_;
    std::vector<LogLine> lines_;
};

}  // namespace Engine

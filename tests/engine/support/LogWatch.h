#pragma once
// The log of a test that runs frames: a warning or an error fails the test
// unless the test said it expects that line. A clean run of the game logs
// neither, so a new one is a fault somewhere (a missing text key, a template
// registered twice, a broken asset) that would otherwise scroll by unseen.
//
// Declare it before the runtime: it must outlive the runtime to hear the
// lines of the scenes' teardown, and it checks when it goes. A LogCapture that
// a test installs for a while passes its lines on to the watch, so reading a
// line is not expecting it: a test that expects one says so here too.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace TestSupport {

class LogWatch final : public Engine::LogSink {
public:
    ~LogWatch() override {
        for (const Engine::LogLine& line : heard_)
            if (!Expected(line.text))
                ADD_FAILURE() << "unexpected log line: " << Prefix(line.level) << line.text
                              << "\n(a test that expects it says so with logWatch.Expect)";
        for (const Expectation& expectation : expected_)
            if (!expectation.seen) ADD_FAILURE() << "an expected log line never came: \"" << expectation.fragment << "\"";
    }

    // A warning or error holding `fragment` is expected, at least once.
    void Expect(std::string fragment) { expected_.push_back({std::move(fragment), false}); }

    // Every line still reaches stderr, as without a sink.
    void Receive(Engine::LogLevel level, std::string_view text) override {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        if (level != Engine::LogLevel::Info) heard_.push_back({level, std::string(text)});
    }

private:
    struct Expectation {
        std::string fragment;
        bool seen;
    };

    static const char* Prefix(Engine::LogLevel level) {
        switch (level) {
            case Engine::LogLevel::Info: return "";
            case Engine::LogLevel::Warning: return "Warning: ";
            case Engine::LogLevel::Error: return "Error: ";
        }
        return "";
    }

    bool Expected(const std::string& text) {
        bool found = false;
        for (Expectation& expectation : expected_)
            if (text.find(expectation.fragment) != std::string::npos) found = expectation.seen = true;
        return found;
    }

    std::vector<Engine::LogLine> heard_;
    std::vector<Expectation> expected_;
};

}  // namespace TestSupport

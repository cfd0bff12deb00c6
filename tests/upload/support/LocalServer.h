#pragma once
// A real HTTP server process on this machine for the uploader's tests: the
// Python script beside these tests, started on a free port, killed when the
// test ends. Every request it took is read back from its record file.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace TestSupport {

// Polls `condition` until it holds or the (generous) bound passes; whether it held.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::seconds bound = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class LocalServer {
public:
    struct Options {
        // How the requests are answered in turn ("500", "drop", "hang"); 200 afterwards.
        std::vector<std::string> answers;
        std::string signingKey;  // checks X-Orvik-Signature when set
        int hangSeconds = 60;
        // https with this certificate and key (PEM files) instead of http.
        std::filesystem::path tlsCert, tlsKey;
    };

    LocalServer(const std::filesystem::path& folder, const Options& options) : record_(folder / "requests.jsonl") {
        std::string answers;
        for (const auto& a : options.answers) answers += (answers.empty() ? "" : ",") + a;
        std::vector<std::string> args = {PYTHON3_EXE, ANALYTICS_SERVER_SCRIPT, "--record", record_.string(),
                                         "--answers", answers, "--hang-seconds", std::to_string(options.hangSeconds)};
        if (!options.signingKey.empty()) {
            args.push_back("--signing-key");
            args.push_back(options.signingKey);
        }
        if (!options.tlsCert.empty()) {
            for (const auto& a : {std::string("--tls-cert"), options.tlsCert.string(), std::string("--tls-key"),
                                  options.tlsKey.string()})
                args.push_back(a);
            scheme_ = "https";
        }
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, PYTHON3_EXE, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            throw std::runtime_error("the test server did not start");
        }
        port_ = ReadPort(out[0]);
        ::close(out[0]);
        if (port_ <= 0) throw std::runtime_error("the test server did not say its port");
    }

    ~LocalServer() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Every request taken so far, in arrival order.
    std::vector<nlohmann::json> Requests() const {
        std::vector<nlohmann::json> requests;
        std::ifstream in(record_);
        for (std::string line; std::getline(in, line);) {
            auto request = nlohmann::json::parse(line, nullptr, false);
            // A line still being written is read next time.
            if (request.is_discarded()) break;
            request["json"] = nlohmann::json::parse(request["body"].get<std::string>(), nullptr, false);
            requests.push_back(std::move(request));
        }
        return requests;
    }

private:
    static int ReadPort(int fd) {
        std::string text;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[64];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text.rfind("port ", 0) == 0 ? std::atoi(text.c_str() + 5) : 0;
    }

    std::filesystem::path record_;
    std::string scheme_ = "http";
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace TestSupport

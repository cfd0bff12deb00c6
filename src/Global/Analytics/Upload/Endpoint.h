#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Global::Analytics::Upload {

// Where a back-end's batches go: a full URL from the deployment settings.
// Analytics leave this machine only encrypted and to the server named, so
// plain http:// is accepted for a loopback host alone (a test's own server)
// and everything else must be https://. A URL carrying credentials
// ("user:password@") is refused too: they would sit in the settings and in
// every request's line.
struct Endpoint {
    std::string url;
    bool secure = false;  // https://, with the server's certificate verified

    // The endpoint, or nothing with `problem` saying why (never quoting the URL).
    static std::optional<Endpoint> Parse(std::string_view url, std::string* problem = nullptr);
    // "localhost", an IPv4 address in 127.0.0.0/8, or "[::1]".
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace Orvik::Global::Analytics::Upload

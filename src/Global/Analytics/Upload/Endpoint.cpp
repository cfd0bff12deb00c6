/*
 * Decides whether a configured URL may serve as an upload target. Parse checks the characters,
 * scheme, credentials, host and port in turn, and last whether plain http stays on a loopback
 * host; the first check that fails ends it through Refuse with a fixed reason. Path and query get
 * no check beyond the one on characters, and an accepted endpoint carries the URL exactly as
 * given.
 */
#include "Global/Analytics/Upload/Endpoint.h"

#include <cctype>
#include <vector>

namespace Orvik::Global::Analytics::Upload {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char above 0x7f can hold, hence
    // the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsDecimalByte(std::string_view part) {
    // Three digits at most keep the value within 999, so the sum cannot overflow. "256" then fails
    // the range check, while "007" passes as 7.
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

std::optional<Endpoint> Refuse(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
}

}  // namespace

bool Endpoint::IsLoopbackHost(std::string_view host) {
    const std::string name = Lower(host);
    if (name == "localhost" || name == "[::1]") return true;
    // Four decimal parts, the first 127: the whole loopback network. Other
    // spellings of an address (hexadecimal, fewer parts) are not taken.
    std::vector<std::string_view> parts;
    std::string_view rest = name;
    for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest = rest.substr(dot + 1))
        parts.push_back(rest.substr(0, dot));
    parts.push_back(rest);
    if (parts.size() != 4 || parts[0] != "127") return false;
    for (const auto part : parts)
        if (!IsDecimalByte(part)) return false;
    return true;
}

std::optional<Endpoint> Endpoint::Parse(std::string_view url, std::string* problem) {
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return Refuse(problem, "it holds spaces or control characters");
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return Refuse(problem, "it is not a full URL (https://host/path)");
    const std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "https" && scheme != "http") return Refuse(problem, "only https:// (or http:// to this machine) is used");

    const std::string_view afterScheme = url.substr(colon + 3);
    // Without a delimiter find_first_of returns npos and substr takes the whole rest. Cutting here
    // also means an '@' in the path or query is not mistaken for credentials.
    const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return Refuse(problem, "credentials do not belong in the URL");
    std::string_view host = authority;
    // An IPv6 address has colons of its own, so its host ends at the bracket and not at the first
    // colon. The brackets stay on, as IsLoopbackHost compares with "[::1]".
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return Refuse(problem, "its host is malformed");
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && after.front() != ':') return Refuse(problem, "its host is malformed");
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return Refuse(problem, "it names no host");
    // What follows the host is either empty or starts with the colon, which counts in the size:
    // ":" alone is refused, and ":65535" with six characters has the greatest length taken.
    const std::string_view port = authority.substr(host.size());
    if (!port.empty()) {
        if (port.size() == 1 || port.size() > 6) return Refuse(problem, "its port is malformed");
        for (char c : port.substr(1))
            if (!std::isdigit(static_cast<unsigned char>(c))) return Refuse(problem, "its port is malformed");
    }

    const bool secure = scheme == "https";
    if (!secure && !IsLoopbackHost(host))
        return Refuse(problem, "plain http:// is only for this machine's own address; use https://");
    return Endpoint{std::string(url), secure};
}

}  // namespace Orvik::Global::Analytics::Upload

/*
 * Splits an address into scheme, host, port and target, refusing it at the first rule it breaks.
 * Parse checks the characters of the whole text first, so the later steps cut up visible ASCII
 * only. After the scheme, host:8080/a?b=1#c gives the host, 8080 and /a?b=1.
 */
#include "platform/net/Url.hpp"

#include <algorithm>
#include <charconv>

namespace rt {
namespace {

// Bytes from 0x80 up are refused whether char is signed or not: they are negative in one case and
// above 0x7f in the other.
bool IsVisibleAscii(char c) { return c > 0x20 && c < 0x7f; }

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// An empty port means the scheme's default, as the URL grammar allows.
std::optional<int> ParsePort(std::string_view text, int defaultPort) {
    if (text.empty()) return defaultPort;
    // Keeps the number well inside an int. It also refuses 000080, while 00080 still reads as 80.
    if (text.size() > 5) return std::nullopt;
    int port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first non-digit, so 80a parses as 80 but ends early and is refused.
    // A minus sign does parse, and the range check below refuses the result.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

std::string TargetOf(std::string_view rest) {
    rest = rest.substr(0, rest.find('#'));
    if (rest.empty()) return "/";
    std::string target;
    target.reserve(rest.size() + 1);
    if (rest.front() == '?') target.push_back('/');  // a bare query still needs a path
    target.append(rest);
    return target;
}

}  // namespace

Url::Url(std::string scheme, std::string host, int port, std::string target)
    : scheme_(std::move(scheme)), host_(std::move(host)), port_(port), target_(std::move(target)) {}

std::optional<Url> Url::Parse(std::string_view text, std::string& error) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsVisibleAscii)) {
        error = "the address is empty or holds a space, control or non-ASCII character";
        return std::nullopt;
    }
    const auto schemeEnd = text.find("://");
    const std::string scheme = schemeEnd == std::string_view::npos ? "" : Lower(text.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        error = "only http and https addresses are accepted";
        return std::nullopt;
    }
    const std::string_view rest = text.substr(schemeEnd + 3);
    // Without a path, query or fragment find_first_of gives npos; min turns that into the end of
    // the text, so the last substr in Parse stays in range.
    const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        error = "credentials in the address are not accepted";
        return std::nullopt;
    }
    if (!authority.empty() && authority.front() == '[') {
        error = "address literals in brackets are not supported";
        return std::nullopt;
    }
    // The split is at the first colon, so for host:1:2 the port text is 1:2, which ParsePort
    // refuses.
    const auto colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) {
        error = "the host name is missing or malformed";
        return std::nullopt;
    }
    const int defaultPort = scheme == "https" ? 443 : 80;
    const auto port = colon == std::string_view::npos ? defaultPort
                                                      : ParsePort(authority.substr(colon + 1), defaultPort);
    if (!port) {
        error = "the port must be a number from 1 to 65535";
        return std::nullopt;
    }
    return Url(scheme, std::string(host), *port, TargetOf(rest.substr(authorityEnd)));
}

}  // namespace rt

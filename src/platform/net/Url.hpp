#pragma once
// An absolute http or https address split into what a connection needs. Parsing is strict on
// purpose: the text may come from a settings file, and whatever reaches the request line must not
// be able to smuggle in a header or a second request.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Url {
public:
    // Accepts "http://host[:port][/path][?query][#fragment]" and the same with "https". The scheme
    // is case-insensitive; the fragment is dropped. Refused, with the reason in `error`: other
    // schemes, credentials before the host, address literals in brackets, bad or zero ports, and
    // any space, control or non-ASCII character.
    static std::optional<Url> Parse(std::string_view text, std::string& error);

    const std::string& Scheme() const { return scheme_; }  // "http" or "https"
    const std::string& Host() const { return host_; }
    int Port() const { return port_; }
    // Path and query as sent in the request line; "/" when the address has neither.
    const std::string& Target() const { return target_; }
    bool IsSecure() const { return scheme_ == "https"; }

private:
    Url(std::string scheme, std::string host, int port, std::string target);

    std::string scheme_;
    std::string host_;
    int port_;
    std::string target_;
};

}  // namespace rt

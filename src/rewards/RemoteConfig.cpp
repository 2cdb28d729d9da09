/*
 * Builds the configuration address and turns an HTTP reply into a JSON object or a reason for
 * refusing it, checking the transfer first, then the status, then the content.
 */
#include "rewards/RemoteConfig.hpp"

#include <chrono>
#include <string_view>

namespace {

constexpr int kEnvelopeOk = 100;

}  // namespace

std::string RemoteConfig::Url(int gameid) const {
    std::string_view base = baseAddress;
    // Drops a single slash, so that joining the path does not double it.
    if (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base) + "/capi/config?gameid=" + std::to_string(gameid) + "&type=a";
}

std::optional<nlohmann::json> RemoteConfig::Read(const rt::HttpResult& reply, std::string& why) {
    if (!reply.error.empty()) {
        why = reply.error;
        return std::nullopt;
    }
    if (!reply.Ok()) {
        why = "the server answered with status " + std::to_string(reply.status);
        return std::nullopt;
    }
    // The false argument turns exceptions off; bad text gives a discarded value instead.
    nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
    if (body.is_discarded()) {
        why = "the reply is not JSON";
        return std::nullopt;
    }
    if (body.is_object()) {
        const auto code = body.find("errno");
        if (code != body.end() && code->is_number_integer() && code->get<long long>() == kEnvelopeOk) {
            const auto info = body.find("info");
            // The conditional yields a copy, needed because info points into the body being
            // replaced. A missing info becomes null and is refused by the object check below.
            body = info != body.end() ? *info : nlohmann::json();
        }
    }
    if (!body.is_object()) {
        why = "the reply is not an object of timer amounts";
        return std::nullopt;
    }
    return body;
}

rt::HttpOptions RemoteConfig::Limits() {
    rt::HttpOptions options;
    options.connectTimeout = std::chrono::milliseconds(3000);
    options.readTimeout = std::chrono::milliseconds(5000);
    options.maxBodyBytes = 64 * 1024;
    options.logFailures = false;  // the time controller says it in one line, with what follows
    return options;
}

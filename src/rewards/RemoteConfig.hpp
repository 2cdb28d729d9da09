#pragma once
// Where the time controller's remote configuration comes from, and how its reply is read. The
// reply is a JSON object of timer amounts, either bare or in an envelope {"errno": 100,
// "info": {...}}; anything else is refused with the reason, and the caller keeps what it had.
#include "platform/net/Http.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

class RemoteConfig {
public:
    // Empty: the configuration is never asked for and the designer values stay.
    std::string baseAddress;
    rt::HttpOptions http = Limits();

    // The request: base address (a trailing "/" dropped) + "/capi/config?gameid={gameid}&type=a".
    std::string Url(int gameid) const;

    // The configuration object of a reply; none, with `why`, for a failed transfer, a status
    // other than 2xx, text that is not JSON, or JSON that is not such an object.
    static std::optional<nlohmann::json> Read(const rt::HttpResult& reply, std::string& why);

    // Short waits and a small body: the reply is a handful of numbers, and a start-up never
    // waits on it anyway.
    static rt::HttpOptions Limits();
};

#pragma once
// Asynchronous HTTP GET. The request runs on a worker thread; its result is posted to the main
// queue, so the callback always runs on the main loop, never inside Get().
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace rt {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    // Longest wait for any single read from the server, headers and body alike.
    std::chrono::milliseconds readTimeout{10000};
    // A body past this size aborts the transfer; the result is an error.
    std::size_t maxBodyBytes = 1 << 20;
    // PEM file of extra certificate authorities for https; empty uses the system's store.
    std::string caCertFile;
    // A failed transfer is logged here unless the caller reports its failures itself.
    bool logFailures = true;
};

struct HttpResult {
    int status = 0;     // HTTP status; 0 when no reply arrived
    std::string body;   // the reply body, whatever the status
    std::string error;  // why the transfer failed; empty when a reply arrived whole

    // A whole reply with a 2xx status.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;

    // Starts a GET of `url`. A malformed or non-http(s) address fails like any other request:
    // through the callback, on the main loop.
    static void Get(const std::string& url, const HttpOptions& options, Callback callback);

    // Cancels every request in flight and waits for their threads; none of their callbacks runs,
    // not even one already posted to the main queue. Called on the way out; requests made later
    // start afresh. Also happens at program exit.
    static void Shutdown();
};

}  // namespace rt

/*
 * Runs each GET on a thread of its own and hands the result back through the main queue. Get
 * parses the address and builds a client, then Flights starts a worker that runs Fetch and posts
 * the outcome with Deliver; a refused address skips the worker and goes straight to Deliver.
 * Flights keeps a started thread until it is joined, either by a later Start or by CancelAll. A
 * shared live flag, read when the posted function runs, decides whether the callback still
 * happens.
 */
#include "platform/net/Http.hpp"

#include "platform/MainQueue.hpp"
#include "platform/net/Url.hpp"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {
namespace {

// One request: the worker thread uses the client, Shutdown() may stop it from the main thread.
struct Call {
    std::unique_ptr<httplib::ClientImpl> client;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
};

// The worker must be joined before a Flight is destroyed, since destroying a joinable std::thread
// terminates the program.
struct Flight {
    std::thread worker;
    std::shared_ptr<Call> call;
};

std::string Describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection: return "could not connect";
        case httplib::Error::ConnectionTimeout: return "connecting timed out";
        case httplib::Error::Read: return "the reply did not arrive in time or the connection broke";
        case httplib::Error::Write: return "sending the request failed";
        case httplib::Error::SSLConnection: return "the secure connection could not be set up";
        case httplib::Error::SSLLoadingCerts: return "the certificate authorities could not be loaded";
        case httplib::Error::SSLServerVerification: return "the server's certificate was not accepted";
        case httplib::Error::Canceled: return "cancelled";
        default: return "transfer failed (" + httplib::to_string(error) + ")";
    }
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const Url& url, const HttpOptions& options) {
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.IsSecure()) {
        client = std::make_unique<httplib::SSLClient>(url.Host(), url.Port());
        if (!options.caCertFile.empty()) client->set_ca_cert_path(options.caCertFile);
    } else {
        client = std::make_unique<httplib::ClientImpl>(url.Host(), url.Port());
    }
    client->set_connection_timeout(options.connectTimeout);
    client->set_read_timeout(options.readTimeout);
    // The target was checked by Url::Parse and goes out exactly as written.
    client->set_url_encode(false);
    return client;
}

HttpResult Fetch(Call& call, const std::string& target, std::size_t maxBodyBytes) {
    HttpResult result;
    bool tooLong = false;
    auto onHeaders = [&](const httplib::Response& response) {
        result.status = response.status;
        // A declared length over the limit stops the transfer before the body is read. A reply
        // without this header is held to the limit by onBody.
        if (response.has_header("Content-Length") &&
            response.get_header_value<std::uint64_t>("Content-Length") > maxBodyBytes)
            tooLong = true;
        return !tooLong && !call.cancelled;
    };
    auto onBody = [&](const char* data, std::size_t length) {
        // Checked before appending, so the body stays within the limit: with a limit of 1000 and
        // 900 bytes held, a piece of 200 makes 1100 and ends the transfer.
        if (result.body.size() + length > maxBodyBytes) tooLong = true;
        if (tooLong || call.cancelled) return false;
        result.body.append(data, length);
        return true;
    };
    const auto reply = call.client->Get(target, httplib::Headers{}, onHeaders, onBody);
    // Comes before the reply check because a handler returning false also makes Get fail, and the
    // error would then read as cancelled. The status from the headers is kept here.
    if (tooLong) {
        result.body.clear();
        result.error = "the reply is longer than " + std::to_string(maxBodyBytes) + " bytes";
    } else if (!reply) {
        // Headers and part of the body may have arrived before the break, so both are reset rather
        // than passed on half-filled.
        result.status = 0;
        result.body.clear();
        result.error = Describe(reply.error());
    }
    return result;
}

// Every request in flight, so that none outlives the program.
class Flights {
public:
    static Flights& Instance() {
        static Flights flights;
        return flights;
    }

    void Start(Url url, std::unique_ptr<httplib::ClientImpl> client, std::size_t maxBodyBytes, bool logFailures,
               Http::Callback callback) {
        auto call = std::make_shared<Call>();
        call->client = std::move(client);
        std::lock_guard lock(mutex_);
        ReapFinished();
        std::thread worker([call, url = std::move(url), maxBodyBytes, logFailures, callback = std::move(callback),
                            live = live_]() mutable {
            auto result = Fetch(*call, url.Target(), maxBodyBytes);
            if (logFailures && !result.error.empty() && !call->cancelled)
                spdlog::warn("HTTP GET {}://{}:{} failed: {}", url.Scheme(), url.Host(), url.Port(), result.error);
            Deliver(std::move(live), std::move(callback), std::move(result));
            // Set last, so that once ReapFinished sees it, the join waits only for the thread to
            // return and not for a transfer.
            call->done = true;
        });
        flights_.push_back({std::move(worker), std::move(call)});
    }

    static void Deliver(std::shared_ptr<const std::atomic<bool>> live, Http::Callback callback,
                        HttpResult result) {
        MainQueue::Instance().Post([live = std::move(live), callback = std::move(callback),
                                    result = std::move(result)] {
            // The flag is read on the main loop when this entry runs, so a cancel that comes after
            // posting still stops the callback. An empty callback is skipped.
            if (*live && callback) callback(result);
        });
    }

    std::shared_ptr<const std::atomic<bool>> Live() {
        std::lock_guard lock(mutex_);
        return live_;
    }

    void CancelAll() {
        std::vector<Flight> flights;
        {
            std::lock_guard lock(mutex_);
            // Requests started so far share this flag, and clearing it silences them together. The
            // fresh one serves later requests, whose callbacks must still run.
            live_->store(false);
            live_ = std::make_shared<std::atomic<bool>>(true);
            flights.swap(flights_);
        }
        // A request still connecting cannot be interrupted; it ends within its connect timeout
        // and then sees the flag before reading anything.
        for (auto& flight : flights) {
            flight.call->cancelled = true;
            flight.call->client->stop();
        }
        // Joining starts only after each flight has been told to stop, so the waits overlap
        // instead of adding up.
        for (auto& flight : flights) flight.worker.join();
    }

private:
    // Built after the main queue and the logger, so workers finishing during exit still find them.
    Flights() {
        MainQueue::Instance();
        spdlog::default_logger_raw();
    }
    ~Flights() { CancelAll(); }

    void ReapFinished() {
        std::erase_if(flights_, [](Flight& flight) {
            if (!flight.call->done) return false;
            flight.worker.join();
            return true;
        });
    }

    std::mutex mutex_;
    std::vector<Flight> flights_;
    std::shared_ptr<std::atomic<bool>> live_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace

void Http::Get(const std::string& url, const HttpOptions& options, Callback callback) {
    std::string error;
    auto parsed = Url::Parse(url, error);
    if (!parsed) {
        if (options.logFailures) spdlog::warn("HTTP GET refused: {}", error);
        // Goes through the queue with the current live flag, so Shutdown can silence a refusal
        // too.
        Flights::Deliver(Flights::Instance().Live(), std::move(callback), HttpResult{0, {}, error});
        return;
    }
    auto client = MakeClient(*parsed, options);
    Flights::Instance().Start(std::move(*parsed), std::move(client), options.maxBodyBytes, options.logFailures,
                              std::move(callback));
}

void Http::Shutdown() { Flights::Instance().CancelAll(); }

}  // namespace rt

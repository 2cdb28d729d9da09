#pragma once
// The configuration service on loopback: GET /capi/config answers with the body and status set,
// after the delay set, and keeps the path and query it was asked for.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

class ConfigServer {
public:
    ConfigServer() {
        server_.Get("/capi/config", [this](const httplib::Request& req, httplib::Response& res) {
            using namespace std::chrono_literals;
            std::chrono::milliseconds wait;
            {
                std::lock_guard lock(mutex_);
                asked_ = req.target;
                wait = delay;
                res.status = status;
                res.set_content(body, "application/json");
            }
            for (auto waited = 0ms; waited < wait && !stopping_; waited += 10ms) std::this_thread::sleep_for(10ms);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~ConfigServer() {
        stopping_ = true;
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string Asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    // Set the reply while no request is under way.
    void Answer(std::string replyBody, int replyStatus = 200, std::chrono::milliseconds replyDelay = {}) {
        std::lock_guard lock(mutex_);
        body = std::move(replyBody);
        status = replyStatus;
        delay = replyDelay;
    }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string body = "{}";
    int status = 200;
    std::chrono::milliseconds delay{0};
    std::string asked_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

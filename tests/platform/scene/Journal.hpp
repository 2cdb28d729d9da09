#pragma once
// Test support: a behaviour that writes every entry point it receives to a journal, and a capture
// of the development log.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_rt {

class Journal {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // Everything written since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

class Recorder : public rt::Behaviour {
public:
    Recorder(Journal& journal, std::string label, int order = 0)
        : journal_(journal), label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

    void Write(const std::string& what) { journal_.Add(label_ + "." + what); }

private:
    Journal& journal_;
    std::string label_;
    int order_;
};

// Sends the default logger to a string for the lifetime of the capture.
class CapturedLog {
public:
    CapturedLog() : previous_(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("captured", std::make_shared<spdlog::sinks::ostream_sink_mt>(out_));
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~CapturedLog() { spdlog::set_default_logger(previous_); }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace testing_rt

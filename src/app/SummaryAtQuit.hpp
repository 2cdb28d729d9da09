#pragma once
// Closes the run summary as the engine quits, while the manager and its progress still stand
// (everything is destroyed right after); the file itself is written after the quit.
#include "platform/scene/Behaviour.hpp"

class RunSummary;

class SummaryAtQuit : public rt::Behaviour {
public:
    explicit SummaryAtQuit(RunSummary& summary) : summary_(summary) {}

protected:
    void OnApplicationQuit() override;

private:
    RunSummary& summary_;
};

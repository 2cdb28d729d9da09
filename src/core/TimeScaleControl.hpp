#pragma once
// The global time scale's sequences: at most one runs, and starting another stops it first.
// Pause sets 0, the result screens slow the game down step by step, leaving them restores 1.
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

namespace rt {
class Behaviour;
}

class TimeScaleControl {
public:
    // Sequences run on host and stop with it.
    explicit TimeScaleControl(rt::Behaviour& host) : host_(host) {}

    // After delay real seconds the scale becomes scale.
    void OnDeleyTimeScale(float delay, float scale);
    // Every 0.1 real s the scale moves by step, toward 1 when step > 0, else toward 0.
    void OnTimeScale(float step);
    // Stops the running sequence; the scale stays as it is.
    void OnStopTimeScale();

    rt::CoHandle co_TimeScale;

private:
    void Start(rt::Co sequence);
    rt::Co IE_DeleyTimeScale(float delay, float scale);
    rt::Co IE_TimeScale(float target, float step, float delay);
    bool HostActive() const;

    rt::Behaviour& host_;
};

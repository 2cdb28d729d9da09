#pragma once
// Hears the game flow open and close stages, for whoever keeps an account of the run (the
// program's run summary). At most one listens at a time; without one the flow tells no one.
class Manager;

class StageListener {
public:
    enum class Outcome { Won, Died, Left };

    virtual ~StageListener() = default;
    // The stage has just been set up: its number and difficulty are current, its counts at zero.
    virtual void StageEntered(Manager& manager) = 0;
    // Won or died as the result screen opens; left as the map opens over a stage still being played.
    virtual void StageEnded(Manager& manager, Outcome outcome) = 0;

    // The one listener of every game flow, or none (nullptr).
    static void Set(StageListener* listener);
    static StageListener* Current();
};

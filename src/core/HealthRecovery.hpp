#pragma once
// Health earned over real time, in recovery steps paced by a clock the program provides (the time
// controller's recovery countdown). The manager starts it at its first frame.
class InGameInfo;

class HealthRecovery {
public:
    virtual ~HealthRecovery() = default;
    // From now on, every time the clock is ready (at start and after each resume) the steps
    // earned while away are added, and one more each time a recovery period ends.
    virtual void Start(InGameInfo& progress) = 0;
};

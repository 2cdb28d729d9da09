#pragma once
// Quits the engine as the run's scope closes, however it closes: made after everything the quit,
// disable and destroy steps may use (content, display, input, interface), it goes before them,
// while the engine itself, made first, is destroyed last.
namespace rt {
class Engine;
}

class QuitFirst {
public:
    explicit QuitFirst(rt::Engine& engine) : engine_(engine) {}
    // A failure while quitting is logged, never thrown out of the destructor.
    ~QuitFirst();
    QuitFirst(const QuitFirst&) = delete;
    QuitFirst& operator=(const QuitFirst&) = delete;

private:
    rt::Engine& engine_;
};

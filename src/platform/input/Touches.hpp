#pragma once
// Fingers on a touch screen, several at once. Each touch keeps its id from the moment it
// begins until the frame after it ends. A touch that begins and ends within one frame still
// shows as Began in that frame and as Ended in the next, so a quick tap is never lost.
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace rt {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    std::int64_t fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels like the pointer's: from the bottom-left, y up
    glm::vec2 deltaPosition{0.0f};  // movement this frame
    TouchPhase phase = TouchPhase::Began;
};

class Touches {
public:
    void BeginFrame();
    void Down(std::int64_t id, glm::vec2 position);
    void Move(std::int64_t id, glm::vec2 position);
    void Up(std::int64_t id, glm::vec2 position);

    int count() const { return static_cast<int>(touches_.size()); }
    // Touches in the order they began. Throws std::out_of_range past count().
    const Touch& Get(int index) const;

private:
    struct Entry {
        Touch touch;
        bool endNextFrame = false;
    };
    Entry* FindLive(std::int64_t id);

    std::vector<Entry> touches_;
};

}  // namespace rt

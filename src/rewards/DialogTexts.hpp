#pragma once
// The texts of the game's native dialogs: the Chinese the game was written with, and English for
// a player who plays in another language.
#include <string>
#include <string_view>

class DialogTexts {
public:
    struct Text {
        std::string_view chinese;
        std::string_view english;
    };

    static constexpr Text kPlayFailed{"播放失败", "Playback failed"};
    static constexpr Text kVideoNotReady{"广告还没准备好", "The video is not ready yet."};
    static constexpr Text kOk{"好的", "OK"};

    // In the player's language (the manager's); Chinese when there is no manager.
    static std::string Get(const Text& text);
    // Simplified (2 and 5) and traditional (3) Chinese read the Chinese text.
    static bool ReadsChinese(int languageNum);
};

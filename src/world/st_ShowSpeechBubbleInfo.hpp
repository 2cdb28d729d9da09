#pragma once
// One speech bubble of a cut-scene: how long after the previous one it comes, which bubble,
// what is said (a line of the text table, or else a picture), which way its tail points and how
// high over the speaker it sits.
#include "core/EnumList.hpp"

namespace rt {
template <class T>
class TypeDescription;
}

struct st_ShowSpeechBubbleInfo {
    static void Describe(rt::TypeDescription<st_ShowSpeechBubbleInfo>& t);

    float ShowTime = 0.0f;  // seconds after the previous bubble (or the scene's start)
    float Hegiht = 0.0f;
    EnumList::SPEECHBUBBLETYPE Type = EnumList::SPEECHBUBBLETYPE::Think;
    EnumList::TALK Talk = EnumList::TALK::Daughter;
    EnumList::DIR Dir = EnumList::DIR::Up;
    int TextNum = kNoText;  // the line said, by its text number; none: the picture of Talk

    static constexpr int kNoText = -1;
};

/*
 * Names the fields of one entry in the Info list of ct_ShowSpeechBubble for the type description,
 * each under the same spelling as its member.
 */
#include "world/st_ShowSpeechBubbleInfo.hpp"

#include "platform/content/TypeDescription.hpp"

void st_ShowSpeechBubbleInfo::Describe(rt::TypeDescription<st_ShowSpeechBubbleInfo>& t) {
    t.Field("ShowTime", &st_ShowSpeechBubbleInfo::ShowTime)
        .Field("Hegiht", &st_ShowSpeechBubbleInfo::Hegiht)
        .Field("Type", &st_ShowSpeechBubbleInfo::Type)
        .Field("Talk", &st_ShowSpeechBubbleInfo::Talk)
        .Field("Dir", &st_ShowSpeechBubbleInfo::Dir)
        .Field("TextNum", &st_ShowSpeechBubbleInfo::TextNum);
}

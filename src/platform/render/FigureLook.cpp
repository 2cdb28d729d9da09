/*
 * Pairs each member of a figure's look with the name that content uses for it. Changing a string
 * here changes what content has to write, while renaming the member alone does not. A new member
 * stays out of this description until it gets a line of its own.
 */
#include "platform/render/FigureLook.hpp"

#include "platform/content/TypeDescription.hpp"

namespace rt {

void FigureLook::Describe(TypeDescription<FigureLook>& t) {
    t.Field("skin", &FigureLook::skin)
        .Field("hair", &FigureLook::hair)
        .Field("top", &FigureLook::top)
        .Field("bottom", &FigureLook::bottom)
        .Field("shoes", &FigureLook::shoes)
        .Field("accent", &FigureLook::accent)
        .Field("eyes", &FigureLook::eyes)
        .Field("ink", &FigureLook::ink)
        .Field("hairStyle", &FigureLook::hairStyle)
        .Field("build", &FigureLook::build)
        .Field("scale", &FigureLook::scale)
        .Field("shortSleeves", &FigureLook::shortSleeves)
        .Field("tornTop", &FigureLook::tornTop)
        .Field("skinPatch", &FigureLook::skinPatch)
        .Field("eyeSize", &FigureLook::eyeSize)
        .Field("eyeRim", &FigureLook::eyeRim)
        .Field("mouthOpen", &FigureLook::mouthOpen)
        .Field("belly", &FigureLook::belly)
        .Field("blades", &FigureLook::blades)
        .Field("mask", &FigureLook::mask);
}

}  // namespace rt

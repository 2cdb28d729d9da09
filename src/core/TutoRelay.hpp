#pragma once
// The manager's way to the stage's tutorial pages: found in the loaded scenes on first use and
// kept; a stage without pages shows none.
#include "platform/scene/Ref.hpp"

class TutoPages;

class TutoRelay {
public:
    // Page n with the speech-bubble sound; nothing for n < 0 (a look-up only) or without pages.
    void ShowTuto(int n);
    void ShowPrologue();
    void NextPrologue();

    rt::Ref<TutoPages> sc_Tuto;

private:
    TutoPages* Find();
};

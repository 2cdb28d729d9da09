#pragma once
// A simple message dialog: a title, a text and up to three buttons. A button whose text is empty
// is not offered.
#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace rt {

enum class DialogChoice { Positive, Negative, Neutral };

struct DialogButton {
    std::string text;
    std::function<void()> callback;  // may be empty: the press only closes the dialog
};

struct DialogRequest {
    std::string title;
    std::string text;
    std::array<DialogButton, 3> buttons;  // indexed by DialogChoice
    // The button keys and the pad start on; the negative one is what the back key presses.
    DialogChoice focused = DialogChoice::Positive;

    const DialogButton& Button(DialogChoice choice) const { return buttons[static_cast<std::size_t>(choice)]; }
    bool Offers(DialogChoice choice) const { return !Button(choice).text.empty(); }
};

}  // namespace rt

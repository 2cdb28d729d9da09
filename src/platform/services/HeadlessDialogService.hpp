#pragma once
// Dialogs for runs without a screen: each one is logged and waits for a press from a test or a
// scripted run.
#include "platform/services/DialogService.hpp"

#include <cstddef>
#include <vector>

namespace rt {

class HeadlessDialogService final : public DialogService {
public:
    // Logs "TITLE:" + title and "Content:" + text.
    void Show(DialogRequest request) override;

    std::size_t OpenCount() const { return open_.size(); }
    // The dialog in front, or null when none is open.
    const DialogRequest* Front() const { return open_.empty() ? nullptr : &open_.back(); }

    // Presses a button of the front dialog. False, and nothing happens, when no dialog is open or
    // that button is not offered.
    bool Press(DialogChoice choice);

private:
    std::vector<DialogRequest> open_;
};

}  // namespace rt

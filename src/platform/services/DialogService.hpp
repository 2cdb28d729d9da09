#pragma once
// Shows message dialogs. Pressing an offered button closes its dialog and then runs the button's
// callback once.
#include "platform/services/DialogRequest.hpp"

namespace rt {

class DialogService {
public:
    virtual ~DialogService() = default;
    // The new dialog goes in front of any already open.
    virtual void Show(DialogRequest request) = 0;
};

}  // namespace rt

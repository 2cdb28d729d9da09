#pragma once
// Simple message dialogs with up to three buttons, on the platform's dialog service. A button
// whose text is empty is not offered; pressing one closes the dialog and runs its callback, if
// any. The registered manager shows its dialogs on the UI root of its object; with none, the
// dialog is only logged and the positive callback runs at once.
#include "platform/scene/Behaviour.hpp"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DialogService;
}

class NativePopupManager : public rt::Behaviour {
public:
    using Callback = std::function<void()>;

    // The registered manager, or null.
    static NativePopupManager* Instance();

    static void Popup(const std::string& title, const std::string& content, const std::string& positiveStr,
                      const std::string& negativeStr, const std::string& neutralStr, Callback positive,
                      Callback negative, Callback neutral);

    // Where this manager's dialogs go instead of its UI (a headless service for tests).
    void UseService(std::shared_ptr<rt::DialogService> service) { service_ = std::move(service); }

    NativePopupManager();
    ~NativePopupManager() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<rt::DialogService> service_;
};

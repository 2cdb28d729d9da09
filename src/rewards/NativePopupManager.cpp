/*
 * Packs a title, a message and three buttons into one dialog request and hands it to the
 * registered manager's service. Awake registers the manager and OnDestroy removes it again.
 */
#include "rewards/NativePopupManager.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/services/DialogService.hpp"
#include "platform/ui/dialog/UiDialogService.hpp"

#include <spdlog/spdlog.h>

#include <utility>

namespace {

rt::Ref<NativePopupManager> instance;

}  // namespace

NativePopupManager::NativePopupManager() = default;
NativePopupManager::~NativePopupManager() = default;

NativePopupManager* NativePopupManager::Instance() { return instance.get(); }

void NativePopupManager::Awake() {
    instance = this;
    rt::DontDestroyOnLoad(gameObject());
}

void NativePopupManager::OnDestroy() {
    // If a newer manager has taken over the registration, the older one leaves it alone.
    if (instance.get() == this) instance = nullptr;
}

void NativePopupManager::Popup(const std::string& title, const std::string& content, const std::string& positiveStr,
                               const std::string& negativeStr, const std::string& neutralStr, Callback positive,
                               Callback negative, Callback neutral) {
    NativePopupManager* manager = Instance();
    if (!manager) {
        spdlog::info("TITLE:{}", title);
        spdlog::info("Content:{}", content);
        if (positive) positive();
        // The negative and neutral callbacks are dropped here, so a caller without a manager gets
        // the positive answer or none.
        return;
    }
    rt::DialogRequest request;
    request.title = title;
    request.text = content;
    request.buttons = {rt::DialogButton{positiveStr, std::move(positive)}, rt::DialogButton{negativeStr, std::move(negative)},
                       rt::DialogButton{neutralStr, std::move(neutral)}};
    // Made on the first dialog and reused afterwards, so a service given through UseService before
    // that takes its place.
    if (!manager->service_) manager->service_ = std::make_shared<rt::ui::UiDialogService>(*manager->gameObject());
    manager->service_->Show(std::move(request));
}

#include "platform/services/HeadlessDialogService.hpp"

#include <spdlog/spdlog.h>

#include <utility>

namespace rt {

void HeadlessDialogService::Show(DialogRequest request) {
    spdlog::info("TITLE:{}", request.title);
    spdlog::info("Content:{}", request.text);
    open_.push_back(std::move(request));
}

bool HeadlessDialogService::Press(DialogChoice choice) {
    if (open_.empty() || !open_.back().Offers(choice)) return false;
    // Closed before the callback runs, so the callback may open the next dialog.
    auto callback = std::move(open_.back().buttons[static_cast<std::size_t>(choice)].callback);
    open_.pop_back();
    if (callback) callback();
    return true;
}

}  // namespace rt

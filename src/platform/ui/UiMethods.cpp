/*
 * Keeps the table from "Type.method" to invoker that Register fills and Find reads, and logs calls
 * that could not be made.
 */
#include "platform/ui/UiMethods.hpp"

#include <spdlog/spdlog.h>

#include <map>

namespace rt::ui {

namespace {
// Built on first use, whatever the order of registration. The transparent comparison lets Find
// search with a string_view.
std::map<std::string, UiMethods::Invoker, std::less<>>& Table() {
    static std::map<std::string, UiMethods::Invoker, std::less<>> table;
    return table;
}
}  // namespace

void UiMethods::Register(std::string_view type, std::string_view method, Invoker invoker) {
    // A second registration under the same name replaces the first.
    Table()[std::string(type) + "." + std::string(method)] = std::move(invoker);
}

const UiMethods::Invoker* UiMethods::Find(std::string_view qualifiedName) {
    auto it = Table().find(qualifiedName);
    // Map entries stay in place, so the pointer survives later additions.
    return it == Table().end() ? nullptr : &it->second;
}

void UiMethods::ReportMissing(const GameObject& target, const std::string& type) {
    spdlog::error("UI handler target '{}' has no component {}", target.name(), type);
}

void UiMethods::ReportNoNumber(const std::string& handler, const GameObject* sender) {
    spdlog::error("{} needs a number after '@' in the pressed object's name, '{}' has none", handler,
                  sender ? sender->name() : std::string("(none)"));
}

}  // namespace rt::ui

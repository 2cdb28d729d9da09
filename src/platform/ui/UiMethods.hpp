#pragma once
// Named handler methods that content can bind buttons and tweens to, as "Type.method". Each layer
// registers the handlers of its behaviours once, before content loads:
//
//   UiMethods::Add<InGamePause>("InGamePause", "btn_Open_Game", &InGamePause::btn_Open_Game);
//   UiMethods::Add<Manager>("Manager", "btn_SelectLevel", &Manager::btn_SelectLevel);  // (GameObject*)
//
// A handler may take nothing, the pressed object, or the number after the "@" in its name.
#include "platform/scene/GameObject.hpp"
#include "platform/ui/AtNumber.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace rt::ui {

class UiMethods {
public:
    // Calls the method on `target`'s component; `sender` is the pressed object.
    using Invoker = std::function<void(GameObject& target, GameObject* sender)>;

    template <class T>
    static void Add(std::string_view type, std::string_view method, void (T::*fn)()) {
        Register(type, method, [fn, t = std::string(type)](GameObject& target, GameObject*) {
            if (T* c = Find<T>(target, t)) (c->*fn)();
        });
    }
    template <class T>
    static void Add(std::string_view type, std::string_view method, void (T::*fn)(GameObject*)) {
        Register(type, method, [fn, t = std::string(type)](GameObject& target, GameObject* sender) {
            if (T* c = Find<T>(target, t)) (c->*fn)(sender);
        });
    }
    // The "@" number of the pressed object; a name without one calls nothing and is logged.
    template <class T>
    static void Add(std::string_view type, std::string_view method, void (T::*fn)(int)) {
        const std::string name = std::string(type) + "." + std::string(method);
        Register(type, method, [fn, name, t = std::string(type)](GameObject& target, GameObject* sender) {
            const auto n = sender ? AtNumber(sender->name()) : std::nullopt;
            if (!n) return ReportNoNumber(name, sender);
            if (T* c = Find<T>(target, t)) (c->*fn)(*n);
        });
    }

    // Null when "Type.method" was never registered.
    static const Invoker* Find(std::string_view qualifiedName);

private:
    template <class T>
    static T* Find(GameObject& target, const std::string& type) {
        T* c = target.GetComponent<T>();
        if (!c) ReportMissing(target, type);
        return c;
    }
    static void Register(std::string_view type, std::string_view method, Invoker invoker);
    static void ReportMissing(const GameObject& target, const std::string& type);
    static void ReportNoNumber(const std::string& handler, const GameObject* sender);
};

}  // namespace rt::ui

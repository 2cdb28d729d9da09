#pragma once
// One T per engine, made on first use. The engine's frame hook owns it, so it lives exactly as long
// as its engine (through the engine's quit, when destroy callbacks may still use it) and runs
// T::RunFrame() in phase T::kPhase of every frame. T is built from the engine: T(Engine&).
#include "platform/time/Engine.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace rt {

template <class T>
class EngineService {
public:
    static T& Of(Engine& engine) {
        auto& entries = Entries();
        // An engine's entry expires with its hooks, before another engine can take its address.
        std::erase_if(entries, [](const Entry& e) { return e.service.expired(); });
        for (const Entry& e : entries)
            if (e.engine == &engine) return *e.service.lock();
        auto service = std::make_shared<T>(engine);
        engine.AddHook(T::kPhase, [service] { service->RunFrame(); });
        entries.push_back({&engine, service});
        return *service;
    }
    static T& Current() { return Of(Engine::Current()); }

private:
    struct Entry {
        Engine* engine;
        std::weak_ptr<T> service;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace rt

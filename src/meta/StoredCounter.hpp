#pragma once
// A count kept in the tamper-resistant store under its key: read on first use (0 when absent),
// written back on every change.
#include "platform/reactive/Reactive.hpp"

#include <memory>
#include <string>

class StoredCounter {
public:
    explicit StoredCounter(std::string key) : key_(std::move(key)) {}

    rt::Reactive<int>& Value();
    int Get() { return Value().Value(); }
    void Set(int value) { Value().SetValue(value); }

private:
    std::string key_;
    std::unique_ptr<rt::Reactive<int>> value_;
};

/*
 * Loads the stored value on first use and only then subscribes the write-back, with its own copy
 * of the key.
 */
#include "meta/StoredCounter.hpp"

#include "platform/store/Prefs.hpp"

rt::Reactive<int>& StoredCounter::Value() {
    if (!value_) {
        value_ = std::make_unique<rt::Reactive<int>>(rt::Prefs::Secure().GetInt(key_, 0));
        value_->Subscribe([key = key_](int v) { rt::Prefs::Secure().SetInt(key, v); });
    }
    return *value_;
}

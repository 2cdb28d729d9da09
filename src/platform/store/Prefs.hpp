#pragma once
// The preference stores of this install: both live in "prefs.sqlite" in the data folder, the
// tamper-resistant store's key in "secure.key" beside it. Opened on first use, main thread only.
#include "platform/store/PlainPrefs.hpp"
#include "platform/store/SecurePrefs.hpp"

namespace rt {

class Prefs {
public:
    static PlainPrefs& Plain();
    static SecurePrefs& Secure();
    // Closes the database; the next use opens it again in the data folder then in use.
    static void Close();
};

}  // namespace rt

#pragma once
// The preference stores of this install: both live in "prefs.sqlite" in the data folder, the
// tamper-resistant store's key in "secure.key" beside it. Opened on first use (or ahead, by Prepare);
// main thread only.
#include "platform/store/PlainPrefs.hpp"
#include "platform/store/SecurePrefs.hpp"

namespace rt {

class Prefs {
public:
    // Opens the stores of the data folder in use on a thread of their own (making a new
    // install's database and key, which waits for the disk); the first use takes them over,
    // waiting only if they are not open yet. A store that cannot be opened fails at that use.
    static void Prepare();
    static PlainPrefs& Plain();
    static SecurePrefs& Secure();
    // Closes the database; the next use opens it again in the data folder then in use.
    static void Close();
};

}  // namespace rt

/*
 * Holds the process's one preference database and the two stores on it. Each part is opened when
 * first needed, or ahead of time on a thread started by Prepare. Plain, Secure and Close first
 * call Ready, which takes over that thread's result, so the database is not opened a second time
 * beside it.
 */
#include "platform/store/Prefs.hpp"

#include "platform/files/DataFolder.hpp"
#include "platform/files/FileError.hpp"

#include <future>
#include <memory>

namespace rt {
namespace {

// Members are destroyed in reverse order, so the stores go before the database they refer to.
struct Open {
    std::unique_ptr<PrefsDatabase> db;
    std::unique_ptr<PlainPrefs> plain;
    std::unique_ptr<SecurePrefs> secure;
};

struct Stores {
    Open open;
    std::future<Open> opening;  // Prepare's, until the first use takes it over

    Open& Ready() {
        // Waits for the thread and rethrows its exception. The future is spent either way, so a
        // failure shows once and the next use tries again.
        if (opening.valid()) open = opening.get();
        return open;
    }
};

Stores& State() {
    static Stores stores;
    return stores;
}

PrefsDatabase& Db(Open& open, const std::filesystem::path& folder) {
    if (!open.db) open.db = std::make_unique<PrefsDatabase>(folder / "prefs.sqlite");
    return *open.db;
}

SecurePrefs& OpenSecure(Open& open, const std::filesystem::path& folder) {
    if (!open.secure) open.secure = std::make_unique<SecurePrefs>(Db(open, folder), folder / "secure.key");
    return *open.secure;
}

}  // namespace

void Prefs::Prepare() {
    Stores& stores = State();
    // Does nothing when an opening is under way or the database is already open.
    if (stores.opening.valid() || stores.open.db) return;
    std::filesystem::path folder;
    try {
        folder = DataFolder::Path();
    } catch (const FileError&) {
        return;  // the first use meets the same fault and reports it
    }
    stores.opening = std::async(std::launch::async, [folder] {
        Open open;
        OpenSecure(open, folder);
        open.plain = std::make_unique<PlainPrefs>(*open.db);
        return open;
    });
}

PlainPrefs& Prefs::Plain() {
    Open& open = State().Ready();
    if (!open.plain) open.plain = std::make_unique<PlainPrefs>(Db(open, DataFolder::Path()));
    return *open.plain;
}

SecurePrefs& Prefs::Secure() { return OpenSecure(State().Ready(), DataFolder::Path()); }

void Prefs::Close() {
    Stores& stores = State();
    try {
        stores.Ready();
    } catch (const std::exception&) {
        // Stores that failed to open and were never used leave nothing to close.
    }
    Open& open = stores.open;
    // The stores go before their database.
    open.plain.reset();
    open.secure.reset();
    open.db.reset();
}

}  // namespace rt

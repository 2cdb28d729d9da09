#include "platform/store/Prefs.hpp"

#include "platform/files/DataFolder.hpp"

#include <memory>

namespace rt {
namespace {

struct Open {
    std::unique_ptr<PrefsDatabase> db;
    std::unique_ptr<PlainPrefs> plain;
    std::unique_ptr<SecurePrefs> secure;

    PrefsDatabase& Db() {
        if (!db) db = std::make_unique<PrefsDatabase>(DataFolder::Path() / "prefs.sqlite");
        return *db;
    }
};

Open& Stores() {
    static Open open;
    return open;
}

}  // namespace

PlainPrefs& Prefs::Plain() {
    Open& open = Stores();
    if (!open.plain) open.plain = std::make_unique<PlainPrefs>(open.Db());
    return *open.plain;
}

SecurePrefs& Prefs::Secure() {
    Open& open = Stores();
    if (!open.secure) open.secure = std::make_unique<SecurePrefs>(open.Db(), DataFolder::Path() / "secure.key");
    return *open.secure;
}

void Prefs::Close() {
    Open& open = Stores();
    open.plain.reset();
    open.secure.reset();
    open.db.reset();
}

}  // namespace rt

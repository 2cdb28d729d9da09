// Preloaded into the game by the crash tests: the rename that would put the file named by
// $KESTRUNE_KILL_AT_RENAME into place kills the process instead, so that file's temporary copy
// has been written and flushed but never renamed, as in a crash at that instant.
#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>

extern "C" int rename(const char* from, const char* to) {
    const char* victim = std::getenv("KESTRUNE_KILL_AT_RENAME");
    if (victim && *victim) {
        const char* slash = std::strrchr(to, '/');
        if (std::strcmp(slash ? slash + 1 : to, victim) == 0) raise(SIGKILL);
    }
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

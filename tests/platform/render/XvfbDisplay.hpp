#pragma once
// A private X server for one test, so window tests never touch the desktop the suite runs on.
// Starts Xvfb on a free display and points DISPLAY at it; ok() is false when Xvfb is missing or
// does not come up, and the test skips.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class XvfbDisplay {
public:
    XvfbDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ > 0) display_ = ReadDisplay(fds[0]);
        close(fds[0]);
        if (display_.empty()) return;
        setenv("DISPLAY", (":" + display_).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~XvfbDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return !display_.empty(); }

private:
    static std::string ReadDisplay(int fd) {
        std::string number;
        pollfd p{fd, POLLIN, 0};
        while (poll(&p, 1, 10000) > 0) {
            char c;
            if (read(fd, &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        return number;
    }

    pid_t pid_ = -1;
    std::string display_;
};

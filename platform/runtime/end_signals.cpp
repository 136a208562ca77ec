/*
 * Catches SIGTERM, SIGHUP and SIGINT while an EndSignals exists. The handler records the first of
 * them and writes a byte into a socket pair whose other end, given by descriptor(), an event loop
 * can wait on. caught() then names the signal, and drain() empties the pair. The destructor puts
 * the earlier handlers back and closes both ends.
 */
#include "platform/runtime/end_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace vx::rt {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t first = 0;
// The handler may only write to a descriptor: the loop reads the other end.
int ends[2] = {-1, -1};
struct sigaction previous[3] = {};

void onSignal(int signal) {
    // Later signals leave the first one in place.
    if (first == 0) first = signal;
    if (ends[0] < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(ends[0], &byte, 1);
}

}  // namespace

EndSignals::EndSignals() {
    first = 0;
    // Non-blocking, so neither the handler nor drain() blocks on a full or empty pair; if creation
    // fails, the handler only records the signal and descriptor() returns -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) ends[0] = ends[1] = -1;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the handler resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &previous[i]);
}

EndSignals::~EndSignals() {
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
    first = 0;
    for (int& end : ends) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

int EndSignals::caught() { return first; }

int EndSignals::descriptor() const { return ends[1]; }

void EndSignals::drain() const {
    char bytes[16];
    while (ends[1] >= 0 && ::read(ends[1], bytes, sizeof bytes) > 0) {
    }
}

const char* endSignalName(int signal) {
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: return "a signal";
    }
}

}  // namespace vx::rt

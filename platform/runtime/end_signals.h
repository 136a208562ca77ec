#pragma once
// The desktop or a shell ending the program (its session logging out, a terminal
// closing, kill, Ctrl+C): while an EndSignals lives, SIGTERM, SIGHUP and SIGINT are
// caught instead of ending the process at once, so that the program can close every
// window as the frame's exit does, each form letting go of what it holds (a reserved
// record number), before it ends. The handler only notes the signal; the front end
// acts on it (the desktop's loop wakes on the descriptor, a headless run looks
// between its commands).

namespace vx::rt {

class EndSignals {
public:
    EndSignals();
    // The signals' handling as it was before.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The first ending signal caught since the handling began, 0 while none came.
    static int caught();
    // Readable after each signal caught, for an event loop to wake on (-1 when none could be made).
    int descriptor() const;
    // Reads what the descriptor holds, so the loop sleeps again.
    void drain() const;
};

// "SIGTERM", "SIGHUP" or "SIGINT".
const char* endSignalName(int signal);

}  // namespace vx::rt

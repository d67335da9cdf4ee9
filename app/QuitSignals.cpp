#include "app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t requested = 0;

void OnQuitSignal(int signal) {
    requested = signal;
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The handler is dropped after its first call, so a second signal takes the default way out.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitRequested() {
    return requested != 0;
}

int QuitSignal() {
    return requested;
}

}  // namespace app

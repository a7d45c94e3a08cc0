#include "Interrupt.h"

#include <csignal>
#include <stdexcept>

namespace torva::demo {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int)
{
    interrupted = 1;
}

}  // namespace

void InstallInterruptHandlers()
{
    for (int signal : {SIGINT, SIGTERM})
        if (std::signal(signal, OnInterrupt) == SIG_IGN)
            std::signal(signal, SIG_IGN);  // keep a signal the caller has us ignore
}

void ThrowIfInterrupted()
{
    if (interrupted)
        throw std::runtime_error("interrupted; no file was left half-written");
}

}  // namespace torva::demo

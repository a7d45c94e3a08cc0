// Ctrl+C and termination requests: long writers poll for them and stop by throwing, so that
// their temporary files are removed on the way out.
#pragma once

namespace torva::demo {

void InstallInterruptHandlers();
// Throws std::runtime_error("interrupted") once an interrupt has arrived.
void ThrowIfInterrupted();

}  // namespace torva::demo

#pragma once
// A desktop of the test program's own: a virtual X server (Xvfb) with a window manager
// (openbox, xfwm4 when the environment variable TORVA_TEST_WM says "xfwm4", or none
// where it says "none"), so that
// windows get frames, stacking and activation as a user's do. Both end with the test
// program. The screen is 1280 x 1024, or as the environment's TORVA_DESKTOP_SCREEN gives
// it (WIDTHxHEIGHT, e.g. 1024x768). TORVA_DESKTOP_MONITORS (WIDTHxHEIGHT,WIDTHxHEIGHT)
// gives monitors side by side instead, the first the primary, on Xorg's dummy driver.
#include <string>

namespace torva::test {

// Starts both and points DISPLAY at the server: empty when it did, else why not.
std::string StartDesktop();
// Ends both.
void StopDesktop();

} // namespace torva::test

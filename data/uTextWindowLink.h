#pragma once
// What the data layers' queries need of the text window (the shared window that
// lists query answers). The text window installs these when it is built; an unset
// entry does nothing.
#include <functional>
#include <string>
#include <vector>

namespace torva {

struct tTextWindowLinks {
    // Creates the text window when there is none (else hides it and clears its
    // lines), sets its caption and lines and shows it.
    std::function<void(const std::string& Caption, const std::vector<std::string>& Lines)> ShowText;
    // Closes and frees the text window when it exists.
    std::function<void()> CloseText;
};

extern tTextWindowLinks TextWindowLinks;

} // namespace torva

#pragma once
// Records every message box text and answers it, so no test blocks on a window.
#include <string>
#include <vector>

#include "platform/Messages.h"

namespace torva::test {

class MessageRecorder {
public:
    // Records into this object while it lives; answers with `answer`.
    explicit MessageRecorder(TMsgDlgBtn answer = mbOK);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> Texts;
    TMsgDlgBtn Answer;

    // The sink used between recorders: answers OK and prints the text.
    static void InstallDefault();

private:
    MessageSink previous_;
};

} // namespace torva::test

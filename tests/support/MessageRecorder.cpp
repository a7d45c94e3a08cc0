#include "support/MessageRecorder.h"

#include <cstdio>

namespace torva::test {

MessageRecorder::MessageRecorder(TMsgDlgBtn answer) : Answer(answer)
{
    // What the test does next is a new action of the user's.
    EndOfAction();
    previous_ = SetMessageSink([this](const MessageRequest& request) {
        Texts.push_back(request.Text);
        return Answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageSink(std::move(previous_));
}

void MessageRecorder::InstallDefault()
{
    SetMessageSink([](const MessageRequest& request) {
        std::fprintf(stderr, "[message] %s\n", request.Text.c_str());
        return (request.Buttons & mbOK) ? mbOK : (request.Buttons & mbYes) ? mbYes : mbCancel;
    });
}

} // namespace torva::test

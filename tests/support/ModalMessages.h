#pragma once
// Shows every message in a real modal message box, as the program does, and answers
// it with a click on its OK button from the box's own event loop; records the texts.
// Whatever is queued meanwhile runs inside that loop, as under a user's reading, and
// so does WhileShown (input that arrives while the box is up).
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva::test {

class ModalMessages {
public:
    ModalMessages()
        : previous_(SetMessageSink([this](const MessageRequest& Request) { return Show(Request); }))
    {
    }
    ~ModalMessages() { SetMessageSink(std::move(previous_)); }
    ModalMessages(const ModalMessages&) = delete;
    ModalMessages& operator=(const ModalMessages&) = delete;

    std::vector<std::string> Texts;
    std::function<void()> WhileShown;

private:
    TMsgDlgBtn Show(const MessageRequest& Request)
    {
        Texts.push_back(Request.Text);
        QMessageBox box;
        box.setText(ToQString(Request.Text));
        box.setStandardButtons(QMessageBox::Ok);
        QTimer::singleShot(0, &box, [this, &box] {
            if (WhileShown)
                WhileShown();
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        box.exec();
        return mbOK;
    }

    MessageSink previous_;
};

} // namespace torva::test

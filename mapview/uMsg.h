#pragma once
// The busy notice: a small window without input that says long work is running
// ("The chart is being created" unless its caller sets another message). The caller
// creates it, shows it, does the work and closes it; closing frees it.
#include <QDialog>

class QLabel;

namespace torva {

class TqxvMsg : public QDialog {
    Q_OBJECT
public:
    // FormCreate: the desktop's message font; the client area is twice as wide as
    // the defined message in that font and 50 pixels high, centred on the screen.
    explicit TqxvMsg(QWidget* Owner = nullptr);
    // FormDestroy: clears qxvMsg when it names this window.
    ~TqxvMsg() override;

    QLabel* Panel1 = nullptr;

    // Replaces the message; the width stays as measured at creation.
    void SetMessage(const std::string& Text);

protected:
    // FormClose: the window frees itself.
    void closeEvent(QCloseEvent* event) override;
};

// The busy notice while it exists.
extern TqxvMsg* qxvMsg;

} // namespace torva

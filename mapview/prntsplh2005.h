#pragma once
// The printing notice shown while a page goes to the printer: product name, version
// label and "Printing...". No input; the printing routine creates, shows and frees it.
#include <QWidget>

class QLabel;

namespace torva {

class TPrintSplashForm : public QWidget {
    Q_OBJECT
public:
    // FormCreate: fills the product name and the version label.
    explicit TPrintSplashForm(QWidget* Owner = nullptr);
    // FormDestroy: clears PrintSplashForm when it names this window.
    ~TPrintSplashForm() override;

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
};

// The printing notice while it exists.
extern TPrintSplashForm* PrintSplashForm;

} // namespace torva

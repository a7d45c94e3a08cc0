#pragma once
// The start-up window: a borderless picture with the version label, centred on the
// screen. It fades in when shown and fades out when closed, by window opacity
// stepped from a timer; once faded out it deletes itself.
#include <QTimer>
#include <QWidget>

class QLabel;

namespace torva {

class TSplashFrm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFrm(QWidget* parent = nullptr);
    ~TSplashFrm() override;

    QLabel* lblVersion = nullptr;
    // Current alpha, 0 .. 254 in steps of 2.
    int Alpha() const { return alpha_; }
    bool FadingOut() const { return fadingOut_; }

    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 400;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void Step();
    void SetWindowAlpha(int alpha);

    QTimer fade_;
    int alpha_ = 0;
    bool fadingOut_ = false;
    bool fadedOut_ = false;
};

// The splash window while it exists.
extern TSplashFrm* SplashFrm;

} // namespace torva

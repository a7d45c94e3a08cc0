#pragma once
// The start-up window: a borderless picture with the version label, centred on the
// screen. Every paint fades it in, and closing fades it out before it deletes itself:
// the opacity goes up or down in 127 steps, pending events processed after each step.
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

    // The fade-in: alpha 2, 4, .. 254. A paint runs it once the paint is over; the
    // program runs it at once after the first paint, before it builds the main window.
    void FormPaint();

    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 400;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void SetWindowAlpha(int alpha);
    // Sets the alpha, then processes pending events for one step's time.
    void FadeStep(int alpha);

    int alpha_ = 0;
    bool fadingIn_ = false;
    bool fadeQueued_ = false;
    bool fadingOut_ = false;
};

// The splash window while it exists.
extern TSplashFrm* SplashFrm;

} // namespace torva

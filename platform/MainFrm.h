#pragma once
// What the lower layers read of the main window: its top edge and height (child
// windows open just below it), its frame (the monitor it is on), its font, and its canvas's text measure. The main
// window installs itself; until then, and in tests, a fixed geometry answers.
#include <QFont>
#include <QRect>
#include <cstdint>
#include <string>

namespace torva {

class IMainFrm {
public:
    virtual ~IMainFrm() = default;
    virtual int32_t Top() const = 0;
    virtual int32_t Height() const = 0;
    // Its frame on the screen; only its top and height (no width) where no more is known.
    virtual QRect Frame() const { return {0, Top(), 0, Height()}; }
    // The main window's font (bold under the option "Bold Text").
    virtual QFont Font() const = 0;
    virtual void SetFont(const QFont& font) = 0;
    // Width and height in pixels of `text` drawn on the main window's canvas.
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int TextHeight(const std::string& text) const = 0;
};

// A main window of fixed geometry: top 0, height 0 and the application's font
// until changed. Text is measured with the font.
class FixedMainFrm : public IMainFrm {
public:
    FixedMainFrm();
    int32_t Top() const override { return TopValue; }
    int32_t Height() const override { return HeightValue; }
    QFont Font() const override { return FontValue; }
    void SetFont(const QFont& font) override { FontValue = font; }
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

    int32_t TopValue = 0;
    int32_t HeightValue = 0;
    QFont FontValue;
};

// The installed main window (a built-in FixedMainFrm until one is installed).
IMainFrm& MainFrmGeometry();
// Installs `frm` (not owned); nullptr returns to the built-in one.
void InstallMainFrm(IMainFrm* frm);

} // namespace torva

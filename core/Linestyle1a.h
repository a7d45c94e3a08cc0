#pragma once
// The line-style picker: six line samples, one per pen style; `Selected` is the
// chosen style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear). A click
// chooses a sample, a double click chooses it and confirms; from the keyboard the
// samples are the first tab stop, Up and Down choose, Enter confirms.
#include <QDialog>
#include <array>
#include <cstdint>

class QPushButton;

namespace torva {

class TChoiceGrid;
class TImage;

// Qt's pen style for a stored line style 0..5 (anything else: solid).
Qt::PenStyle PenStyleOf(int32_t Style);

class TfrmLineStyle : public QDialog {
    Q_OBJECT
public:
    static constexpr int SampleWidth = 123;
    static constexpr int SampleHeight = 20;

    explicit TfrmLineStyle(QWidget* owner = nullptr);
    ~TfrmLineStyle() override;

    bool Execute();

    uint8_t GetSelected() const { return selected_; }
    // Erases the highlight, stores the style (0..5) and draws it again.
    void SetSelected(uint8_t value);

    uint32_t FrameColour = 0x00000000;
    uint32_t HighlightColour = 0x00C0C0C0;
    uint32_t LineColour = 0x00FF0000;
    std::array<TImage*, 6> Images{};
    TChoiceGrid* Samples;

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Handlers, also driven by tests; k is the sample 1..6.
    void ImageClick(int k);
    void ImageDblClick(int k);
    void FormActivate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DrawHighlight(bool selecting);

    uint8_t selected_ = 0;
    bool highlighted_ = false;
};

} // namespace torva

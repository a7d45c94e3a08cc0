#pragma once
// The keyboard's way into a picker whose choices are drawn by their dialog (the
// line styles, the symbols): a tab stop lying around the drawn choices. The arrow
// keys ask for a step of the choice, Enter confirms it; while it has the focus, its
// edge carries the focus mark. It draws nothing else and lets the mouse through to
// the choices, so clicks work as they always did.
#include <QWidget>

namespace torva {

class TChoiceGrid : public QWidget {
    Q_OBJECT
public:
    // Lies `Margin` pixels around `Choices` (in the parent's coordinates).
    TChoiceGrid(QWidget* parent, const QRect& Choices, int Margin);

signals:
    // One column (dColumn) or one row (dRow) on, -1 or +1; the owner keeps the choice
    // inside its grid.
    void Step(int dColumn, int dRow);
    void Confirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // QWidget repaints a tab stop when it gains or loses the focus.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace torva

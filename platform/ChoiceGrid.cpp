/*
 * Turns arrow and Enter key presses into the Step and Confirm signals; it holds no choice of its
 * own, so the chosen item changes only in what is connected to them.
 */
#include "platform/ChoiceGrid.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/FocusMark.h"

namespace torva {

TChoiceGrid::TChoiceGrid(QWidget* parent, const QRect& Choices, int Margin)
    : QWidget(parent)
{
    setGeometry(Choices.adjusted(-Margin, -Margin, Margin, Margin));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TChoiceGrid::keyPressEvent(QKeyEvent* event)
{
    // QWidget ignores these combinations, so they go on to the parent; Shift is not tested, so
    // Shift+Left still steps.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: emit Step(-1, 0); break;
    case Qt::Key_Right: emit Step(1, 0); break;
    case Qt::Key_Up: emit Step(0, -1); break;
    case Qt::Key_Down: emit Step(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit Confirm(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TChoiceGrid::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusMark(painter, rect(), palette());
}

} // namespace torva

#pragma once
// What a window shows of its controls: whether a control is seen whole, and which
// captions are cut.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

namespace torva::test {

// The window's picture at the control's place holds every pixel the control paints
// fully itself (its text, box, frame; not the background it stands on, nor the soft
// edges of its letters): the control shows, whole, and nothing covers or cuts it.
inline bool ShownWhole(QWidget& Control)
{
    QWidget* window = Control.window();
    if (!Control.isVisible())
        return false;
    const QRect place(Control.mapTo(window, QPoint(0, 0)), Control.size());
    if (!window->rect().contains(place))
        return false;
    const QImage seen = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    QImage own(Control.size(), QImage::Format_ARGB32);
    own.fill(Qt::transparent);
    Control.render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
    if (seen.size() != own.size())
        return false;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            if (qAlpha(own.pixel(x, y)) == 255 && (own.pixel(x, y) & 0xFFFFFF) != (seen.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// The window's picture of the `Rows` rows just below the control, across its width,
// is of one colour: the control has room below it, and does not run into the edge of
// what holds it.
inline bool ClearBelow(QWidget& Control, int Rows)
{
    QWidget* window = Control.window();
    const QRect band(Control.mapTo(window, QPoint(0, Control.height())), QSize(Control.width(), Rows));
    if (!Control.isVisible() || !window->rect().contains(band))
        return false;
    const QImage seen = window->grab(band).toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != seen.pixel(0, 0))
                return false;
    return true;
}

// Whether a control's caption fits it: a label's text, a check box's or radio
// button's box and text, a tool button's text, a push button's text, a group's title.
inline bool CaptionFits(QWidget& Control)
{
    const QFontMetrics metrics(Control.font());
    if (auto* label = qobject_cast<QLabel*>(&Control))
        return label->wordWrap() || label->sizeHint().width() <= label->width();
    if (qobject_cast<QCheckBox*>(&Control) != nullptr || qobject_cast<QRadioButton*>(&Control) != nullptr ||
        qobject_cast<QToolButton*>(&Control) != nullptr)
        return Control.sizeHint().width() <= Control.width();
    if (auto* button = qobject_cast<QPushButton*>(&Control))
        return metrics.horizontalAdvance(QString(button->text()).remove('&')) + 8 <= button->width();
    if (auto* group = qobject_cast<QGroupBox*>(&Control))
        return metrics.horizontalAdvance(group->title()) + 16 <= group->width();
    return true;
}

// The captioned controls shown under `Root` whose caption is cut or that are not
// seen whole, each as its name and caption.
inline std::vector<std::string> CutCaptions(QWidget& Root)
{
    std::vector<std::string> cut;
    for (QWidget* control : Root.findChildren<QWidget*>()) {
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(control))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            caption = group->title();
        if (caption.trimmed().isEmpty() || !control->isVisible())
            continue;
        if (!CaptionFits(*control) || !ShownWhole(*control))
            cut.push_back(control->objectName().toStdString() + " '" + caption.toStdString() + "'");
    }
    return cut;
}

} // namespace torva::test

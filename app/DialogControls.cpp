/*
 * Implements the dialogs' shared controls, which report user actions through a replaceable OnClick
 * hook. The radio group keeps exclusivity itself: clicks and program calls both go through
 * SetItemIndex, which updates the buttons and then runs the hook. The panels share one path, where
 * mouse, keyboard and sample image clicks end in Activate. Activate and the radio click handler
 * wrap the hook so that its errors are reported and do not travel into Qt.
 */
#include "app/DialogControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Colour.h"
#include "platform/FocusMark.h"
#include "platform/Image.h"
#include "platform/TorvaApplication.h"

namespace torva {


TColor ButtonFaceColour()
{
    return FromQColor(QApplication::palette().color(QPalette::Button));
}

// ---- radio group ----

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
}

// Resets the index without running OnClick. Choosing the same index after a refill therefore
// counts as a change and runs the hook.
void TRadioGroup::ClearItems()
{
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    itemIndex_ = -1;
}

namespace {

// The scroll area of a radio group's items: it asks for their width and no height,
// so the group keeps the height its form gives it.
class TItemScroll : public QScrollArea {
public:
    explicit TItemScroll(QWidget* parent) : QScrollArea(parent) {}
    QSize sizeHint() const override
    {
        // The scroll bar's width is added so that the bar does not cover the item texts when it
        // appears.
        const int items = widget() != nullptr ? widget()->sizeHint().width() : 0;
        return {items + verticalScrollBar()->sizeHint().width(), 0};
    }
    QSize minimumSizeHint() const override { return {sizeHint().width(), 0}; }
};

} // namespace

// Moves the existing buttons into the scroll area; a second call does nothing. AddItem puts later
// items there too.
void TRadioGroup::ScrollItems()
{
    if (scroll_ != nullptr)
        return;
    scroll_ = new TItemScroll(this);
    scroll_->setObjectName("Items");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    auto* items = new QWidget;
    auto* column = new QVBoxLayout(items);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QRadioButton* button : buttons_)
        column->addWidget(button);
    // The stretch stays last and takes the spare height, keeping the items together at the top.
    column->addStretch();
    scroll_->setWidget(items);
    layout()->addWidget(scroll_);
}

void TRadioGroup::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    // Once the items are laid out in the shown area.
    if (scroll_ != nullptr)
        QMetaObject::invokeMethod(this, [this] {
            if (itemIndex_ >= 0)
                scroll_->ensureWidgetVisible(buttons_[size_t(itemIndex_)]);
        }, Qt::QueuedConnection);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (scroll_ != nullptr && event->type() == QEvent::FocusIn)
        if (auto* button = qobject_cast<QWidget*>(watched))
            scroll_->ensureWidgetVisible(button);
    return QGroupBox::eventFilter(watched, event);
}

void TRadioGroup::AddItem(const QString& text)
{
    auto* button = new QRadioButton(text, this);
    // Qt refuses to uncheck the chosen button of an auto-exclusive set, which would make index -1
    // impossible to show. SetItemIndex keeps the buttons exclusive instead.
    button->setAutoExclusive(false);
    button->installEventFilter(this);
    const int index = int(buttons_.size());
    buttons_.push_back(button);
    if (scroll_ != nullptr) {
        auto* column = static_cast<QVBoxLayout*>(scroll_->widget()->layout());
        // Inserts before the trailing stretch that ScrollItems added.
        column->insertWidget(column->count() - 1, button);
    } else {
        layout()->addWidget(button);
    }
    connect(button, &QRadioButton::clicked, this, Reported([this, index] {
        // A click on the chosen item changes nothing; another item is chosen.
        SetItemIndex(index);
        // A click has already toggled the button, so clicking the chosen item unchecks it. It is
        // checked again here with signals blocked.
        const QSignalBlocker blocker(buttons_[size_t(index)]);
        buttons_[size_t(index)]->setChecked(true);
    }));
}

void TRadioGroup::SetItems(const QStringList& items)
{
    ClearItems();
    for (const QString& item : items)
        AddItem(item);
}

QString TRadioGroup::Item(int index) const
{
    return buttons_.at(size_t(index))->text();
}

// An index outside the items means none. The buttons are brought in line even when the index is
// unchanged, and the new index is stored before OnClick runs, so the hook reads the new choice.
// Going to -1 does not run the hook.
void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= Count())
        index = -1;
    for (int i = 0; i < Count(); ++i) {
        const QSignalBlocker blocker(buttons_[size_t(i)]);
        buttons_[size_t(i)]->setChecked(i == index);
    }
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    if (OnClick && index >= 0)
        OnClick(this);
}

// ---- panels ----

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFocusPolicy(Qt::TabFocus);
    SetColour(ButtonFaceColour());
}

void TPanel::SetColour(TColor colour)
{
    colour_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    setPalette(palette);
    // A child widget does not paint its palette's Window colour by itself; without this the new
    // colour would not show.
    setAutoFillBackground(true);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // A press that is dragged off the panel and released outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Activate(this);
}

void TPanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Shift is not tested, so Shift with Space still activates the panel; Ctrl, Alt and Meta
    // combinations go to the base class.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || !OnClick || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key is accepted on each repeat but runs OnClick just for the first press.
    if (!event->isAutoRepeat())
        Activate(this);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusMark(painter, rect(), palette());
}

void TPanel::Activate(QObject* Sender)
{
    RunReported([&] {
        if (OnClick)
            OnClick(Sender);
    });
}

TColourPanel::TColourPanel(QWidget* parent)
    : TPanel(parent)
{
    setCursor(Qt::PointingHandCursor);
    SetColour(0);
}

TCaptionPanel::TCaptionPanel(const QString& caption, QWidget* parent)
    : TPanel(parent), label_(new QLabel(caption, this))
{
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(label_);
}

QString TCaptionPanel::Caption() const
{
    return label_->text();
}

void TCaptionPanel::SetCaption(const QString& caption)
{
    label_->setText(caption);
}

TStylePanel::TStylePanel(QWidget* parent, const QString& imageName)
    : TPanel(parent), image_(new TImage(this))
{
    setFrameShadow(QFrame::Sunken);
    image_->setObjectName(imageName);
    // The image reports its own clicks, so OnClick receives the image as sender here and the panel
    // for clicks on its edge.
    connect(image_, &TImage::Click, this, [this] { Activate(image_); });
}

void TStylePanel::Place(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    // Leaves 2 pixels on each side: a 100 by 20 panel gives a 96 by 16 image. The floor of 1 keeps
    // a tiny panel from producing an empty or negative size.
    image_->setGeometry(2, 2, std::max(1, width - 4), std::max(1, height - 4));
    image_->SetPictureSize(image_->width(), image_->height());
}

} // namespace torva

#include "app/FitToFont.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace torva {

namespace {

constexpr int Gap = 6;    // between a caption and the control it would run into
constexpr int Margin = 8; // inside a container, right of and below its contents

QList<QWidget*> Children(QWidget& Parent)
{
    return Parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void Resize(QWidget& Widget, int Width, int Height)
{
    if (Widget.minimumWidth() == Widget.maximumWidth() && Widget.maximumWidth() < Width)
        Widget.setFixedWidth(Width);
    if (Widget.minimumHeight() == Widget.maximumHeight() && Widget.maximumHeight() < Height)
        Widget.setFixedHeight(Height);
    Widget.resize(Width, Height);
}

// The size a control's own contents ask for; an empty size for a plain container.
QSize Wanted(QWidget& Widget)
{
    if (Widget.layout() != nullptr)
        return Widget.sizeHint().expandedTo(Widget.minimumSizeHint());
    if (qobject_cast<QTabWidget*>(&Widget) != nullptr)
        return {};
    if (auto* label = qobject_cast<QLabel*>(&Widget); label != nullptr && !label->wordWrap())
        return label->text().isEmpty() ? QSize() : QSize(label->sizeHint().width(), 0);
    if (auto* button = qobject_cast<QAbstractButton*>(&Widget))
        return button->text().isEmpty() ? QSize() : QSize(button->sizeHint().width(), 0);
    return {};
}

// Moves by `Shift` the children of `Parent` that start at or after `From` along one
// axis: across, every one, so that columns stay lined up; down, those in the column
// `Column` spans, so that the columns beside it keep their places.
void ShiftFrom(QWidget& Parent, Qt::Orientation Axis, int From, int Shift, const QRect& Column)
{
    for (QWidget* child : Children(Parent)) {
        const QRect at = child->geometry();
        if (Axis == Qt::Horizontal && at.x() >= From)
            child->move(at.x() + Shift, at.y());
        else if (Axis == Qt::Vertical && at.y() >= From && at.left() <= Column.right() && Column.left() <= at.right())
            child->move(at.x(), at.y() + Shift);
    }
}

// A child that grew, with its size before.
struct Growth {
    QWidget* Widget;
    QSize Before;
};

// Whether `B` shares a row (moving across) or a column (moving down) with `A`.
bool Beside(Qt::Orientation Axis, const QRect& A, const QRect& B)
{
    return Axis == Qt::Horizontal ? B.top() <= A.bottom() && A.top() <= B.bottom()
                                  : B.left() <= A.right() && A.left() <= B.right();
}

// Makes room to the right of, then below, every grown child.
void MakeRoom(QWidget& Parent, const std::vector<Growth>& Grown)
{
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        const bool across = axis == Qt::Horizontal;
        for (const auto& [grown, before] : Grown) {
            for (bool moved = true; moved;) {
                moved = false;
                const QRect a = grown->geometry();
                const QRect was(a.topLeft(), before);
                for (QWidget* other : Children(Parent)) {
                    const QRect b = other->geometry();
                    if (other == grown)
                        continue;
                    const bool after = across ? b.x() > a.x() : b.y() > a.y();
                    const int need = across ? a.right() + 1 + Gap - b.x() : a.bottom() + 1 + Gap - b.y();
                    // Only what the growth reached: controls laid over each other
                    // on purpose keep their places, and a control that grew only the
                    // other way moves none of those it stood beside already.
                    const int grownBy = across ? a.width() - before.width() : a.height() - before.height();
                    const bool reached = Beside(axis, a, b) && (grownBy > 0 || !Beside(axis, was, b));
                    if (after && reached && need > 0 && need <= grownBy + Gap) {
                        ShiftFrom(Parent, axis, across ? b.x() : b.y(), need, a);
                        moved = true;
                        break;
                    }
                }
            }
        }
    }
}

// A group, panel or page holding controls at positions of their own.
bool IsPlainContainer(const QWidget& Widget)
{
    const QMetaObject* kind = Widget.metaObject();
    return Widget.layout() == nullptr && (qobject_cast<const QGroupBox*>(&Widget) != nullptr ||
                                          kind == &QFrame::staticMetaObject || kind == &QWidget::staticMetaObject);
}

// Grows a container whose contents stick out (nothing when they fit already). A
// fixed size is the form's own choice (a group showing only its first rows): kept.
void HoldContents(QWidget& Container, QSize Extent)
{
    QSize size = Container.size().expandedTo(QSize(Container.minimumSizeHint().width(), 0));
    if (Extent.width() > size.width() && Container.minimumWidth() != Container.maximumWidth())
        size.setWidth(Extent.width() + Margin);
    if (Extent.height() > size.height() && Container.minimumHeight() != Container.maximumHeight())
        size.setHeight(Extent.height() + Margin);
    Container.resize(size);
}

// How far the shown contents reach; a hidden control (a row not in use) does not
// count, so a group that a handler made fit its shown rows keeps its size.
QSize ContentsExtent(QWidget& Parent)
{
    QSize extent;
    for (QWidget* child : Children(Parent))
        if (!child->isHidden())
            extent = extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    return extent;
}

void Fit(QWidget& Container);

// The part of a page control that shows a page, as the style gives it.
QRect PageArea(const QTabWidget& Tabs)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(&Tabs);
    option.lineWidth = Tabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Tabs);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = Tabs.tabBar()->sizeHint();
    option.rect = Tabs.rect();
    return Tabs.style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, &Tabs);
}

// A page control: each page fitted, then the control grown to the largest page with a
// margin and to its tab bar, so that every tab shows without scrolling.
void FitTabs(QTabWidget& Tabs)
{
    const QSize area = PageArea(Tabs).size();
    QSize need = area;
    for (int i = 0; i < Tabs.count(); ++i) {
        QWidget& page = *Tabs.widget(i);
        page.resize(area);
        Fit(page);
        // A margin right of and below the contents, so that none runs into the edge.
        need = need.expandedTo(ContentsExtent(page) + QSize(Margin, Margin));
    }
    QSize wanted = Tabs.size() + (need - area);
    wanted.setWidth(std::max(wanted.width(), Tabs.tabBar()->sizeHint().width() + 2 * Margin));
    Resize(Tabs, std::max(Tabs.width(), wanted.width()), std::max(Tabs.height(), wanted.height()));
}

void Fit(QWidget& Container)
{
    std::vector<Growth> grown;
    for (QWidget* child : Children(Container)) {
        if (child->isWindow())
            continue;
        const QSize before = child->size();
        if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            FitTabs(*tabs);
        } else if (IsPlainContainer(*child)) {
            // Its contents first, then room for them.
            Fit(*child);
            HoldContents(*child, ContentsExtent(*child));
        } else {
            const QSize wanted = Wanted(*child);
            Resize(*child, std::max(before.width(), wanted.width()), std::max(before.height(), wanted.height()));
        }
        if (child->size() != before)
            grown.push_back({child, before});
    }
    MakeRoom(Container, grown);
}

} // namespace

void FitToFont(QWidget& Form)
{
    Fit(Form);
}

} // namespace torva

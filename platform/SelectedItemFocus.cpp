/*
 * Paints an item that is both focused and selected in two steps: the base delegate draws it
 * without the focus flag, then an outline goes on top. Other items go straight to the base
 * delegate.
 */
#include "platform/SelectedItemFocus.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace torva {

namespace {

class SelectedItemFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool marked = Option.state.testFlag(QStyle::State_HasFocus) &&
                            Option.state.testFlag(QStyle::State_Selected);
        if (!marked) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        QStyleOptionViewItem item = Option;
        item.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(Painter, item, Index);
        const QPalette::ColorGroup group =
            Option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        Painter->save();
        Painter->setBrush(Qt::NoBrush);
        // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scale.
        Painter->setPen(QPen(Option.palette.color(group, QPalette::HighlightedText), 0));
        // drawRect outlines one pixel beyond the given size, so a 100 by 20 item is passed as 99
        // by 19.
        Painter->drawRect(Option.rect.adjusted(0, 0, -1, -1));
        Painter->restore();
    }
};

} // namespace

void ShowFocusOnSelectedItems(QAbstractItemView& View)
{
    // setItemDelegate takes no ownership; the parent argument does.
    View.setItemDelegate(new SelectedItemFocusDelegate(&View));
}

} // namespace torva

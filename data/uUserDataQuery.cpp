// The query of a point file: the label of the point nearest a press, in a small panel
// beside that point on the map window.
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <cmath>

#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "data/uMapWidget.h"
#include "data/uUserDataLayer.h"
#include "platform/StringConv.h"

namespace torva {

// Normally the panel goes right of the point with its top one text height above it. In an 800 by
// 600 image, a 100 by 40 panel with text height 20 for the point (780, 300) would end at 888, so
// it flips left to (672, 280).
QPoint QueryPanelPosition(QPoint At, QSize Panel, int TextHeight, QSize Image)
{
    const int x = At.x();
    const int y = At.y();
    const int w = Panel.width();
    const int h = Panel.height();
    int left = x + 8 + w > Image.width() ? x - 8 - w : x + 8;
    int top = y - TextHeight;
    // The bottom edge case comes last because it replaces both coordinates: the panel is centred
    // over the point. With the same sizes, the point (400, 580) gives 628 > 600, so the corner
    // becomes (350, 520).
    if (y + 8 + h > Image.height()) {
        top = y - TextHeight - h;
        left = x + w / 2 > Image.width() ? x - 8 - w : x - w / 2;
    }
    return {left, top};
}

// The caller must store the returned pointer, because a panel that is no QLabel is deleted here
// and replaced. An existing label keeps its font, colours and height; only its width, text and
// place follow the new answer.
QWidget* ShowQueryPanel(QWidget* Panel, QWidget& Owner, const QFont& Font, const std::string& Text,
                        QPoint At, QSize Image)
{
    const QString caption = ToQString(Text);
    const QFontMetrics metrics(Font);
    const int textWidth = metrics.horizontalAdvance(caption);
    const int textHeight = metrics.height();
    auto* label = qobject_cast<QLabel*>(Panel);
    if (label == nullptr) {
        delete Panel;
        label = new QLabel(&Owner);
        label->setObjectName("QueryPanel");
        label->setFont(Font);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->resize(textWidth + 32, 2 * textHeight);
    }
    label->hide();
    label->resize(textWidth + 32, label->height());
    label->setText(caption);
    // The move needs the final size, so it follows the resize.
    label->move(QueryPanelPosition(At, label->size(), textHeight, Image));
    label->show();
    label->raise();
    return label;
}

void tUserDataLayer::QueryAtCursor(QPoint MousePoint)
{
    IMapWindow* map = MapWindow();
    QWidget* owner = MapWindowWidget();
    if (map == nullptr || owner == nullptr || CurrentChart == nullptr || !CurrentChart->Area ||
        CurrentProjection == nullptr)
        return;
    double clickLon = 0;
    double clickLat = 0;
    CurrentProjection->ScreenToLatLon(MousePoint.x(), MousePoint.y(), clickLon, clickLat);

    // The start value doubles as the mark for "nothing found", tested after the pass. Distances
    // here are in degrees, unlike the pixel distances of NearestOnMap.
    double best = 99999999.9;
    double bestLat = 0;
    double bestLon = 0;
    std::string answer;
    {
        // The inner block closes the file before the panel is built. The best point is copied out
        // because each read overwrites the record in data_.
        const tUserDataPass pass(*this);
        // The longitude as drawn, so that every point shown can be found.
        double lon = 0;
        while (ReadPointInArea(lon)) {
            const double dLat = data_.Lat - clickLat;
            const double dLon = lon - clickLon;
            const double d = std::sqrt(dLat * dLat + dLon * dLon);
            if (d < best) {
                best = d;
                bestLat = data_.Lat;
                bestLon = lon;
                answer = data_.Label;
            }
        }
    }
    // Without a point in the area, or with an unlabelled nearest one, the panel is left as it was.
    if (best > 9999999.0 || answer.empty())
        return;
    int32_t x = 0;
    int32_t y = 0;
    CurrentProjection->LatLonToScreen(bestLon, bestLat, x, y);
    const TCanvas* canvas = map->MapImageCanvas();
    const QFont font = canvas != nullptr ? canvas->Font() : owner->font();
    data_.LabelPanel = ShowQueryPanel(data_.LabelPanel, *owner, font, answer, {x, y},
                                      {map->MapImageWidth(), map->MapImageHeight()});
}

// At and Label are written only when a nearer point turns up, so they stay untouched when the
// result is false. A point 3 pixels across and 4 down from the press has distance 5.
bool tUserDataLayer::NearestOnMap(QPoint MousePoint, QPoint& At, std::string& Label)
{
    if (CurrentChart == nullptr || !CurrentChart->Area || CurrentProjection == nullptr)
        return false;
    double best = 99999999.9;
    const tUserDataPass pass(*this);
    QPoint pixel;
    while (ReadPixelInArea(pixel)) {
        const double dx = double(pixel.x()) - MousePoint.x();
        const double dy = double(pixel.y()) - MousePoint.y();
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            At = pixel;
            Label = data_.Label;
        }
    }
    return best <= 9999999.0;
}

void tUserDataLayer::HideQueryPanel()
{
    delete data_.LabelPanel;
    // The null pointer makes the next query create a new label and a second call harmless.
    data_.LabelPanel = nullptr;
}

} // namespace torva

/*
 * Shows six framed line samples in a modal dialog and keeps the chosen one as an index from 0 to
 * 5, which PenStyleOf turns into a Qt pen style. Clicks on a sample and steps of the choice grid
 * both end in SetSelected, which stores the index and asks for a repaint; paintEvent then marks
 * the chosen sample. The choice is stored at once and Cancel does not put the old one back, so a
 * caller should use GetSelected only after Execute has returned true.
 */
#include "core/Linestyle1a.h"

#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "platform/ChoiceGrid.h"
#include "platform/Colour.h"
#include "platform/MainFrm.h"
#include "platform/Image.h"
#include "platform/ScreenPlace.h"

namespace torva {

Qt::PenStyle PenStyleOf(int32_t Style)
{
    switch (Style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

TfrmLineStyle::TfrmLineStyle(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmLineStyle");
    setWindowTitle("Line Styles");
    setFont(MainFrmGeometry().Font());
    OKBtn = new QPushButton("&Ok", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->resize(75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->resize(75, 25);
    HelpBtn = new QPushButton("&Help", this);
    HelpBtn->setObjectName("HelpBtn");
    // Hidden explicitly, since Qt would otherwise show it together with the dialog.
    HelpBtn->hide();
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    const QColor face = palette().color(QPalette::Window);
    for (int i = 1; i <= 6; ++i) {
        auto* image = new TImage(this);
        image->setObjectName(QString("Images%1").arg(i));
        // Rows are 36 apart and 20 high, which leaves gaps of 16: sample 3 starts at 16 + 72 = 88.
        image->setGeometry(16, 16 + 36 * (i - 1), SampleWidth, SampleHeight);
        image->SetPictureSize(SampleWidth, SampleHeight);
        QImage& bmp = image->Picture();
        bmp.fill(face);
        QPainter canvas(&bmp);
        // The samples are painted only here, so a later change of LineColour does not reach them.
        // Width 0 is Qt's one-pixel pen.
        canvas.setPen(QPen(ToQColor(FrameColour), 0, Qt::SolidLine));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(0, 0, SampleWidth - 1, SampleHeight - 1);
        QPen line(ToQColor(LineColour), 0, PenStyleOf(i - 1));
        canvas.setPen(line);
        // The end point is excluded.
        canvas.drawLine(5, SampleHeight / 2, SampleWidth - 5 - 1, SampleHeight / 2);
        connect(image, &TImage::Click, this, [this, i] { ImageClick(i); });
        connect(image, &TImage::DblClick, this, [this, i] { ImageDblClick(i); });
        Images[static_cast<size_t>(i - 1)] = image;
    }

    Samples = new TChoiceGrid(this, Images[0]->geometry().united(Images[5]->geometry()), 6);
    Samples->setObjectName("Samples");
    connect(Samples, &TChoiceGrid::Step, this, [this](int, int dRow) {
        // The clamp must come before the cast: Up on sample 0 gives -1, which as uint8_t would be
        // 255 and make SetSelected jump to the last sample.
        SetSelected(static_cast<uint8_t>(std::clamp(selected_ + dRow, 0, 5)));
    });
    connect(Samples, &TChoiceGrid::Confirm, this, &QDialog::accept);

    const QRect last = Images[5]->geometry();
    // Added up because QRect::bottom() is one less: 196 + 20 = 216. Cancel then starts at 191 and
    // OK at 141, and the dialog becomes 246 x 232.
    const int bottom = last.y() + last.height();
    const int right = last.x() + last.width();
    CancelBtn->move(right + 16, bottom - CancelBtn->height());
    OKBtn->move(right + 16, CancelBtn->y() - 2 * OKBtn->height());
    setFixedSize(CancelBtn->x() + CancelBtn->width() + 16, CancelBtn->y() + CancelBtn->height() + 16);
    CentreOnScreen(*this);
    Samples->setFocus();
}

TfrmLineStyle::~TfrmLineStyle()
{
    // Deleting a child also takes it off the dialog's list of children, so Qt does not delete it a
    // second time.
    for (size_t i = Images.size(); i-- > 0;) {
        delete Images[i];
        Images[i] = nullptr;
    }
}

bool TfrmLineStyle::Execute()
{
    return exec() == QDialog::Accepted;
}

void TfrmLineStyle::SetSelected(uint8_t value)
{
    // Both calls only set the flag and request a repaint, and Qt merges the requests, so the state
    // in between is not painted.
    DrawHighlight(false);
    selected_ = value > 5 ? 5 : value;
    DrawHighlight(true);
}

void TfrmLineStyle::DrawHighlight(bool selecting)
{
    highlighted_ = selecting;
    update();
}

void TfrmLineStyle::ImageClick(int k)
{
    if (k < 1 || k > 6)
        return;
    SetSelected(static_cast<uint8_t>(k - 1));
}

void TfrmLineStyle::ImageDblClick(int k)
{
    // The choice is stored before accept() ends Execute, so the caller finds it there.
    ImageClick(k);
    accept();
}

void TfrmLineStyle::FormActivate()
{
    DrawHighlight(true);
}

void TfrmLineStyle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and need no new highlight.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmLineStyle::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // Filling the whole area also wipes the mark around the sample chosen before.
    canvas.fillRect(rect(), palette().color(QPalette::Window));
    if (!highlighted_)
        return;
    const QRect g = Images[selected_]->geometry();
    const int l = g.x(), t = g.y(), w = g.width(), h = g.height();
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(ToQColor(FrameColour), 0, Qt::SolidLine));
    canvas.drawRect(l + 1, t + 1, w - 3, h - 3);
    canvas.setPen(QPen(ToQColor(HighlightColour), 0, Qt::SolidLine));
    // Lies two pixels outside the sample: for the first one x runs from 14 to 140 around 16 to
    // 138, well within the gap between rows.
    canvas.drawRect(l - 2, t - 2, w + 3, h + 3);
}

} // namespace torva

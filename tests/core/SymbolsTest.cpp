#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/Linestyle1a.h"
#include "core/Symbols.h"
#include "core/uPrinter.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ChoiceGrid.h"
#include "support/FakeMapWindow.h"
#include "support/FocusMarkShown.h"
#include "support/WindowInput.h"

using namespace torva;

namespace {

constexpr int C = 20; // centre of the test image

QImage Draw(int symbol, bool printing = false, int printerDpi = 0, int mapDpi = 0)
{
    QImage img(41, 41, QImage::Format_RGB32);
    img.fill(Qt::white);
    TCanvas p(&img);
    DrawSymbol(p, C, C, symbol, 0x000000FF, printing, printerDpi, mapDpi);
    p.Release();
    return img;
}

bool Red(const QImage& img, int x, int y)
{
    return img.pixel(x, y) == qRgb(255, 0, 0);
}

// Shown and active, so that keys reach its focus widget.
void ShowActive(QDialog& Picker)
{
    Picker.show();
    Picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Picker));
}

QRect Bounds(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace

TEST(Symbols, HalfSizesOnScreenAndPrinted)
{
    EXPECT_EQ(SymbolHalfSize(1, false, 0, 0), 1);
    EXPECT_EQ(SymbolHalfSize(4, false, 0, 0), 4);
    EXPECT_EQ(SymbolHalfSize(40, false, 0, 0), 4);
    // round(3 * 600 / 96 + 1) = round(19.75)
    EXPECT_EQ(SymbolHalfSize(4, true, 600, 96), 20);
    EXPECT_EQ(SymbolHalfSize(1, true, 600, 96), 1);
    // round(1 * 144 / 96 + 1) = round(2.5): halves to even
    EXPECT_EQ(SymbolHalfSize(2, true, 144, 96), 2);
    EXPECT_EQ(SymbolHalfSize(0, false, 0, 0), 0);
    EXPECT_EQ(SymbolHalfSize(41, false, 0, 0), 0);
}

TEST(Symbols, BoundingBoxesOfAllFortySymbols)
{
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const int s = (n - 1) % 4 + 1;
        const int shape = (n - 1) / 4;
        QRect expected;
        switch (shape) {
        case 0: case 1: case 3:
            // Right and bottom edges excluded.
            expected = QRect(QPoint(C - s, C - s), QPoint(C + s - 1, C + s - 1));
            break;
        case 2:
            // Filled without a pen: one pixel less on the right and bottom.
            expected = QRect(QPoint(C - s, C - s), QPoint(C + s - 2, C + s - 2));
            break;
        case 4: case 5:
            expected = QRect(QPoint(C - s, C - s), QPoint(C + s, C + s));
            break;
        case 6:
            expected = QRect(QPoint(C - s - 1, C - s - 1), QPoint(C + s + 1, C + s + 1));
            break;
        default:
            expected = QRect(QPoint(C - s, C - s), QPoint(C + s, C + s));
            break;
        }
        EXPECT_EQ(Bounds(Draw(n)), expected);
    }
}

TEST(Symbols, KeyPixels)
{
    // Open circle 8 (s = 4): hollow centre; filled circle 4: filled centre.
    EXPECT_TRUE(Red(Draw(4), C, C));
    EXPECT_FALSE(Red(Draw(8), C - 1, C - 1));
    // Filled and open square.
    EXPECT_TRUE(Red(Draw(12), C, C));
    EXPECT_FALSE(Red(Draw(16), C, C));
    EXPECT_TRUE(Red(Draw(16), C - 4, C));
    // Plus and cross through the centre; the plus leaves the diagonal empty.
    const QImage plus = Draw(20);
    EXPECT_TRUE(Red(plus, C, C) && Red(plus, C + 4, C) && Red(plus, C, C - 4));
    EXPECT_FALSE(Red(plus, C + 2, C + 2));
    const QImage cross = Draw(24);
    EXPECT_TRUE(Red(cross, C + 4, C + 4) && Red(cross, C + 4, C - 4) && Red(cross, C - 4, C + 4));
    EXPECT_FALSE(Red(cross, C, C + 2));
    // Triangles: apex up or down, filled or hollow.
    EXPECT_TRUE(Red(Draw(28), C, C - 5));
    EXPECT_TRUE(Red(Draw(28), C, C + 2));
    EXPECT_TRUE(Red(Draw(32), C, C - 4));
    EXPECT_FALSE(Red(Draw(32), C, C + 2));
    EXPECT_TRUE(Red(Draw(36), C, C + 4));
    EXPECT_TRUE(Red(Draw(36), C, C - 2));
    EXPECT_TRUE(Red(Draw(40), C, C + 4));
    EXPECT_FALSE(Red(Draw(40), C, C - 2));
}

TEST(Symbols, NumbersOutsideTheSetDrawNothing)
{
    for (int n : {0, 41, 255, -3})
        EXPECT_TRUE(Bounds(Draw(n)).isNull()) << n;
}

TEST(Symbols, FilledAfterOpenIsFilled)
{
    QImage img(41, 41, QImage::Format_RGB32);
    img.fill(Qt::white);
    TCanvas p(&img);
    DrawSymbol(p, 10, 10, 8, 0x000000FF, false, 0, 0);
    DrawSymbol(p, 30, 30, 4, 0x000000FF, false, 0, 0);
    p.Release();
    EXPECT_TRUE(Red(img, 30, 30));
    EXPECT_FALSE(Red(img, 10, 10));
}

TEST(Symbols, PrintedSizeScales)
{
    const QImage img = [] {
        QImage i(61, 61, QImage::Format_RGB32);
        i.fill(Qt::white);
        TCanvas p(&i);
        DrawSymbol(p, 30, 30, 12, 0x000000FF, true, 600, 96);
        p.Release();
        return i;
    }();
    // Symbol 12: step 3, s = 20; a filled square from 10 to 48.
    EXPECT_EQ(Bounds(img), QRect(QPoint(10, 10), QPoint(48, 48)));
}

TEST(SymbolPicker, ClickedCellIsTheChoice)
{
    TfrmSymbolStyle picker;
    picker.Symbol = 7;
    picker.FormActivate();
    // The dotted highlight frames cell (column 2, row 1) and nothing else.
    auto dotsOnRow = [&](int y, int from, int to) {
        int n = 0;
        for (int x = from; x <= to; ++x)
            n += picker.SymbolImage->Picture().pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    EXPECT_GT(dotsOnRow(20, 96, 143), 10);
    EXPECT_GT(dotsOnRow(39, 96, 143), 10);
    EXPECT_EQ(dotsOnRow(20, 0, 95), 0);

    picker.SymbolImageMouseDown(191, 199);
    picker.SymbolImageClick();
    EXPECT_EQ(picker.Symbol, 40);
    // The old highlight is erased.
    EXPECT_EQ(dotsOnRow(20, 96, 143), 0);

    picker.SymbolImageMouseDown(50, 25);
    picker.SymbolImageClick();
    EXPECT_EQ(picker.Symbol, 6);
}

TEST(SymbolPicker, DoubleClickChoosesAndCloses)
{
    TfrmSymbolStyle picker;
    picker.Symbol = 1;
    picker.SymbolImageMouseDown(5, 45);
    picker.SymbolImageDblClick();
    EXPECT_EQ(picker.Symbol, 9);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST(SymbolPicker, GridShowsTheSymbolsInBlack)
{
    TfrmSymbolStyle picker;
    const QImage& img = picker.SymbolImage->Picture();
    EXPECT_EQ(img.pixel(24, 10), qRgb(0, 0, 0));       // symbol 1
    // Symbol 40, an open downward triangle: its apex drawn, its inside empty.
    EXPECT_EQ(img.pixel(3 * 48 + 24, 194), qRgb(0, 0, 0));
    EXPECT_NE(img.pixel(3 * 48 + 24, 188), qRgb(0, 0, 0));
}

TEST(LinePicker, ClickStoresTheStyle)
{
    TfrmLineStyle picker;
    EXPECT_EQ(picker.GetSelected(), 0);
    picker.ImageClick(6);
    EXPECT_EQ(picker.GetSelected(), 5);
    picker.ImageDblClick(3);
    EXPECT_EQ(picker.GetSelected(), 2);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST(LinePicker, SamplesAndLayout)
{
    TfrmLineStyle picker;
    // The sixth sample shows only its frame.
    const QImage& clear = picker.Images[5]->Picture();
    EXPECT_EQ(clear.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_NE(clear.pixel(20, 10), qRgb(0, 0, 255));
    EXPECT_EQ(picker.Images[0]->Picture().pixel(20, 10), qRgb(0, 0, 255));
    // Buttons to the right of the samples, Cancel's bottom at the last sample's.
    EXPECT_EQ(picker.CancelBtn->geometry().bottom(), picker.Images[5]->geometry().bottom());
    EXPECT_EQ(picker.CancelBtn->x(), 16 + 123 + 16);
    EXPECT_EQ(picker.width(), picker.CancelBtn->geometry().right() + 1 + 16);
}

// The sample the picker highlights on the screen (-1: none).
int HighlightedSample(TfrmLineStyle& Picker)
{
    const QImage shown = Picker.grab().toImage();
    int found = -1;
    for (int i = 0; i < 6; ++i) {
        const QRect g = Picker.Images[size_t(i)]->geometry();
        if (shown.pixel(g.x() - 2, g.center().y()) == qRgb(0xC0, 0xC0, 0xC0))
            found = found < 0 ? i : 99;
    }
    return found;
}

// From the keyboard alone: the samples are the first tab stop and show the focus
// mark; Up and Down move the choice within the six, Enter confirms, Escape cancels.
TEST(LinePicker, KeysChooseConfirmAndCancel)
{
    TfrmLineStyle picker;
    picker.SetSelected(1);
    ShowActive(picker);
    ASSERT_TRUE(picker.Samples->hasFocus());
    EXPECT_TRUE(test::FocusMarkShown(*picker.Samples));
    EXPECT_EQ(HighlightedSample(picker), 1);
    const struct {
        Qt::Key key;
        int selected;
    } steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 5},
                 {Qt::Key_Down, 5}, {Qt::Key_Up, 4},   {Qt::Key_Left, 4}, {Qt::Key_Right, 4}};
    for (const auto& step : steps) {
        test::SendKey(picker, step.key);
        EXPECT_EQ(picker.GetSelected(), step.selected);
        EXPECT_EQ(HighlightedSample(picker), step.selected);
    }
    test::SendKey(picker, Qt::Key_Tab);
    EXPECT_TRUE(picker.OKBtn->hasFocus());
    EXPECT_FALSE(test::FocusMarkShown(*picker.Samples));
    test::SendKey(picker, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(picker.Samples->hasFocus());
    test::SendKey(picker, Qt::Key_Return);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.GetSelected(), 4);

    TfrmLineStyle cancelled;
    ShowActive(cancelled);
    for (int i = 0; i < 6; ++i)
        test::SendKey(cancelled, Qt::Key_Up);
    EXPECT_EQ(cancelled.GetSelected(), 0);
    test::SendKey(cancelled, Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.isVisible());
}

// The grid of symbols from the keyboard: the arrows move the dotted frame within the
// four columns and ten rows, Enter confirms, Escape cancels.
TEST(SymbolPicker, KeysChooseConfirmAndCancel)
{
    TfrmSymbolStyle picker;
    picker.Symbol = 6;
    ShowActive(picker);
    ASSERT_TRUE(picker.Cells->hasFocus());
    EXPECT_TRUE(test::FocusMarkShown(*picker.Cells));
    const auto framed = [&picker] {
        // The cell whose top edge carries the dotted frame.
        const QImage& image = picker.SymbolImage->Picture();
        int found = 0;
        for (int n = 1; n <= SymbolCount; ++n) {
            const int left = (n - 1) % 4 * TfrmSymbolStyle::CellWidth;
            const int top = (n - 1) / 4 * TfrmSymbolStyle::CellHeight;
            int dots = 0;
            for (int x = left + 2; x < left + TfrmSymbolStyle::CellWidth - 2; ++x)
                dots += image.pixel(x, top) == qRgb(0, 0, 0);
            if (dots > 10)
                found = found == 0 ? n : -1;
        }
        return found;
    };
    EXPECT_EQ(framed(), 6);
    const struct {
        Qt::Key key;
        int times;
        int symbol;
    } steps[] = {{Qt::Key_Right, 1, 7}, {Qt::Key_Right, 3, 8}, {Qt::Key_Down, 1, 12}, {Qt::Key_Down, 12, 40},
                 {Qt::Key_Left, 1, 39}, {Qt::Key_Up, 2, 31},   {Qt::Key_Left, 5, 29}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.times; ++i)
            test::SendKey(picker, step.key);
        EXPECT_EQ(picker.Symbol, step.symbol);
        EXPECT_EQ(framed(), step.symbol);
    }
    test::SendKey(picker, Qt::Key_Enter);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.Symbol, 29);

    TfrmSymbolStyle cancelled;
    cancelled.Symbol = 1;
    ShowActive(cancelled);
    test::SendKey(cancelled, Qt::Key_Down);
    test::SendKey(cancelled, Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.isVisible());
}

TEST(Symbols, PrintedSizesFollowThePrinterAndTheMapImage)
{
    const uint16_t saved = PrinterDpiX;
    PrinterDpiX = 600;
    QImage img(61, 61, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // Without a map window the printed size is the screen's.
        TCanvas p(&img);
        DrawSymbol(p, 30, 30, 12, 0x000000FF, true);
    }
    EXPECT_EQ(Bounds(img), QRect(QPoint(26, 26), QPoint(32, 32)));
    {
        // With a map image of 96 dpi: s = round(3 * 600 / 96 + 1) = 20.
        test::FakeMapWindow map(100, 100);
        img.fill(Qt::white);
        TCanvas p(&img);
        DrawSymbol(p, 30, 30, 12, 0x000000FF, true);
    }
    EXPECT_EQ(Bounds(img), QRect(QPoint(10, 10), QPoint(48, 48)));
    PrinterDpiX = saved;
}

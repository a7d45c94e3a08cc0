#include "mapview/uMemoFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <cmath>

#include "core/FormList.h"
#include "core/OnWorkArea.h"
#include "core/PrintJob.h"
#include "core/uFileUtils.h"
#include "core/uLanguage.h"
#include "core/uPrinter.h"
#include "core/uSaveName.h"
#include "core/uTextWindow.h"
#include "core/uWindow.h"
#include "mapview/TextPrintLayout.h"
#include "mapview/frmMap.h"
#include "platform/Canvas.h"
#include "platform/Checked.h"
#include "platform/CommonDialogs.h"
#include "platform/Cursors.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/NormalPlacement.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"
#include "platform/WindowHold.h"

namespace torva {

TMemoFrm* MemoFrm = nullptr;
std::function<void(int Page)> TMemoFrm::OnPrintSheet;

namespace {

constexpr int FontPixels = 12;
constexpr int TextMarginX = 10; // between the text and the control's left and right edges
constexpr int ButtonMargin = 8;

void UpdateCommandButtons()
{
    if (TMapFrm::Links.UpdateCommandButtons)
        TMapFrm::Links.UpdateCommandButtons();
}

int ScrollBarWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The text's font on a printer: the same physical size as on the screen.
QFont PrinterFont(const QFont& screenFont, const QWidget& widget)
{
    QFont font = screenFont;
    if (screenFont.pixelSize() > 0)
        font.setPointSizeF(screenFont.pixelSize() * 72.0 / widget.logicalDpiY());
    return font;
}

} // namespace

TMemoFrm::TMemoFrm(QWidget* Owner) : QWidget(Owner, Qt::Window)
{
    setObjectName("MemoFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("MemoFrm");
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(FontPixels);
    setFont(font);
    setBackgroundRole(QPalette::Button);
    resize(514, 267);

    Memo1 = new TMemoText(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LayOut();
    Memo1->viewport()->installEventFilter(this);

    // FormCreate
    WindowDef = std::make_unique<tWindowDefObj>("Memo");
    WindowDef->Load();
    resizeAttached_ = false;
    move(WindowDef->GetLeft(), WindowDef->GetTop());
    resize(WindowDef->GetClientWidth(), WindowDef->GetClientHeight());
    LayOut();
    resizeAttached_ = true;
    FollowNormalPlacement(*this);
}

TMemoFrm::~TMemoFrm()
{
    if (!closed_)
        FormClose();
    if (MemoFrm == this)
        MemoFrm = nullptr;
}

std::vector<std::string> TMemoFrm::Lines() const
{
    return Memo1->Lines();
}

void TMemoFrm::SetLines(const std::vector<std::string>& Lines)
{
    Memo1->SetLines(Lines);
    SetTextMargins();
}

void TMemoFrm::Clear()
{
    Memo1->clear();
}

void TMemoFrm::AddCloseButton()
{
    if (CloseButton)
        return;
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setDefault(true);
    // The close stores the placement, which may raise.
    connect(CloseButton, &QPushButton::clicked, this, Reported([this] { close(); }));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Reported([this] { close(); }));
    LayOut();
    CloseButton->show();
    CloseButton->setFocus();
}

QRect TMemoFrm::TextRect() const
{
    if (!CloseButton)
        return rect();
    return rect().adjusted(0, 0, 0, -(CloseButton->sizeHint().height() + 2 * ButtonMargin));
}

void TMemoFrm::LayOut()
{
    const QRect text = TextRect();
    Memo1->setGeometry(text);
    if (CloseButton) {
        const QSize button = CloseButton->sizeHint();
        CloseButton->setGeometry(width() - ButtonMargin - button.width(), text.bottom() + 1 + ButtonMargin,
                                 button.width(), button.height());
    }
}

bool TMemoFrm::HasScrollBar() const
{
    return Memo1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void TMemoFrm::SetTextMargins()
{
    QTextFrame* root = Memo1->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setLeftMargin(TextMarginX);
    format.setRightMargin(TextMarginX);
    format.setTopMargin(2);
    format.setBottomMargin(2);
    root->setFrameFormat(format);
    Memo1->document()->setModified(false);
}

int64_t TMemoFrm::ShownLineCount(int64_t Limit) const
{
    // The width the text wraps at: the text control's, less its scroll bar and the
    // text margins.
    const int width = Memo1->width() - (HasScrollBar() ? ScrollBarWidth() : 0) - 2 * TextMarginX;
    return Memo1->RowCount(width, Limit);
}

void TMemoFrm::FitScrollBar()
{
    // A minimised, maximised or full-screen window keeps its size: a window manager
    // takes a resize as leaving the state, and the size it gives back is the normal one.
    // Back in the normal state, the scroll bar is first the one of that size again, and
    // then fits the text the window now holds.
    const bool normal = InNormalState(*this);
    if (normal && normalScrollBar_) {
        Memo1->setVerticalScrollBarPolicy(*normalScrollBar_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        normalScrollBar_.reset();
        LayOut();
    }
    if (!normal && !normalScrollBar_)
        normalScrollBar_ = HasScrollBar();
    const int widen = normal ? ScrollBarWidth() : 0;
    const int lineHeight = std::abs(QFontInfo(Memo1->font()).pixelSize()) + 3;
    // Counted only as far as it takes to tell whether they fit.
    const int64_t needed = int64_t{lineHeight} * ShownLineCount(Memo1->height() / lineHeight + 1);
    if (needed <= Memo1->height() && HasScrollBar()) {
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resize(width() - widen, height());
    } else if (needed > Memo1->height() && !HasScrollBar()) {
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        resize(width() + widen, height());
    }
    LayOut();
}

void TMemoFrm::FormShow()
{
    SetTextMargins();
    FitScrollBar();
    SetTextMargins();
}

void TMemoFrm::FormResize()
{
    resizeAttached_ = false;
    LayOut();
    SetTextMargins();
    FitScrollBar();
    resizeAttached_ = true;
}

void TMemoFrm::FormActivate()
{
    if (FormListObj)
        FormListObj->SetFormState(TextFormSlot, 1);
    UpdateCommandButtons();
}

void TMemoFrm::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    if (WindowDef)
        WindowDef->StoreNormalPlacement(*this);
    if (FormListObj)
        FormListObj->SetFormState(TextFormSlot, 0);
    UpdateCommandButtons();
    WindowDef.reset(); // writes the placement
}

void TMemoFrm::Memo1Click()
{
    QTextCursor cursor = Memo1->textCursor();
    cursor.clearSelection();
    Memo1->setTextCursor(cursor);
    TFontDialog& dialog = MainDialogs().FontDialog1;
    dialog.Font = Memo1->font();
    if (dialog.Execute()) {
        Memo1->setFont(dialog.Font);
        SetTextMargins();
    }
}

void TMemoFrm::CopyToClipboard()
{
    if (Memo1->textCursor().hasSelection()) {
        QApplication::clipboard()->setText(Memo1->SelectedText());
        return;
    }
    QApplication::clipboard()->setText(Memo1->WholeText());
    QTextCursor cursor = Memo1->textCursor();
    cursor.clearSelection();
    Memo1->setTextCursor(cursor);
}

void TMemoFrm::SaveAs()
{
    // The save and message dialogs run the event loop: a close meanwhile is done
    // after the save.
    const TWindowWork work(*this);
    TSaveDialog& dialog = MainDialogs().SaveDialog1;
    dialog.Title = LoadStr(65187);
    dialog.Filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.FileName.clear();
    const std::string name = ChooseSaveName(dialog, "txt");
    if (name.empty())
        return;
    FileName = name;
    SaveText();
}

bool TMemoFrm::IsReadOnly(const std::string& Name)
{
    const QFileInfo info(ToQString(Name));
    if (!info.exists() || (info.permissions() & QFileDevice::WriteOwner))
        return false;
    char text[1024];
    std::snprintf(text, sizeof text, "%s is read only.", FromQString(info.fileName()).c_str());
    MessageDlg(text, TMsgDlgType::mtWarning, mbOK);
    return true;
}

void TMemoFrm::WriteLines()
{
    // Written beside the old file, which it replaces only when whole.
    std::string text;
    for (const std::string& line : Lines())
        text += line + "\r\n";
    WriteFileOrRaise(FileName, text.data(), static_cast<qint64>(text.size()));
    SavedUnder(MainDialogs().SaveDialog1, FileName);
    Memo1->document()->setModified(false);
}

void TMemoFrm::SaveText()
{
    if (FileName.empty() || IsReadOnly(FileName)) {
        SaveAs();
        return;
    }
    if (!QFileInfo::exists(ToQString(FileName))) {
        WriteLines();
        return;
    }
    if (MessageDlg(FileName + " already exists. Do you want to overwrite it ?", TMsgDlgType::mtWarning,
                   mbYes | mbNo) == mbYes)
        WriteLines();
}

void TMemoFrm::PrintText()
{
    // The print dialog runs the event loop: a close meanwhile is done after the print.
    const TWindowWork work(*this);
    TPrintDialog* dialog = MainDialogs().PrintDialog();
    if (!dialog || !dialog->Execute())
        return;

    const HourGlass busy;
    repaint();
    const TMainWindowDisabled mainDisabled;

    GetPrintingOffset();
    const uint16_t copies = Narrow<uint16_t>(std::max(dialog->Copies, 1));
    const tTextPageGeometry page = TextPageGeometry(MainDialogs().PageSetupDialog1, PrintOffsetLeft,
                                                    PrintOffsetTop, PrinterDpiX, PrinterDpiY);

    QPrinter& printer = Printer();
    // The pages are repeated here, so the device makes one copy of each.
    const int deviceCopies = printer.copyCount();
    printer.setCopyCount(1);
    try {
        TPrintJob job(windowTitle());
        TCanvas& canvas = job.Canvas();
        canvas.SetFont(PrinterFont(Memo1->font(), *this));
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.SetFontColor(0);

        // The lines wrapped at the printable width, measured in the printer's font.
        std::vector<std::string> printed;
        for (const std::string& line : Lines())
            for (std::string& piece :
                 WrapLine(line, page.Width, [&canvas](const std::string& s) { return canvas.TextWidth(s); }))
                printed.push_back(std::move(piece));
        const int32_t h = canvas.TextHeight("A");
        const std::vector<size_t> starts = PageStarts(printed.size(), h, page.Top, page.Bottom);

        bool firstSheet = true;
        for (size_t p = 0; p < starts.size(); ++p) {
            const size_t end = p + 1 < starts.size() ? starts[p + 1] : printed.size();
            for (uint16_t copy = 0; copy < copies; ++copy) {
                if (!firstSheet)
                    job.NewPage();
                firstSheet = false;
                int32_t y = page.Top;
                for (size_t i = starts[p]; i < end; ++i, y += h)
                    canvas.TextOut(page.X, y, printed[i]);
                if (OnPrintSheet)
                    OnPrintSheet(static_cast<int>(p + 1));
            }
        }
        job.Finish();
    } catch (...) {
        // The job has ended: the device takes its count again.
        printer.setCopyCount(deviceCopies);
        throw;
    }
    // The chosen count stays the device's, as the print dialog left it.
    dialog->Copies = copies;
    printer.setCopyCount(copies);
}

void TMemoFrm::setVisible(bool visible)
{
    // The scroll-bar fit may change the window's size. Done once the window is on its
    // way to the screen, the change makes Qt place the client area, not the frame, at
    // the stored position; done before, the window is mapped at its final size.
    if (visible && isHidden()) {
        LayOut(); // the text control takes a size set while the window was hidden
        FormShow();
        KeepOnWorkArea(*this);
    }
    QWidget::setVisible(visible);
}

void TMemoFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (resizeAttached_)
        FormResize();
    else
        LayOut();
}

void TMemoFrm::closeEvent(QCloseEvent* event)
{
    if (CloseHeldForWork(*this)) {
        event->ignore();
        return;
    }
    FormClose();
    QWidget::closeEvent(event);
}

void TMemoFrm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A restore from minimised brings no resize, and a window manager may give back the
    // normal size before the state: the scroll bar fits the text in the new state.
    if (event->type() == QEvent::WindowStateChange && isVisible())
        FitScrollBar();
}

bool TMemoFrm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

bool TMemoFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressPoint_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click, not the end of a selection drag.
            if (mouse->button() == Qt::LeftButton && mouse->position().toPoint() == pressPoint_) {
                Memo1Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShowMemoText(QWidget* Owner, const std::string& Caption, const std::vector<std::string>& Lines)
{
    if (!MemoFrm) {
        MemoFrm = new TMemoFrm(Owner);
    } else {
        MemoFrm->hide();
        MemoFrm->Clear();
    }
    MemoFrm->setWindowTitle(ToQString(Caption));
    MemoFrm->SetLines(Lines);
    MemoFrm->show();
    MemoFrm->raise();
    MemoFrm->activateWindow();
}

void InstallMemoFrm(QWidget* Owner)
{
    InstallTextWindow(
        [Owner](const std::string& Caption, const std::vector<std::string>& Lines) {
            ShowMemoText(Owner, Caption, Lines);
        },
        CloseMemoFrm);
}

void CloseMemoFrm()
{
    if (!MemoFrm)
        return;
    TMemoFrm* frm = MemoFrm;
    MemoFrm = nullptr;
    frm->close();
    // At once, not when the event loop next runs; a window being printed or saved
    // goes once that has ended.
    if (WindowHeld(*frm))
        FreeWindowLater(*frm);
    else
        delete frm;
}

} // namespace torva

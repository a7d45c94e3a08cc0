/*
 * Asks for a depth and whether it is corrected. The constructor builds the controls and FormCreate
 * then fills them from CarterObj. Keys typed into the depth edit pass two event filters before the
 * edit itself handles them, and OK checks the whole text once more. Nothing here writes back to
 * CarterObj: the accepted values stay in the controls, so they have to be read before the form is
 * destroyed.
 */
#include "mapview/frmCarter.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <charconv>
#include <cstdio>

#include "data/uCarter.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"
#include "platform/WholeNumberKeys.h"

namespace torva {

TCarterFrm* CarterFrm = nullptr;

namespace {

// Typing into a masked edit of places that are digits or leading blanks: a typed
// character replaces the one at the cursor; at the end of a full text the value
// moves one place left over a leading blank, so digits typed after the blanks fill
// the edit from the right. The selection, when there is one, is replaced as usual.
class tBlankPaddedDigits : public QObject {
public:
    // The edit is the parent, so it owns the filter and deletes it along with itself.
    explicit tBlankPaddedDigits(QLineEdit& Edit) : QObject(&Edit), edit_(Edit) { Edit.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(Event)->text();
        // Keys such as Backspace or the arrows produce no digit or blank and go on to the edit
        // unchanged.
        if (typed.size() != 1 || !(typed[0].isDigit() || typed[0] == ' ') || edit_.hasSelectedText())
            return false;
        const int at = edit_.cursorPosition();
        const QString text = edit_.text();
        if (at < text.size()) {
            // Selecting the character at the cursor makes the edit's own insertion overwrite it.
            edit_.setSelection(at, 1);
        } else if (text.size() >= edit_.maxLength() && text.startsWith(' ')) {
            // Typing 3 at the end of "   12" first gives "  12" with the cursor last, and the edit
            // then appends the digit: "  123". A full text without a leading blank is not shifted,
            // so the length limit refuses the key.
            edit_.setText(text.mid(1));
            edit_.setCursorPosition(edit_.text().size());
        }
        // The key is never consumed: the edit still inserts it, subject to its validator and
        // length limit.
        return false;
    }

private:
    QLineEdit& edit_;
};

} // namespace

std::function<int(TCarterFrm&)> TCarterFrm::ShowModal = [](TCarterFrm& Form) { return Form.exec(); };

std::optional<int32_t> CarterDepthFromText(const std::string& Text)
{
    const size_t first = Text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = Text.find_last_not_of(' ');
    const char* begin = Text.data() + first;
    const char* end = Text.data() + last + 1;
    int64_t value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // The number must reach the last non-blank character, so "1 2" fails because parsing stops at
    // the inner blank. "99999" parses but exceeds the range, and a number too long for 64 bits is
    // reported through ec.
    if (ec != std::errc() || stop != end || value < 0 || value > 65535)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

TCarterFrm::TCarterFrm(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("CarterFrm");
    setWindowTitle("Carter's Tables Dialog");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(207, 199);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(16, 16, 177, 127);

    lblDepth = new QLabel("Depth (m)", Panel1);
    lblDepth->setObjectName("lblDepth");
    lblDepth->move(16, 20);

    medDepth = new QLineEdit(Panel1);
    medDepth->setObjectName("medDepth");
    medDepth->setGeometry(74, 16, 84, 21);
    medDepth->setMaxLength(5);
    // Five places, each a digit or left blank.
    medDepth->setValidator(new QRegularExpressionValidator(QRegularExpression("[ 0-9]{0,5}"), medDepth));
    // Five blanks make the text full from the start, which is the state in which
    // tBlankPaddedDigits shifts digits in from the right.
    medDepth->setText("     ");
    new tBlankPaddedDigits(*medDepth);
    // Installed after the blank padding, so that this filter sees a key first.
    new TWholeNumberKeys(*medDepth, [] { return TWholeNumberField{"Depth (m)", 0, 65535, false, true}; });

    rbUnCorrected = new QRadioButton("Uncorrected", Panel1);
    rbUnCorrected->setObjectName("rbUnCorrected");
    rbUnCorrected->setGeometry(36, 60, 113, 17);
    rbCorrected = new QRadioButton("Corrected", Panel1);
    rbCorrected->setObjectName("rbCorrected");
    rbCorrected->setGeometry(36, 90, 113, 17);

    OKBtn = new QPushButton("&Ok", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(16, 157, 80, 28);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(112, 157, 80, 28);

    setTabOrder(medDepth, rbUnCorrected);
    setTabOrder(rbUnCorrected, rbCorrected);
    setTabOrder(rbCorrected, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    connect(rbUnCorrected, &QRadioButton::clicked, this, &TCarterFrm::rbUnCorrectedClick);
    connect(rbCorrected, &QRadioButton::clicked, this, &TCarterFrm::rbCorrectedClick);
    connect(OKBtn, &QPushButton::clicked, this, Reported([this] { OKBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because it fills the controls created above.
    FormCreate(Owner);
}

TCarterFrm::~TCarterFrm()
{
    // Only this form's own pointer is cleared, so destroying it leaves another registered form in
    // place.
    if (CarterFrm == this)
        CarterFrm = nullptr;
}

void TCarterFrm::FormCreate(QWidget* Owner)
{
    // An owner at x 100 and 807 wide puts this form of 207 at 100 + 403 - 103 = 400. Without an
    // owner the position is left to the window system.
    if (Owner != nullptr)
        move(Owner->x() + Owner->width() / 2 - width() / 2, Owner->y() + Owner->height() / 2 - height() / 2);

    // Without CarterObj, or with no depth entered yet, the edit keeps its five blanks.
    const int32_t entered = CarterObj != nullptr ? CarterObj->EnteredDepth : NoEnteredDepth;
    if (entered != NoEnteredDepth) {
        char text[16];
        // Right-aligned in five places to match the edit's padding: 123 becomes "  123".
        std::snprintf(text, sizeof text, "%5d", entered);
        medDepth->setText(text);
    }
    // The first key typed replaces the whole text.
    medDepth->selectAll();
    // Setting the initial state runs no handler.
    const QSignalBlocker blockUncorrected(rbUnCorrected);
    const QSignalBlocker blockCorrected(rbCorrected);
    if (CarterObj != nullptr && CarterObj->EnteredIsCorrected != 0)
        rbCorrected->setChecked(true);
    else
        rbUnCorrected->setChecked(true);
}

void TCarterFrm::rbUnCorrectedClick()
{
    // Also selects the button when called directly rather than by a click. Checking it first
    // matters: Qt does not let the checked button of an exclusive group be unchecked by itself.
    rbUnCorrected->setChecked(true);
    rbCorrected->setChecked(false);
}

void TCarterFrm::rbCorrectedClick()
{
    rbCorrected->setChecked(true);
    rbUnCorrected->setChecked(false);
}

void TCarterFrm::OKBtnClick()
{
    // The parsed number is used only as a test here; the same function yields it again from the
    // edit's text after the dialog has closed.
    if (!CarterDepthFromText(FromQString(medDepth->text()))) {
        ShowMessage("Invalid Depth input");
        return;
    }
    accept();
}

} // namespace torva

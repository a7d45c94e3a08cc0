/*
 * Sends message boxes through one point, MessageDlg, which cuts the text and passes the request to
 * the installed sink or the default one. ShowMessage builds on it, and the two "once" functions
 * filter texts before calling that. The box counter and the set of shown texts are shared,
 * unlocked state, so calls belong on one thread.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <cstdio>
#include <unordered_set>

#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

TMsgDlgBtn DefaultSink(const MessageRequest& request)
{
    // A QMessageBox is a widget and needs a QApplication, not just a core or GUI one. Without it
    // the answer is the first offered of OK, Yes and Cancel, so a Yes/No question is answered Yes.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", request.Text.c_str());
        if (request.Buttons & mbOK) return mbOK;
        if (request.Buttons & mbYes) return mbYes;
        return mbCancel;
    }
    QMessageBox box;
    box.setWindowTitle(QApplication::applicationName());
    box.setText(ToQString(request.Text));
    switch (request.Type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: break;
    }
    struct Pair { TMsgDlgBtn Ours; QMessageBox::StandardButton Qt; };
    static const Pair pairs[] = {
        {mbYes, QMessageBox::Yes}, {mbNo, QMessageBox::No}, {mbOK, QMessageBox::Ok},
        {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort},
        {mbRetry, QMessageBox::Retry}, {mbIgnore, QMessageBox::Ignore}};
    QMessageBox::StandardButtons buttons;
    for (const Pair& p : pairs)
        if (request.Buttons & p.Ours) buttons |= p.Qt;
    // A request without a known button still gets OK, so the box can be answered.
    box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
    const int chosen = box.exec();
    for (const Pair& p : pairs)
        if (chosen == p.Qt) return p.Ours;
    // Reached when the result matches no button of the table.
    return mbCancel;
}

MessageSink& CurrentSink()
{
    static MessageSink sink;
    return sink;
}

// Message boxes on screen: the sink is answering them.
int& BoxesOnScreen()
{
    static int boxes = 0;
    return boxes;
}

// The texts ShowOncePerAction showed since the action began.
std::unordered_set<std::string>& ShownInAction()
{
    static std::unordered_set<std::string> texts;
    return texts;
}

} // namespace

MessageSink SetMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string CutMessage(const std::string& text)
{
    if (text.size() <= MaxMessageLength)
        return text;
    // The dots count towards the limit: 1200 bytes become 997 plus 3.
    return text.substr(0, MaxMessageLength - 3) + "...";
}

TMsgDlgBtn MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const MessageRequest request{CutMessage(text), type, buttons};
    // A count, not a flag: a box's event loop can lead to a second box, and closing that one must
    // not mark the first as gone.
    ++BoxesOnScreen();
    // Lowers the count even when the sink throws; otherwise EndOfAction would ignore every later
    // action.
    const auto answered = qScopeGuard([] { --BoxesOnScreen(); });
    if (CurrentSink()) return CurrentSink()(request);
    return DefaultSink(request);
}

void ShowOncePerAction(const std::string& text)
{
    // The text is recorded before the box opens, so the same failure raised while it is on screen
    // stays silent. The uncut text is compared.
    if (ShownInAction().insert(text).second)
        ShowMessage(text);
}

void EndOfAction()
{
    if (BoxesOnScreen() == 0)
        ShownInAction().clear();
}

void ShowMessageOnce(const std::string& text)
{
    // Separate from the per-action set and not cleared by EndOfAction.
    static std::unordered_set<std::string> shown;
    if (shown.insert(text).second)
        ShowMessage(text);
}

void ShowMessage(const std::string& text)
{
    MessageDlg(text, TMsgDlgType::mtCustom, mbOK);
}

void TerminateProgram(const std::string& message)
{
    ShowMessage(message);
    // Thrown only after the user has answered the box.
    throw EProgramEnd(message);
}

} // namespace torva

#pragma once
// Every message box of the program goes through these functions. The sink can be
// replaced (tests record the text and answer without a window).
#include <functional>
#include <string>

namespace torva {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons and modal results share one set of values.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};
using TMsgDlgButtons = unsigned;

struct MessageRequest {
    std::string Text;
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons = mbOK;
};

// The longest message text shown; a longer one (a huge argument or line quoted in
// it) is cut to this length, ending in "...".
constexpr size_t MaxMessageLength = 1000;
std::string CutMessage(const std::string& text);

// Returns the chosen button (one of TMsgDlgBtn).
using MessageSink = std::function<TMsgDlgBtn(const MessageRequest&)>;

// Installs a sink and returns the previous one; an empty sink restores the
// default (a QMessageBox, or standard error without a GUI application).
MessageSink SetMessageSink(MessageSink sink);

void ShowMessage(const std::string& text);
TMsgDlgBtn MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

// A failure's message once per user action: the same text again before the program
// next waits for the user (a command that meets the same failing file twice, a
// failure raised again while its message is on screen) is not shown.
void ShowOncePerAction(const std::string& text);
// The program waits for the user, or the user presses a key or a button: what comes
// next is a new action. Ignored while a message box is on screen (its own wait and
// the press that answers it belong to the action that showed it).
void EndOfAction();

// A message about a file's content once in the program's run: opening the same file
// again (another window, another command) says nothing new.
void ShowMessageOnce(const std::string& text);

// Shows the message, then ends the program with a non-zero status: raises
// EProgramEnd, which the application turns into the exit. Settings already stored
// stay stored.
[[noreturn]] void TerminateProgram(const std::string& message);

} // namespace torva

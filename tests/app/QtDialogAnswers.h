#pragma once
// Answers the modal dialogs of Qt's own (the print dialog, its questions) while it
// lives, each once as it shows: the n-th with the n-th answer, any further one
// rejected. An answer runs from the event loop, so that a dialog it opens (the print
// dialog asks whether to replace an existing file) is answered in its turn.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

namespace torva::test {

class QtDialogAnswers {
public:
    using Answer = std::function<void(QDialog&)>;

    explicit QtDialogAnswers(std::vector<Answer> Answers) : answers_(std::move(Answers))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerTheNewDialog(); });
        timer_.start();
    }
    QtDialogAnswers(const QtDialogAnswers&) = delete;
    QtDialogAnswers& operator=(const QtDialogAnswers&) = delete;

    std::vector<QString> Shown;  // each dialog's class, in turn
    std::vector<QString> Titles; // and its title

private:
    void AnswerTheNewDialog()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        for (const QPointer<QDialog>& seen : answered_)
            if (seen == dialog)
                return;
        answered_.emplace_back(dialog);
        Shown.push_back(dialog->metaObject()->className());
        Titles.push_back(dialog->windowTitle());
        const size_t turn = Shown.size() - 1;
        Answer answer = turn < answers_.size() ? answers_[turn] : Answer([](QDialog& d) { d.reject(); });
        QTimer::singleShot(0, dialog, [dialog, answer] { answer(*dialog); });
    }

    std::vector<Answer> answers_;
    std::vector<QPointer<QDialog>> answered_;
    QTimer timer_;
};

// Clicks the dialog's button of the accepting role (Print, OK).
inline void Accept(QDialog& Dialog)
{
    if (auto* buttons = Dialog.findChild<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return button->click();
    Dialog.reject();
}

// Qt's print dialog: chooses its PDF file output ("Print to File (PDF)"), types `Path`
// as the file's name and prints.
inline void PrintToFile(QDialog& PrintDialog, const QString& Path)
{
    if (auto* printers = PrintDialog.findChild<QComboBox*>("printers")) {
        const int pdf = printers->findText("PDF", Qt::MatchContains);
        if (pdf >= 0)
            printers->setCurrentIndex(pdf);
    }
    if (auto* name = PrintDialog.findChild<QLineEdit*>("filename"))
        name->setText(Path);
    Accept(PrintDialog);
}

// A question box: Yes.
inline void Yes(QDialog& Question)
{
    if (auto* box = qobject_cast<QMessageBox*>(&Question); box && box->button(QMessageBox::Yes))
        return box->button(QMessageBox::Yes)->click();
    Question.reject();
}

} // namespace torva::test

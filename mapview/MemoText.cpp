#include "mapview/MemoText.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

#include "platform/StringConv.h"

namespace torva {
namespace {

// The user state of a paragraph that goes on the line of the one before it.
constexpr int ContinuesLine = 1;
// Between two lines held in one paragraph: shown as a paragraph's end is.
constexpr QChar LineBreak = QChar::LineSeparator;

// The length of the piece of `Line` that starts at `From`: the rest, or at most
// MaxPieceLength characters ending after the last blank in their second half.
qsizetype PieceLength(QStringView Line, qsizetype From)
{
    const qsizetype rest = Line.size() - From;
    if (rest <= TMemoText::MaxPieceLength)
        return rest;
    const QStringView piece = Line.mid(From, TMemoText::MaxPieceLength);
    const qsizetype blank = piece.lastIndexOf(QLatin1Char(' '));
    if (blank >= TMemoText::MaxPieceLength / 2)
        return blank + 1;
    // Not between the two halves of a surrogate pair.
    return piece.back().isHighSurrogate() ? TMemoText::MaxPieceLength - 1 : TMemoText::MaxPieceLength;
}

bool IsAscii(const std::string& Bytes)
{
    return std::all_of(Bytes.begin(), Bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

TMemoText::TMemoText(QWidget* Parent) : QTextEdit(Parent) {}

void TMemoText::SetLines(const std::vector<std::string>& Lines)
{
    size_t bytes = 0;
    for (const std::string& line : Lines)
        bytes += line.size() + 1;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes));
    std::vector<int> continuations; // where a paragraph that goes on a line starts
    qsizetype paragraph = 0;        // the length of the last paragraph so far
    // Before a line (From 0) or a further piece of one, of Length characters: a line
    // separator while the paragraph has room for it, else a new paragraph.
    const auto separate = [&](qsizetype From, qsizetype Length) {
        if (From == 0 && paragraph + 1 + Length <= MaxPieceLength) {
            text += LineBreak;
            ++paragraph;
            return;
        }
        text += QLatin1Char('\n');
        paragraph = 0;
        if (From > 0)
            continuations.push_back(static_cast<int>(text.size()));
    };
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::string& bytes = Lines[i];
        // A line of no more bytes has no more characters: one piece.
        if (bytes.size() <= size_t{MaxPieceLength}) {
            if (i > 0)
                separate(0, static_cast<qsizetype>(bytes.size()));
            const qsizetype before = text.size();
            if (IsAscii(bytes))
                text += QLatin1StringView(bytes.data(), static_cast<qsizetype>(bytes.size()));
            else
                text += ToQString(bytes);
            paragraph += text.size() - before;
            continue;
        }
        const QString line = ToQString(bytes);
        for (qsizetype from = 0; from < line.size();) {
            const qsizetype length = PieceLength(line, from);
            if (i > 0 || from > 0)
                separate(from, length);
            text += QStringView(line).mid(from, length);
            paragraph += length;
            from += length;
        }
    }
    setPlainText(text);
    for (const int position : continuations)
        document()->findBlock(position).setUserState(ContinuesLine);
}

std::vector<std::string> TMemoText::Lines() const
{
    std::vector<std::string> lines;
    if (document()->isEmpty())
        return lines;
    const QString text = WholeText();
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        lines.push_back(FromQString(line.toString()));
    return lines;
}

QString TMemoText::TextBetween(int From, int To) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(From); block.isValid() && block.position() <= To;
         block = block.next()) {
        if (block.position() > From && block.userState() != ContinuesLine)
            text += QLatin1Char('\n');
        const int start = std::max(From - block.position(), 0);
        const int end = std::min(To - block.position(), block.length() - 1);
        text += QStringView(block.text()).mid(start, end - start);
    }
    text.replace(LineBreak, QLatin1Char('\n'));
    return text;
}

QString TMemoText::WholeText() const
{
    return TextBetween(0, document()->characterCount() - 1);
}

QString TMemoText::SelectedText() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? TextBetween(cursor.selectionStart(), cursor.selectionEnd()) : QString();
}

int64_t TMemoText::RowCount(int Width, int64_t Limit) const
{
    QTextOption option;
    option.setWrapMode(wordWrapMode());
    int64_t count = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && count < Limit; block = block.next()) {
        QTextLayout layout(block.text(), font());
        layout.setTextOption(option);
        layout.beginLayout();
        int rows = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, Width));
            ++rows;
        }
        layout.endLayout();
        count += std::max(1, rows);
    }
    return count;
}

QMimeData* TMemoText::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

} // namespace torva

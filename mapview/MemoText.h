#pragma once
// The text control of the text window: read-only lines of any length. Qt lays out a
// paragraph whole, and a paragraph of a few hundred thousand characters takes it
// seconds, without blanks minutes; and every paragraph costs it time to take in. So
// the control's paragraphs hold at most MaxPieceLength characters: a longer line is
// cut into pieces, each a paragraph of its own (past that length wrapping at word
// boundaries is no help to a reader anyway), and shorter lines share a paragraph,
// parted by line separators, which show as a paragraph's end does. Opening and
// wrapping the text then costs about the same whatever its line lengths. The text is
// read back, copied and dragged as the lines it was given.
#include <QTextEdit>

#include <cstdint>
#include <string>
#include <vector>

namespace torva {

class TMemoText : public QTextEdit {
    Q_OBJECT
public:
    // The longest paragraph, in characters (UTF-16 units): a piece of a long line,
    // or short lines together.
    static constexpr int MaxPieceLength = 1000;

    explicit TMemoText(QWidget* Parent = nullptr);

    // Replaces the text. A line longer than MaxPieceLength is cut into pieces, after
    // a blank where one lies in the second half of a piece; shorter lines fill a
    // paragraph up to that length.
    void SetLines(const std::vector<std::string>& Lines);
    // The lines as set: the pieces of each line joined. No text, no lines.
    std::vector<std::string> Lines() const;
    // The whole text, and the selected text, with "\n" between lines (not pieces).
    QString WholeText() const;
    QString SelectedText() const;

    // The rows the text takes wrapped at `Width` pixels (each line at least one),
    // counted up to `Limit`: the count stops once it reaches it.
    int64_t RowCount(int Width, int64_t Limit) const;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The text from position From to To, with "\n" between lines (not pieces).
    QString TextBetween(int From, int To) const;
};

} // namespace torva

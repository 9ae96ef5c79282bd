#pragma once
// A document window: one rich-text box holding the student's notes. The commands that act
// on it (New, Open, Save, Save As, Print Document, Cut, Copy, Paste) live on the main
// window; the caption is "Document N" for a new document or the path of its file.
#include "DocumentChild.h"

#include "platform/Services.h"

#include <QByteArray>
#include <QString>
#include <QTextEdit>
#include <QWidget>

class frmDocument : public QWidget, public DocumentChild {
    Q_OBJECT
public:
    explicit frmDocument(QWidget* parent = nullptr);

    // Clipboard and drags carry the selection as RTF ("text/rtf" and "application/rtf")
    // and as its plain text; pasting takes RTF when offered, else plain text, which is
    // read as RTF when it is RTF markup. Anything else pastes nothing.
    QTextEdit* rtfText;

    // The most characters a window holds (a paragraph end is one) and the most paragraphs:
    // a window is for course notes, and laying out a far longer text, or one of far more
    // paragraphs, would keep the program busy for minutes (the document benchmark shows the
    // time for a full window). Opening, typing, pasting and dropping refuse a text beyond
    // either, with a message.
    static constexpr int MaxCharacters = 2 * 1024 * 1024;
    static constexpr int MaxParagraphs = 256 * 1024;
    // The largest file a window opens, and so the largest it saves: room for a full window
    // in any characters and paragraphs as the window writes them (at most 14 bytes each, an
    // empty paragraph). Only dense formatting takes more; a text whose rich text would be
    // larger is not saved, and a message says why, so every file saved opens again. Reading
    // is linear, and a file's text is held to MaxCharacters, so a file this large costs no
    // more time than a full window.
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
    // A file holding a longer run of characters without a space wraps anywhere (see LoadFile).
    static constexpr qsizetype MaxUnbrokenRun = 10000;
    static qsizetype LongestUnbrokenRun(const QString& text);

    // Reads a file into the box: RTF when it starts with "{\rtf", otherwise plain text.
    // A file that is missing, unreadable, not a regular file, larger than MaxFileBytes or of
    // a text beyond MaxCharacters or MaxParagraphs changes nothing and gives false with the
    // reason.
    bool LoadFile(const QString& path, QString* error = nullptr);
    // Writes the whole text as RTF; the old file survives any failure (false, with the
    // reason), and a text whose RTF would be larger than MaxFileBytes is not written.
    bool SaveFile(const QString& path, QString* error = nullptr) const;

    // File > Save: a document with a file (its caption) is written there; one that has none
    // asks for a path each time and keeps its caption. File > Save As asks for a path and
    // takes it as its caption once the file holds the text. Replacing a file that is not
    // rich text (a plain-text file the document was opened from, say) with rich text is
    // asked first. A failure says so, naming the path. True when the text was written.
    bool Save();
    bool SaveAs();
    // The file dialog of the document commands (Open, Save, Save As), titled.
    static lx::FileDialogRequest FileDialog(const QString& title);
    // True when the text changed since it was opened or last saved.
    bool Changed() const;
    // Asks about a changed text before it may be lost: Yes saves as File > Save does, No
    // lets it go, Cancel (or a save that did not happen) keeps it. True when it may go.
    bool MayDiscard();
    // The whole text as RTF, as SaveFile writes it.
    QByteArray TextRTF() const;

    // The box's place in twips and its wrap width (the original box's right margin, the
    // distance from the text's left edge at which lines wrap), as the last good layout set them.
    double BoxWidthTw() const { return boxWidthTw; }
    double RightMarginTw() const { return rightMarginTw; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A changed text is not lost unasked (MayDiscard); Cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    bool SaveTo(const QString& path, const QString& title);
    bool ConfirmRichText(const QString& path, const QString& title);

    void Form_Load();
    void Form_Resize();

    double boxWidthTw = 0;
    double rightMarginTw = 0;
};

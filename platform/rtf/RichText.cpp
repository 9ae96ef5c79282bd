/*
 * Adapts a QTextDocument, or the document a QTextEdit currently shows, to the classic rich-text
 * box: whole text and selection as plain text or RTF, 0-based selection positions, search, and
 * file load and save. Each operation first asks document(), so an editor's replaced document is
 * followed and a destroyed one makes the call do nothing. The cursor comes from the editor when
 * there is one, else from own_, and every change is written back through setCursor. RTF parsing
 * and writing are left to readRtf, writeRtf and insertRtf.
 */
#include "platform/rtf/RichText.h"
#include "platform/rtf/Rtf.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace lx {

namespace {

// Paragraph ends, line breaks and frame marks read as one '\n' each, so indexes stay positions.
QString plain(QString s)
{
    // toRawText keeps U+2029 for paragraph ends, U+2028 for line breaks and U+FDD0/U+FDD1 for
    // frame starts and ends; mapping each in place keeps the length, so "ab" U+2029 "c" gives
    // "ab\nc" with 'c' still at index 3.
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = u'\n';
    }
    return s;
}

QString decodePlainText(const QByteArray& bytes)
{
    // A stateful decoder is used so hasError() reports any invalid byte; the whole input then
    // falls back to code page 1252 rather than keeping replacement characters.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1252(bytes);
}

} // namespace

// A null document leaves own_ null, so cursor() returns a null cursor and the selection methods
// return early.
RichText::RichText(QTextDocument* document) : document_(document), own_(document ? QTextCursor(document) : QTextCursor()) {}

// own_ stays null here, since the editor's own cursor is always used instead.
RichText::RichText(QTextEdit* edit) : document_(edit ? edit->document() : nullptr), edit_(edit) {}

QTextDocument* RichText::document() const
{
    // A QTextEdit may be given a new document; follow it.
    return edit_ ? edit_->document() : document_.data();
}

// A copy is returned; moving it changes nothing until it is passed to setCursor.
QTextCursor RichText::cursor() const
{
    if (edit_)
        return edit_->textCursor();
    if (!document_)
        return QTextCursor();
    return own_;
}

void RichText::setCursor(const QTextCursor& cursor)
{
    if (edit_)
        edit_->setTextCursor(cursor);
    else
        own_ = cursor;
}

// characterCount() includes the document's final paragraph end, hence the minus one; an empty
// document gives 0.
int RichText::length() const
{
    const QTextDocument* doc = document();
    return doc ? doc->characterCount() - 1 : 0;
}

QString RichText::text() const
{
    const QTextDocument* doc = document();
    return doc ? plain(doc->toRawText()) : QString();
}

void RichText::setText(const QString& text)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    doc->setPlainText(text);
    // The old cursor may point past the new text, so a fresh one at position 0 replaces it.
    setCursor(QTextCursor(doc));
}

QString RichText::textRTF() const
{
    const QTextDocument* doc = document();
    return doc ? QString::fromLatin1(writeRtf(*doc)) : QString();
}

void RichText::setTextRTF(const QString& rtf)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    if (!isRtf(rtf)) {
        setText(rtf);
        return;
    }
    readRtf(*doc, rtf);
    setCursor(QTextCursor(doc));
}

void RichText::setTextRTF(const QByteArray& rtf)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    if (!isRtf(rtf)) {
        // The bytes are decoded first, as UTF-8 when valid, otherwise as code page 1252.
        setText(decodePlainText(rtf));
        return;
    }
    readRtf(*doc, rtf);
    setCursor(QTextCursor(doc));
}

int RichText::selStart() const { return cursor().selectionStart(); }

int RichText::selLength() const
{
    const QTextCursor c = cursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichText::setSelStart(int start) { select(start, 0); }

void RichText::setSelLength(int length) { select(selStart(), length); }

void RichText::select(int start, int length)
{
    QTextCursor c = cursor();
    if (c.isNull())
        return;
    // this-> is needed because the parameter length hides the member function.
    const int n = this->length();
    start = std::clamp(start, 0, n);
    // Clamped against the text, e.g. in a 10-character text select(8, 5) gives start 8 and end
    // clamp(5, 0, 2) + 8 = 10; a negative start becomes 0.
    const int end = std::clamp(length, 0, n - start) + start;
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setCursor(c);
}

QString RichText::selText() const { return plain(cursor().selectedText()); }

void RichText::setSelText(const QString& text)
{
    QTextCursor c = cursor();
    if (c.isNull())
        return;
    // insertText replaces the selected text and leaves the cursor just after what it inserted.
    c.insertText(text);
    setCursor(c);
}

QString RichText::selRTF() const
{
    const QTextCursor c = cursor();
    if (c.isNull())
        return QString();
    return QString::fromLatin1(writeRtf(c));
}

void RichText::setSelRTF(const QString& rtf)
{
    QTextCursor c = cursor();
    if (c.isNull())
        return;
    if (isRtf(rtf))
        insertRtf(c, rtf);
    else
        c.insertText(rtf);
    setCursor(c);
}

int RichText::find(const QString& what, int start, int end, int options)
{
    // An empty search text finds nothing rather than matching at start.
    if (!document() || what.isEmpty())
        return -1;
    const QString hay = text();
    const qsizetype n = what.size();
    if (end < 0 || end > hay.size())
        end = int(hay.size());
    start = std::max(start, 0);
    const Qt::CaseSensitivity cs = options & rtfMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A whole word is bounded where the searched text itself begins or ends with a word
    // character, so "Help File:" is found before the name that follows it, but "A:" not
    // inside "DATA:".
    const auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    const bool boundedBefore = (options & rtfWholeWord) && isWord(what.front());
    const bool boundedAfter = (options & rtfWholeWord) && isWord(what.back());
    // A rejected candidate resumes one character later, so overlapping matches are tried; in
    // "DATA: A:" with whole word, "A:" at 3 follows 'T' and is skipped, and 6 is returned.
    for (qsizetype i = hay.indexOf(what, start, cs); i >= 0 && i + n <= end; i = hay.indexOf(what, i + 1, cs)) {
        if (boundedBefore && i > 0 && isWord(hay[i - 1]))
            continue;
        if (boundedAfter && i + n < hay.size() && isWord(hay[i + n]))
            continue;
        if (!(options & rtfNoHighlight))
            select(int(i), int(n));
        return int(i);
    }
    return -1;
}

bool RichText::loadFile(const QString& path, QString* error, const TextFileLimits& limits)
{
    if (!document())
        return false;
    const auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const qint64 maxBytes = limits.bytes;
    auto tooLarge = [&] {
        return refuse(QStringLiteral("The file is larger than %1, the most a document window opens.")
                          .arg(maxBytes >= 1 << 20 ? QString::number(double(maxBytes) / (1 << 20), 'g', 3) + QStringLiteral(" MB")
                                                   : QString::number(maxBytes) + QStringLiteral(" bytes")));
    };
    // The size reported before reading is checked first, so a large file is refused without
    // reading it.
    if (maxBytes >= 0 && file.size() > maxBytes)
        return tooLarge();
    // Read one byte past the limit, so that a file that grew since its size was taken is
    // refused too, without reading all of it.
    const QByteArray data = maxBytes >= 0 ? file.read(maxBytes + 1) : file.readAll();
    if (maxBytes >= 0 && data.size() > maxBytes)
        return tooLarge();
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    // Every character and every paragraph end read takes at least one byte of the file, so
    // only a file of more bytes than the limits allow is read once aside to be measured.
    const bool mayPassCharacters = limits.characters >= 0 && data.size() > limits.characters;
    // n bytes give at most n + 1 paragraphs, since an empty text already has one; e.g. with a
    // 1000-paragraph limit, a file of 999 bytes or fewer is never measured.
    const bool mayPassParagraphs = limits.paragraphs >= 0 && data.size() + 1 > limits.paragraphs;
    if (mayPassCharacters || mayPassParagraphs) {
        // The file is parsed into a throwaway document the same way it would be shown, so the
        // counts match and the real text stays untouched when a limit is passed.
        QTextDocument aside;
        RichText(&aside).setTextRTF(data);
        if (mayPassCharacters && RichText(&aside).length() > limits.characters)
            return refuse(QStringLiteral("Its text is longer than %1 characters, the most a document window holds.")
                              .arg(limits.characters));
        if (mayPassParagraphs && aside.blockCount() > limits.paragraphs)
            return refuse(
                QStringLiteral("Its text has more than %1 paragraphs, the most a document window holds.").arg(limits.paragraphs));
    }
    // The data is parsed a second time, now into the real document.
    setTextRTF(data);
    return true;
}

bool RichText::saveFile(const QString& path, QString* error) const
{
    const QTextDocument* doc = document();
    if (!doc)
        return false;
    // The whole document is written regardless of the selection; without a document false is
    // returned and error is left unchanged.
    return writeFileSafely(path, writeRtf(*doc), error);
}

} // namespace lx

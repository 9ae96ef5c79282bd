/*
 * Builds documents in code, writes them as RTF, reads the output back and compares the result with
 * expectSameDocument, which checks text, each character's look and the paragraph formats. Other
 * tests check the writer's bytes directly: control-character escapes, a per-character size bound,
 * the exact header and tables, and writing character ranges, selections and fragments. bold, with
 * and paragraph build the formats, and Snippet pairs a case name with the code that fills a
 * cursor.
 */
#include "RtfTestSupport.h"
#include "platform/rtf/Rtf.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextDocumentFragment>

#include <functional>

using namespace lx;
using namespace rtftest;

namespace {

QTextCharFormat bold()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

// Applies the lambda to an empty format, so a case sets only the properties it tests and leaves
// the rest unset.
QTextCharFormat with(const std::function<void(QTextCharFormat&)>& set)
{
    QTextCharFormat f;
    set(f);
    return f;
}

// Every margin and the indent are set explicitly, zero by default. Margins stay in the block
// format's own units.
QTextBlockFormat paragraph(Qt::Alignment align, qreal left = 0, qreal right = 0, qreal indent = 0, qreal top = 0,
                           qreal bottom = 0)
{
    QTextBlockFormat f;
    f.setAlignment(align);
    f.setLeftMargin(left);
    f.setRightMargin(right);
    f.setTextIndent(indent);
    f.setTopMargin(top);
    f.setBottomMargin(bottom);
    return f;
}

// name labels failures; build writes into a cursor on an empty document.
struct Snippet {
    const char* name;
    std::function<void(QTextCursor&)> build;
};

} // namespace

TEST(RtfRoundTrip, SnippetsReadBackAsWritten)
{
    const Snippet snippets[] = {
        {"bold",
         [](QTextCursor& c) {
             c.insertText("plain ");
             c.insertText("bold", bold());
             c.insertText(" after");
         }},
        {"italic, underline, strike",
         [](QTextCursor& c) {
             c.insertText("i", with([](auto& f) { f.setFontItalic(true); }));
             // Each flag gets its own one-letter run before "all" combines them with bold; "none"
             // then has no format set.
             c.insertText("u", with([](auto& f) { f.setFontUnderline(true); }));
             c.insertText("s", with([](auto& f) { f.setFontStrikeOut(true); }));
             c.insertText("all", with([](auto& f) {
                              f.setFontItalic(true);
                              f.setFontUnderline(true);
                              f.setFontStrikeOut(true);
                              f.setFontWeight(QFont::Bold);
                          }));
             c.insertText("none");
         }},
        {"super and sub",
         [](QTextCursor& c) {
             c.insertText("x");
             // The same digit is written as superscript and then as subscript, with plain text
             // between.
             c.insertText("2", with([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }));
             c.insertText(" H");
             c.insertText("2", with([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }));
             c.insertText("O");
         }},
        {"sizes",
         [](QTextCursor& c) {
             // 10.5 checks that sizes in half points come back exactly.
             for (qreal pt : {8.0, 10.5, 12.0, 36.0, 72.0})
                 c.insertText("Aa", with([pt](auto& f) { f.setFontPointSize(pt); }));
         }},
        {"colours",
         [](QTextCursor& c) {
             c.insertText("red", with([](auto& f) { f.setForeground(QColor(255, 0, 0)); }));
             c.insertText("marked", with([](auto& f) { f.setBackground(QColor(255, 255, 0)); }));
             // "auto" has no foreground set, so its look must read back as automatic rather than
             // as the red before it. "red again" then reuses the same colour.
             c.insertText("auto");
             c.insertText("red again", with([](auto& f) { f.setForeground(QColor(255, 0, 0)); }));
             c.insertText("navy on grey", with([](auto& f) {
                              f.setForeground(QColor(0, 0, 128));
                              f.setBackground(QColor(192, 192, 192));
                          }));
         }},
        {"fonts",
         [](QTextCursor& c) {
             for (const char* family : {"Liberation Serif", "DejaVu Sans Mono", "F\xc3\xb6nt \xce\xa9{x}"})
                 c.insertText("text ", with([family](auto& f) { f.setFontFamilies({QString::fromUtf8(family)}); }));
         }},
        {"alignment and indents",
         [](QTextCursor& c) {
             c.setBlockFormat(paragraph(Qt::AlignLeft));
             c.insertText("left");
             // Centred with a top margin of 10 and a bottom margin of 20.
             c.insertBlock(paragraph(Qt::AlignHCenter, 0, 0, 0, 10, 20));
             c.insertText("centre");
             c.insertBlock(paragraph(Qt::AlignRight, 0, 48));
             c.insertText("right");
             // A left margin of 48 with a text indent of -24 gives a hanging first line.
             c.insertBlock(paragraph(Qt::AlignJustify, 48, 0, -24));
             c.insertText("justified hanging");
         }},
        {"tabs and line breaks", [](QTextCursor& c) { c.insertText(QString::fromUtf8("a\tb\u2028c\t\td")); }},
        {"code page 1252",
         [](QTextCursor& c) {
             // Every character here exists in Windows code page 1252.
             c.insertText(QString::fromUtf8("\u20AC \u201Cq\u201D \u2018s\u2019 \u2013 \u2014 \u00E9\u00DF\u00FF\u0178 "
                                            "\u2030\u2122\u2026\u00A9\u00BD"));
         }},
        {"unicode",
         [](QTextCursor& c) {
             // None of these is in code page 1252; U+1F600 is a surrogate pair, and the whole run
             // is bold.
             c.insertText(QString::fromUtf8("\u03B1\u03B2 \u03C3\u2032 \u03C4 \u2264 \u0160 \U0001F600 \u4E2D\u6587"), bold());
         }},
        {"RTF syntax in text", [](QTextCursor& c) { c.insertText("{braces} \\back\\slash \\par ;"); }},
        {"text after control words",
         [](QTextCursor& c) {
             c.insertText("x");
             // Digits, "-" and a leading space right after a format change must not be read as a
             // parameter or eaten as the control word's delimiter.
             c.insertText("123", bold());
             // No-break space, soft hyphen and non-breaking hyphen are characters that RTF also
             // writes as control symbols.
             c.insertText(QString::fromUtf8("-5 \u00A0a\u00ADb\u2011c "));
             c.insertText(" 7", with([](auto& f) { f.setFontPointSize(20); }));
         }},
        {"empty paragraphs",
         [](QTextCursor& c) {
             c.insertText("a");
             c.insertBlock();
             c.insertBlock();
             c.insertText("b");
             // The last block is empty, which checks that a trailing empty paragraph is kept.
             c.insertBlock();
         }},
        {"everything at once",
         [](QTextCursor& c) {
             c.setBlockFormat(paragraph(Qt::AlignHCenter, 15));
             c.insertText("Title", with([](auto& f) {
                              f.setFontWeight(QFont::Bold);
                              f.setFontItalic(true);
                              f.setFontUnderline(true);
                              f.setForeground(QColor(0, 128, 0));
                              f.setFontPointSize(18);
                              f.setFontFamilies({"Liberation Sans"});
                          }));
             c.insertBlock(paragraph(Qt::AlignLeft));
             c.insertText(QString::fromUtf8("\u03C3\u2032 = 100 kPa\t"));
             c.insertText("(note)", with([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }));
         }},
    };
    // Each snippet is built, written, read, compared, then written again.
    for (const Snippet& s : snippets) {
        QTextDocument original;
        QTextCursor cursor(&original);
        s.build(cursor);
        const QByteArray rtf = writeRtf(original);
        QTextDocument copy;
        readRtf(copy, rtf);
        expectSameDocument(original, copy, s.name);
        // Equal bytes on the second write mean the reader kept everything the writer expresses,
        // and the writer gives the same bytes for the same document.
        EXPECT_EQ(writeRtf(copy), rtf) << s.name; // and it stays the same when written again
    }
}

// A text file with form feeds, opened and saved, keeps them: every control character a
// document holds (DEL too) is written with its escape and read back. Line feed and carriage
// return are no characters of a document: it makes paragraphs of them.
TEST(RtfRoundTrip, EveryControlCharacterIsWrittenAndReadBack)
{
    QString controls;
    // U+0001 through U+001F, then DEL; U+0000 is left out.
    for (char16_t c = 0x01; c <= 0x1F; ++c)
        controls += QChar(c);
    controls += QChar(0x7F);
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("plain ") + controls + QStringLiteral(" end"));
    // The same characters appear again in bold, so each should occur twice in the text.
    c.insertText(controls, bold());
    const QString raw = doc.toRawText();
    for (const QChar k : controls) {
        // insertText turns LF and CR into paragraph separators, so these two are not looked for as
        // characters.
        if (k != u'\n' && k != u'\r') {
            EXPECT_EQ(raw.count(k), 2) << "U+" << int(k.unicode()) << " is not in the document written";
        }
    }
    const QByteArray rtf = writeRtf(doc);
    // Form feed and DEL must be written as \' hex escapes.
    EXPECT_TRUE(rtf.contains("\\'0c")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\'7f")) << rtf.constData();
    // Every byte must be CR, LF or 0x20 and above apart from DEL; bytes from 0x80 pass this check.
    for (char ch : rtf)
        ASSERT_TRUE((static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) || ch == '\r' || ch == '\n')
            << "a raw control byte is ignored by readers";
    QTextDocument copy;
    readRtf(copy, rtf);
    expectSameDocument(doc, copy, "controls");
    // Equal raw text shows that the controls come back as the same characters, not dropped or
    // turned into paragraphs.
    EXPECT_EQ(copy.toRawText(), raw);
    EXPECT_EQ(writeRtf(copy), rtf);
}

// A document window's file limit rests on this bound: text without formats of its own, of
// any characters, is written in at most MaxRtfBytesPerCharacter bytes a character.
TEST(RtfRoundTrip, EveryCharacterOfPlainTextTakesAtMostItsBound)
{
    // With 1000 repeats, the per-character cost outweighs the allowance for the header.
    const int repeats = 1000;
    // Each unit needs its own kind of escape: paragraph ends, tabs, line separators, controls,
    // DEL, code-page characters, other BMP characters, a surrogate pair, RTF syntax characters,
    // special spaces and hyphens, and a mixture.
    const QString units[] = {
        QStringLiteral("\n"),           QStringLiteral("\t"),
        QString(QChar::LineSeparator),  QStringLiteral("\x01\x1f"),
        QString(QChar(0x7F)),           QStringLiteral("\u20AC\u00E9"),
        QStringLiteral("\u9000\uFFFD"), QStringLiteral("\U0001F600"),
        QStringLiteral("{}\\"),         QStringLiteral("\u00A0\u00AD\u2011"),
        QStringLiteral("a\n\tb\n"),
    };
    QTextDocument empty;
    // The allowance is an empty document's RTF plus 64 bytes.
    const qsizetype header = writeRtf(empty).size() + 64; // the first run states its font and size
    for (const QString& unit : units) {
        QTextDocument doc;
        doc.setPlainText(unit.repeated(repeats));
        // characterCount includes the final paragraph separator, hence the minus one. It counts
        // UTF-16 units, so U+1F600 counts as two characters in the bound.
        const qsizetype characters = doc.characterCount() - 1;
        EXPECT_LE(writeRtf(doc).size(), header + characters * MaxRtfBytesPerCharacter) << unit.toStdString();
    }
}

TEST(RtfRoundTrip, WriterOutputIsStandardAsciiRtf)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QString::fromUtf8("\u20AC \u03B1 \U0001F600 {x}"), with([](auto& f) { f.setForeground(Qt::red); }));
    c.insertBlock();
    c.insertText("end");
    const QByteArray rtf = writeRtf(doc);
    // The header names ANSI, code page 1252 and font 0 as the default.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.constData();
    // The font table holds the default family in Latin-1 as font 0.
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 " + doc.defaultFont().family().toLatin1() + ";}}"));
    // The colour table starts with an empty entry, and red follows as the first colour.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;}"));
    EXPECT_TRUE(rtf.contains("\\'80 \\u945? \\u-10179?\\u-8704? \\{x\\}\\par"));
    EXPECT_TRUE(rtf.endsWith("end\\par\r\n}\r\n")); // as word processors end a document
    // Each of the two paragraphs ends with \par and CR LF, the last one too.
    EXPECT_EQ(rtf.count("\\par\r\n"), 2);
    // Every byte of the output is 7-bit ASCII.
    for (char ch : rtf)
        ASSERT_TRUE(static_cast<unsigned char>(ch) < 0x80);
}

TEST(RtfRoundTrip, RangesSelectionsAndFragments)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("one ");
    c.insertText("two", bold());
    c.insertBlock(paragraph(Qt::AlignRight));
    // Positions: "one " is 0 to 3, "two" 4 to 6, the separator 7, "three" from 8.
    c.insertText("three");

    const auto readBack = [](const QByteArray& rtf) {
        auto d = std::make_unique<QTextDocument>();
        readRtf(*d, rtf);
        return d;
    };
    auto part = readBack(writeRtf(doc, 5, 7)); // "wo"
    EXPECT_EQ(text(*part), QStringLiteral("wo"));
    // The range keeps the bold of "two".
    EXPECT_TRUE(lookAt(*part, 0).bold);

    QTextCursor sel(&doc);
    sel.setPosition(4);
    sel.setPosition(10, QTextCursor::KeepAnchor); // "two", the paragraph end, "th"
    auto across = readBack(writeRtf(sel));
    EXPECT_EQ(text(*across), QStringLiteral("two\nth"));
    // The second paragraph of the selection keeps its right alignment.
    EXPECT_EQ(across->begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // A fragment of the same selection must write the same document as the selection itself.
    auto fragment = readBack(writeRtf(QTextDocumentFragment(sel)));
    expectSameDocument(*across, *fragment, "fragment");

    auto whole = readBack(writeRtf(doc, -5, 1000)); // clamped to the text
    EXPECT_EQ(text(*whole), QStringLiteral("one two\nthree"));
    // Equal start and end give a document with no text.
    auto none = readBack(writeRtf(doc, 3, 3));
    EXPECT_EQ(text(*none), QString());
}

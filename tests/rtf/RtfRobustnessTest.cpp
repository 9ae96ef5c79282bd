// Files and clipboard texts are read as RTF, so any input must end cleanly. These cases also
// run under AddressSanitizer and UndefinedBehaviorSanitizer.
#include "RtfSamples.h"
#include "RtfTestSupport.h"
#include "platform/rtf/Rtf.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <random>

using namespace lx;
using namespace rtftest;

namespace {

// Puts inner behind `levels` opening braces and as many closing ones, between "a" and "b" in the
// document group, so inner sits at depth levels + 1; e.g. nested(2, "x") gives {\rtf1 a{{x}}b}.
QByteArray nested(int levels, const QByteArray& inner)
{
    return "{\\rtf1 a" + QByteArray(levels, '{') + inner + QByteArray(levels, '}') + "b}";
}

// Whatever a document holds after reading, the writer's RTF of it reads back the same.
void expectStableThroughWriter(const QTextDocument& doc, const QByteArray& input)
{
    QTextDocument copy;
    // The copy is read from the writer's RTF of doc, not from input, so any reader result at all
    // must survive one write and read.
    readRtf(copy, writeRtf(doc));
    // The input goes into the failure label as hex because random inputs hold NUL and other bytes
    // that do not print.
    expectSameDocument(doc, copy, input.toHex().constData());
}

// Builds a bold, coloured, named-font run with non-Latin-1 characters, RTF braces and a tab, then
// a centred paragraph with a character beyond the BMP and a line separator. The truncation test
// can then cut the writer's own output inside its tables and escapes.
QByteArray richDocumentRtf()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(10, 20, 30));
    f.setFontFamilies({QStringLiteral("Liberation Serif")});
    c.insertText(QString::fromUtf8("B\u00E9ta \u20AC \u03C3\u2032\t{x}"), f);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred);
    c.insertText(QString::fromUtf8("\U0001F600 line\u2028two"));
    return writeRtf(doc);
}

} // namespace

// Every prefix of each sample, from empty to whole, is both read into a new document and inserted
// into a host document.
TEST(RtfRobustness, TruncatedInputEndsCleanly)
{
    for (const QByteArray& full : {QByteArray(WordSample), QByteArray(WordPadSample), richDocumentRtf()}) {
        for (qsizetype n = 0; n <= full.size(); ++n) {
            const QByteArray part = full.left(n);
            QTextDocument doc;
            readRtf(doc, part);
            // Text reading "Header text" must stay out of the document at every cut; n names the
            // prefix length that failed.
            EXPECT_FALSE(text(doc).contains(QStringLiteral("Header text"))) << n;
            QTextDocument host;
            host.setPlainText(QStringLiteral("host"));
            QTextCursor c(&host);
            // Position 2 splits "host" into "ho" and "st", so an insert that removed or moved host
            // text shows at either end.
            c.setPosition(2);
            insertRtf(c, part);
            EXPECT_TRUE(text(host).startsWith(QStringLiteral("ho")) && text(host).endsWith(QStringLiteral("st"))) << n;
        }
    }
}

TEST(RtfRobustness, DeepNestingIsSkippedBeyondTheLimit)
{
    // The document group is the first level.
    EXPECT_EQ(readText(nested(MaxRtfDepth - 1, "x")), QStringLiteral("axb"));
    // One more brace puts "x" at depth MaxRtfDepth + 1. That group is dropped, while "a" and "b"
    // outside it are kept.
    EXPECT_EQ(readText(nested(MaxRtfDepth, "x")), QStringLiteral("ab"));
    // Control words inside the dropped groups have no effect, so \par adds no paragraph and \b no
    // bold text.
    EXPECT_EQ(readText(nested(100000, "deep\\par\\b x")), QStringLiteral("ab"));
    // Groups beyond the limit that never close swallow the rest of the input, and reading still
    // ends with the text read before them.
    EXPECT_EQ(readText("{\\rtf1 a" + QByteArray(100000, '{') + "never closed"), QStringLiteral("a"));
    // The first '}' closes the document group, so the other 99999 and the "b" after them are not
    // read.
    EXPECT_EQ(readText("{\\rtf1 a" + QByteArray(100000, '}') + "b"), QStringLiteral("a"));
    // Formats of the groups at the limit come back when they close.
    EXPECT_EQ(readText("{\\rtf1 " + QByteArray(MaxRtfDepth - 1, '{') + "\\b{{{x}}}y" + QByteArray(MaxRtfDepth - 1, '}') + "z}"),
              QStringLiteral("yz"));
    QTextDocument doc;
    // The QString overload of readRtf keeps the same depth limit.
    readRtf(doc, QString::fromLatin1(nested(100000, "x")));
    EXPECT_EQ(text(doc), QStringLiteral("ab"));
}

TEST(RtfRobustness, OversizedNumbersAreClamped)
{
    struct Case {
        const char* body;
        const char* expected;
    };
    const Case cases[] = {
        {"\\u-99999999999?y", "\uFFFDy"},
        {"\\u99999999999?y", "\uFFFDy"},
        {"\\u65536?y", "\uFFFDy"},
        {"\\uc99999999999\\u945 abcdefghijklmnopqrstuvwxyz", "\u03B1qrstuvwxyz"},
        {"\\ansicpg99999999999 \\'80", "\u20AC"},
        {"\\b000000000000000000001 x\\b0 y", "xy"},
        {"\\bin99999999999 abc", ""},
        {"\\cf99999999999 \\f-99999999999 \\highlight7 x", "x"},
        {"{\\colortbl;\\red99999999999\\green-5\\blue256;}\\cf1 x", "x"},
    };
    // The body goes into the failure label to name the case.
    for (const Case& c : cases)
        EXPECT_EQ(readText(QByteArray("{\\rtf1\\ansi ") + c.body + "}"), QString::fromUtf8(c.expected)) << c.body;

    QTextDocument doc;
    // Each parameter here is one of the huge or negative values; the checks below show where each
    // is clamped.
    readRtf(doc, QByteArray("{\\rtf1{\\colortbl;\\red99999999999\\green-5\\blue256;}\\fs99999999999\\cf1 a"
                            "\\fs-4 b\\li99999999999\\fi-99999999999\\sb99999999999 \\par}"));
    // \fs99999999999 is clamped, leaving "a" at 1638 points.
    EXPECT_DOUBLE_EQ(lookAt(doc, 0).points, 1638.0);
    // Colour components are clamped to 0 to 255: red 99999999999 gives 255, green -5 gives 0 and
    // blue 256 gives 255.
    EXPECT_EQ(lookAt(doc, 0).fg, QColor(255, 0, 255));
    // A negative \fs is ignored, so "b" has the document's default size, not the earlier clamped
    // one.
    EXPECT_DOUBLE_EQ(lookAt(doc, 1).points, doc.defaultFont().pointSizeF());
    const QTextBlockFormat p = doc.begin().blockFormat();
    // \li and \sb are clamped to 31680 twips and \fi to -31680; divided by 15, each is 2112 in the
    // block format's units.
    EXPECT_DOUBLE_EQ(p.leftMargin(), 31680 / 15.0);
    EXPECT_DOUBLE_EQ(p.textIndent(), -31680 / 15.0);
    EXPECT_DOUBLE_EQ(p.topMargin(), 31680 / 15.0);
}

TEST(RtfRobustness, BinaryDataIsSkippedAndClampedToTheInput)
{
    // The space only ends the control word; the five data bytes "{{{{{" are skipped and not
    // counted as groups, so "b" is read at the document level.
    EXPECT_EQ(readText("{\\rtf1 a\\bin5 {{{{{b}"), QStringLiteral("ab"));
    // The two data bytes "}}" are skipped, the third '}' closes the \pict group, and "b" is read.
    EXPECT_EQ(readText("{\\rtf1 a{\\pict\\bin2 }}}b}"), QStringLiteral("ab"));
    // A negative count skips no bytes, so the space ends the word and "b" is text.
    EXPECT_EQ(readText("{\\rtf1 a\\bin-5 b}"), QStringLiteral("ab"));
    // Without a count, \bin skips nothing.
    EXPECT_EQ(readText("{\\rtf1 a\\bin b}"), QStringLiteral("ab"));
    // The three bytes after the space are \, ' and 8. They are skipped, so "0" is text and the '}'
    // that follows ends the document before "x".
    EXPECT_EQ(readText("{\\rtf1 a\\bin3 \\'80}x"), QStringLiteral("a0"));
    // sizeof - 1 drops only the literal's terminating NUL and keeps the four embedded ones.
    const char withNuls[] = "{\\rtf1 a\\bin3 \0\0\0b\0c}";
    // Three NULs are the binary data, and the stray NUL between "b" and "c" does not reach the
    // text.
    EXPECT_EQ(readText(QByteArray(withNuls, sizeof(withNuls) - 1)), QStringLiteral("abc"));
    // A count past the end of the input, with no delimiter, ends reading cleanly after "a".
    EXPECT_EQ(readText("{\\rtf1 a\\bin1000"), QStringLiteral("a"));
    // The data bytes "xy" go with the \bin that stands as the fallback, so neither reaches the
    // text.
    EXPECT_EQ(readText("{\\rtf1 a\\u945\\bin2 xyb}"), QString::fromUtf8("a\u03B1b")); // \bin is one fallback
}

TEST(RtfRobustness, RandomInputNeverBreaksTheReader)
{
    // A fixed seed gives every run the same inputs, so a failure can be reproduced from its hex
    // label.
    std::mt19937 rng(20240521);
    const auto below = [&](int n) { return int(rng() % unsigned(n)); };
    // clang-format off
    const char* const tokens[] = {
        "{", "}", "{", "}", "\\b ", "\\b0", "\\i", "\\ul", "\\ulnone", "\\strike", "\\super", "\\sub", "\\nosupersub",
        "\\plain", "\\pard", "\\par", "\\line", "\\tab", "\\qc", "\\qr", "\\qj", "\\li-720", "\\fi360", "\\sa99",
        "\\fs", "\\fs7", "\\fs99999", "\\cf1", "\\cf2", "\\highlight1", "\\f0", "\\f1", "\\f7", "\\u", "\\u-3",
        "\\u945", "\\u-10179", "\\u-8704", "\\u8233", "\\u65532", "\\u64976", "\\uc0", "\\uc2", "\\'", "\\'9", "\\'80",
        "\\'0d", "\\'00", "\\bin", "\\bin3 ", "\\bin-1", "\\*", "{\\*\\x ", "{\\fonttbl", "{\\f1\\fcharset204 Cyr;}",
        "{\\f2\\fcharset128 J;}", "\\f2", "{\\colortbl;\\red255;", "\\green9", ";", "\\upr", "{\\*\\ud", "\\ud",
        "{\\pict ", "{\\field{\\*\\fldinst x}{\\fldrslt ", "\\v", "\\caps", "\\scaps", "\\~", "\\-", "\\_", "\\\\",
        "\\{", "\\}", "\\", "\\\r\n", "text", " ", "\t", "\r\n", "\x80", "\xff", "\xe9", "\x82\xa0", nullptr,  // nullptr: a NUL byte
       
        "12", "-", "\\rtf1", "\\ansicpg1251", "\\deff1", "\\cell", "\\row", "\\emdash",
    };
    // clang-format on
    const int tokenCount = int(std::size(tokens));
    // The loop stops at the first failure, so one bad input does not flood the log with thousands
    // of reports.
    for (int k = 0; k < 3000 && !::testing::Test::HasFailure(); ++k) {
        // below(10) is zero for one value in ten, so nine inputs in ten begin with a document
        // header.
        QByteArray input = below(10) ? QByteArray("{\\rtf1\\ansi ") : QByteArray();
        // k % 3 cycles through three kinds: up to 399 raw bytes; up to 119 tokens; or tokens where
        // one in four is followed by a random byte.
        const int kind = k % 3;
        const int n = below(kind == 0 ? 400 : 120);
        for (int t = 0; t < n; ++t) {
            if (kind == 0) {
                input.append(char(below(256))); // plain bytes
            } else {
                const int i = below(tokenCount);
                // A null entry stands for a NUL byte, which a C string literal cannot hold.
                input.append(tokens[i] ? QByteArray(tokens[i]) : QByteArray(1, '\0'));
                if (kind == 2 && below(4) == 0)
                    input.append(char(below(256)));
            }
        }
        QTextDocument doc;
        readRtf(doc, input);
        expectStableThroughWriter(doc, input);

        QTextDocument host;
        host.setPlainText(QStringLiteral("one\ntwo"));
        QTextCursor c(&host);
        c.setPosition(2);
        // The selection from 2 to 5 covers "e", the paragraph separator and "t", so insertRtf
        // replaces text across a paragraph boundary.
        c.setPosition(5, QTextCursor::KeepAnchor);
        insertRtf(c, input);
        // "on" before the selection and "wo" after it must survive whatever the input held; ASSERT
        // ends the test on the first failure.
        ASSERT_TRUE(text(host).startsWith(QStringLiteral("on"))) << input.toHex().constData();
        ASSERT_TRUE(text(host).endsWith(QStringLiteral("wo"))) << input.toHex().constData();
    }
    // Clipboard text: any UTF-16, lone surrogates and noncharacters included.
    for (int k = 0; k < 1000 && !::testing::Test::HasFailure(); ++k) {
        // The QString overload is fed UTF-16 units directly, never through bytes.
        QString input = QStringLiteral("{\\rtf1 ");
        const int n = below(200);
        for (int t = 0; t < n; ++t)
            input.append(QChar(char16_t(below(3) ? below(128) : below(65536))));
        QTextDocument doc;
        readRtf(doc, input);
        expectStableThroughWriter(doc, input.toUtf8());
    }
}

TEST(RtfRobustness, FontsBeyondTheLimitTakeTheDefaultFont)
{
    // Qt would look for each new format among all those that differ only in their family.
    const int fonts = MaxRtfFonts + 50;
    // The font table lists MaxRtfFonts + 50 fonts, named Face0, Face1 and so on.
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int k = 0; k < fonts; ++k)
        rtf += "{\\f" + QByteArray::number(k) + " Face" + QByteArray::number(k) + ";}";
    rtf += "}";
    // Each font is selected once in table order for one "x", so character k asks for font k.
    for (int k = 0; k < fonts; ++k)
        rtf += "\\f" + QByteArray::number(k) + " x";
    // The run then returns to font 0 for "y" and to the last font within the limit for "z".
    rtf += "\\f0 y\\f" + QByteArray::number(MaxRtfFonts - 1) + " z}";
    QTextDocument doc;
    readRtf(doc, rtf);
    // Fonts past the limit change only formats, never text.
    ASSERT_EQ(text(doc), QString(fonts, u'x') + QStringLiteral("yz"));
    EXPECT_EQ(lookAt(doc, 0).family, QStringLiteral("Face0"));
    EXPECT_EQ(lookAt(doc, MaxRtfFonts - 1).family, QStringLiteral("Face%1").arg(MaxRtfFonts - 1));
    // The first font past the limit, and each after it, takes the document's default family.
    EXPECT_EQ(lookAt(doc, MaxRtfFonts).family, doc.defaultFont().family());
    EXPECT_EQ(lookAt(doc, fonts - 1).family, doc.defaultFont().family());
    // Fonts already in use keep working.
    EXPECT_EQ(lookAt(doc, fonts).family, QStringLiteral("Face0"));
    // "z" sits at fonts + 1 and still gets Face(MaxRtfFonts - 1), the last font within the limit.
    EXPECT_EQ(lookAt(doc, fonts + 1).family, QStringLiteral("Face%1").arg(MaxRtfFonts - 1));
}

TEST(RtfRobustness, AParagraphKeepsItsLastFormatPastTheLimitOfFormatChanges)
{
    // Qt's layout of a paragraph grows with the square of its format changes.
    QByteArray rtf = "{\\rtf1 ";
    // Alternating \b and \b0 makes one-character runs, twice as many as the per-paragraph limit.
    for (int k = 0; k < 2 * MaxRtfRunsPerParagraph; ++k)
        rtf += k % 2 ? "\\b0 y" : "\\b x";
    // The second paragraph tests that the run count starts again: "a" plain, "b" bold, "c" plain.
    rtf += "\\par\\b0 a\\b b\\b0 c}";
    QTextDocument doc;
    readRtf(doc, rtf);
    QString expected;
    for (int k = 0; k < 2 * MaxRtfRunsPerParagraph; ++k)
        expected += k % 2 ? u'y' : u'x';
    ASSERT_EQ(text(doc), expected + QStringLiteral("\nabc")); // no text is lost
    int fragments = 0;
    // Only the first block's fragments are counted; each is a run of one format.
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        ++fragments;
    EXPECT_LE(fragments, MaxRtfRunsPerParagraph + 1);
    // The first characters are within the limit and keep their own formats.
    EXPECT_TRUE(lookAt(doc, 0).bold);
    EXPECT_FALSE(lookAt(doc, 1).bold);
    // The next paragraph starts afresh.
    const int next = int(expected.size()) + 1;
    // next is the first paragraph's length plus one for its separator, which puts it at "a".
    EXPECT_FALSE(lookAt(doc, next).bold);
    EXPECT_TRUE(lookAt(doc, next + 1).bold);
    EXPECT_FALSE(lookAt(doc, next + 2).bold);
}

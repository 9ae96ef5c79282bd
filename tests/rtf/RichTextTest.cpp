/*
 * Tests RichText, a wrapper that works on either a bare QTextDocument or a QTextEdit, the way the
 * quiz window uses it: positions in plain text, find with whole-word, case and range rules,
 * selections that clamp, RTF cut and paste, and file load and save. A fixture loads a small
 * question bank before each test, and the tests cut stretches out between the markers A: to D: and
 * "Help File:". They then check through lookAt from the test support that formats travel with each
 * stretch.
 */
#include "RtfTestSupport.h"
#include "platform/rtf/RichText.h"
#include "platform/rtf/Rtf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace lx;
using namespace rtftest;

namespace {

// A question bank laid out as the quiz reads it: question, options A to D, help topic.
const char* const Bank = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
                         "What is the {\\b effective} stress?\\par\r\n"
                         "A: total minus pore pressure\\par\r\n"
                         "B: total {\\i plus} pore pressure\\par\r\n"
                         "C: DATA: none\\par\r\n"
                         "D: all of these\\par\r\n"
                         "Help File:Quiz\\\\Q1.htm\\par\\par\\par\r\n"
                         "Second question?\\par\r\n"
                         "A: yes\\par B: no\\par C: maybe\\par D: never\\par Help File:Quiz\\\\Q2.HTM\\par\\par\\par}";

// Each test gets a fresh document filled from Bank in SetUp, so finds and selections from one test
// never leak into the next.
class RichTextFixture : public ::testing::Test {
protected:
    void SetUp() override { buffer.setTextRTF(QByteArray(Bank)); }
    // Declared before buffer because members are built in declaration order, so the RichText is
    // handed a document that already exists and is destroyed before it.
    QTextDocument bufferDoc;
    RichText buffer{&bufferDoc};
};

} // namespace

TEST_F(RichTextFixture, PositionsCountAParagraphEndAsOneCharacter)
{
    const QString all = buffer.text();
    EXPECT_TRUE(all.startsWith(QStringLiteral("What is the effective stress?\nA: total minus")));
    EXPECT_EQ(buffer.length(), all.size());
    // "What is the effective stress?" is 29 characters (0 to 28), its paragraph end is 29, so the
    // first "A:" is at 30.
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), 0, -1, rtfWholeWord | rtfNoHighlight), 30);
    // Without rtfWholeWord, find must agree with QString::indexOf on text(), which shows that find
    // and text() count positions the same way.
    for (const char* word : {"B:", "D:", "Help File:", "Second", "never"})
        EXPECT_EQ(buffer.find(QString::fromLatin1(word), 0, -1, rtfNoHighlight), all.indexOf(QLatin1String(word))) << word;

    QTextDocument doc;
    RichText box(&doc);
    box.setTextRTF(QStringLiteral("{\\rtf1 a\\line b\\tab c\\par d\\u945?e}"));
    // text() reports the \line as "\n", the same as a paragraph end.
    EXPECT_EQ(box.text(), QString::fromUtf8("a\nb\tc\nd\u03B1e"));
    EXPECT_EQ(box.find(QStringLiteral("d"), 0, -1, rtfNoHighlight), 6);
    EXPECT_EQ(box.find(QStringLiteral("e"), 0, -1, rtfNoHighlight), 8);
}

TEST_F(RichTextFixture, FindWithWholeWordsCaseAndRange)
{
    const int c = buffer.find(QStringLiteral("C:"), 0, -1, rtfWholeWord | rtfNoHighlight);
    const int data = buffer.text().indexOf(QStringLiteral("DATA:"));
    const int second = buffer.text().indexOf(QStringLiteral("A: yes"));
    ASSERT_GT(c, 0);
    // "DATA:" holds "A:" at its offset 3, so a plain search from option C stops inside the word.
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), c, -1, rtfNoHighlight), data + 3); // inside "DATA:"
    // The whole-word rule skips "DATA:" and lands on the next question's option A.
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), c, -1, rtfWholeWord | rtfNoHighlight), second);
    // Matching is case-insensitive unless rtfMatchCase is given.
    EXPECT_EQ(buffer.find(QStringLiteral("a:"), c, -1, rtfWholeWord | rtfNoHighlight), second);
    EXPECT_EQ(buffer.find(QStringLiteral("a:"), c, -1, rtfWholeWord | rtfMatchCase | rtfNoHighlight), -1);
    EXPECT_EQ(buffer.find(QStringLiteral("help file:"), second, -1, rtfWholeWord | rtfNoHighlight),
              buffer.text().lastIndexOf(QStringLiteral("Help File:")));
    EXPECT_EQ(buffer.find(QStringLiteral(".htm"), second, -1, rtfNoHighlight), buffer.text().indexOf(QStringLiteral(".HTM")));
    // "tal" occurs only as the end of "total", and a letter before it is no word boundary.
    EXPECT_EQ(buffer.find(QStringLiteral("tal"), 0, -1, rtfWholeWord | rtfNoHighlight), -1); // only inside "total"

    // The start itself may match; the match must end by the end of the range.
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), 30, -1, rtfNoHighlight), 30);
    // The range end is exclusive and a match must fit wholly inside: "A:" at 30 ends at 32, so end
    // 32 finds it and end 31 does not.
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), 31, 40, rtfNoHighlight), -1);
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), 0, 32, rtfNoHighlight), 30);
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), 0, 31, rtfNoHighlight), -1);
    // A start past the text and an empty search string both give -1 rather than an error.
    EXPECT_EQ(buffer.find(QStringLiteral("A:"), 100000, -1, rtfNoHighlight), -1);
    EXPECT_EQ(buffer.find(QString(), 0, -1, rtfNoHighlight), -1);
    // A search string may span a paragraph end written as "\n"; "stress" begins at 22.
    EXPECT_EQ(buffer.find(QStringLiteral("stress?\nA:"), 0, -1, rtfNoHighlight), 22); // across a paragraph end
    EXPECT_EQ(buffer.find(QStringLiteral("What"), 0, -1, rtfWholeWord | rtfNoHighlight), 0);
    // In "File:Quiz\Q1" the ':' before and the backslash after are non-word characters, so "Quiz"
    // counts as a whole word.
    EXPECT_EQ(buffer.find(QStringLiteral("Quiz"), 0, -1, rtfWholeWord | rtfNoHighlight),
              buffer.text().indexOf(QStringLiteral("Quiz"))); // "File:Quiz\\Q1"
    // "Q" is followed by 'u' or '1' wherever it occurs, so it is never a whole word.
    EXPECT_EQ(buffer.find(QStringLiteral("Q"), 0, -1, rtfWholeWord | rtfNoHighlight), -1);
    EXPECT_EQ(buffer.find(QStringLiteral(":Quiz\\"), 0, -1, rtfWholeWord | rtfNoHighlight),
              buffer.text().indexOf(QStringLiteral(":Quiz")));

    // rtfNoHighlight leaves the selection alone; without it, find selects the match, as the lines
    // below show.
    EXPECT_EQ(buffer.selLength(), 0); // none of these highlighted
    EXPECT_EQ(buffer.find(QStringLiteral("pore"), 0), buffer.text().indexOf(QStringLiteral("pore")));
    EXPECT_EQ(buffer.selStart(), buffer.text().indexOf(QStringLiteral("pore")));
    EXPECT_EQ(buffer.selText(), QStringLiteral("pore"));
}

TEST_F(RichTextFixture, QuestionsAreCutOutWithTheirFormats)
{
    // What the quiz does for one question: each stretch up to the next marker, as rich text.
    QTextDocument questionDoc, optionDoc;
    RichText question(&questionDoc), optionB(&optionDoc);
    const int a = buffer.find(QStringLiteral("A:"), 0, -1, rtfWholeWord | rtfNoHighlight);
    // The selection includes the paragraph end before "A:", yet the cut question has no empty
    // second paragraph.
    buffer.select(0, a);
    question.setTextRTF(buffer.selRTF());
    EXPECT_EQ(question.text(), QStringLiteral("What is the effective stress?")); // its \\par ends it
    EXPECT_TRUE(lookAt(questionDoc, question.text().indexOf(QStringLiteral("effective"))).bold);
    EXPECT_FALSE(lookAt(questionDoc, 0).bold);
    EXPECT_EQ(lookAt(questionDoc, 0).family, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(lookAt(questionDoc, 0).points, 10.0);

    const int b = buffer.find(QStringLiteral("B:"), a, -1, rtfWholeWord | rtfNoHighlight);
    const int c = buffer.find(QStringLiteral("C:"), b, -1, rtfWholeWord | rtfNoHighlight);
    buffer.select(b, c - b);
    optionB.setTextRTF(buffer.selRTF());
    EXPECT_EQ(optionB.text(), QStringLiteral("B: total plus pore pressure")); // begins with its marker
    // Offset 9 is the 'p' of "plus" in "B: total plus", the italic word.
    EXPECT_TRUE(lookAt(optionDoc, 9).italic);

    const int help = buffer.find(QStringLiteral("Help File:"), c, -1, rtfWholeWord | rtfNoHighlight);
    const int htm = buffer.find(QStringLiteral(".htm"), help + 10, -1, rtfNoHighlight);
    // Ten characters skip "Help File:". The topic is taken as plain selText so the backslash comes
    // back unescaped.
    buffer.select(help + 10, htm - help - 10);
    EXPECT_EQ(buffer.selText() + ".htm", QStringLiteral("Quiz\\Q1.htm"));
    // Past ".htm" and the three separator characters the next question begins.
    EXPECT_EQ(buffer.find(QStringLiteral("Second"), htm + 4 + 3, -1, rtfNoHighlight), htm + 4 + 3);
}

TEST(RichText, SelectionClampsAndCollapsesAsTheOriginalBox)
{
    QTextDocument doc;
    RichText box(&doc);
    // setText turns "\r\n", a lone "\r" and a lone "\n" each into one paragraph end.
    box.setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
    EXPECT_EQ(box.text(), QStringLiteral("one\ntwo\nthree\nfour"));
    box.select(2, 3);
    EXPECT_EQ(box.selText(), QStringLiteral("e\nt"));
    // A length past the end is cut to what is left after the start: length minus 2.
    box.setSelLength(100);
    EXPECT_EQ(box.selLength(), box.length() - 2);
    // Moving the start collapses the selection to length 0.
    box.setSelStart(5);
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(box.selLength(), 0);
    // A negative start is raised to 0 and the length is kept, giving "on".
    box.select(-4, 2);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selText(), QStringLiteral("on"));
    // A start past the end is pulled back to the end with nothing selected.
    box.select(1000, 5);
    EXPECT_EQ(box.selStart(), box.length());
    EXPECT_EQ(box.selLength(), 0);
}

TEST(RichText, PastingRtfInsertsFormattedTextAndOtherTextUnchanged)
{
    QTextDocument doc;
    RichText box(&doc);
    box.setText(QStringLiteral("Hello world"));
    box.select(6, 5);
    // Replaces "world" with formatted text: "big" bold, "planet" plain.
    box.setSelRTF(QStringLiteral("{\\rtf1\\ansi {\\b big} planet}"));
    EXPECT_EQ(box.text(), QStringLiteral("Hello big planet"));
    EXPECT_TRUE(lookAt(doc, 6).bold);
    EXPECT_FALSE(lookAt(doc, 10).bold);
    // After the insert the cursor sits at 6 + 10, the end of "big planet".
    EXPECT_EQ(box.selStart(), 16); // after the inserted text

    box.select(0, 5);
    // A string that is not RTF goes in as literal text, braces and all.
    box.setSelRTF(QStringLiteral("plain {\\b not rtf}"));
    EXPECT_EQ(box.text(), QStringLiteral("plain {\\b not rtf} big planet"));

    // Copy, then cut, as the Edit menu does.
    box.select(19, 3);
    const QString copied = box.selRTF();
    EXPECT_TRUE(isRtf(copied));
    // Deleting "big" leaves both of its neighbouring blanks, hence two spaces.
    box.setSelText(QString());
    EXPECT_EQ(box.text(), QStringLiteral("plain {\\b not rtf}  planet"));
    box.setSelStart(0);
    box.setSelRTF(copied);
    EXPECT_EQ(box.text(), QStringLiteral("bigplain {\\b not rtf}  planet"));
    EXPECT_TRUE(lookAt(doc, 0).bold);

    QTextDocument other;
    RichText copy(&other);
    // A document written with textRTF and read back compares equal by expectSameDocument.
    copy.setTextRTF(box.textRTF());
    expectSameDocument(doc, other, "TextRTF");
    // setTextRTF given plain text shows it as plain text.
    copy.setTextRTF(QStringLiteral("not rtf"));
    EXPECT_EQ(copy.text(), QStringLiteral("not rtf"));
}

TEST(RichText, OnAnEditorItWorksOnTheVisibleSelection)
{
    auto edit = std::make_unique<QTextEdit>();
    RichText box(edit.get());
    box.setTextRTF(QByteArray("{\\rtf1 Soil {\\i mechanics}\\par lab}"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Soil mechanics\nlab"));
    // On an editor, find without rtfNoHighlight moves the editor's own visible cursor onto the
    // match.
    EXPECT_EQ(box.find(QStringLiteral("mechanics"), 0), 5);
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("mechanics"));
    QTextCursor c = edit->textCursor();
    // "Soil mechanics" is 14 characters plus one paragraph end, so 15 to 18 is "lab".
    c.setPosition(15);
    c.setPosition(18, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    // selText reads whatever the editor currently has selected, including a cursor set directly on
    // the editor.
    EXPECT_EQ(box.selText(), QStringLiteral("lab"));

    QTextDocument doc;
    RichText target(&doc);
    box.select(5, 9);
    // The empty target has its cursor at 0, so the pasted stretch becomes its whole text and keeps
    // the italic.
    target.setSelRTF(box.selRTF());
    EXPECT_TRUE(lookAt(doc, 0).italic);
    EXPECT_EQ(target.text(), QStringLiteral("mechanics"));

    // After the editor is destroyed every call on the wrapper reads as empty or does nothing, and
    // none of them crashes.
    edit.reset(); // the box is gone: nothing happens
    EXPECT_EQ(box.length(), 0);
    EXPECT_EQ(box.find(QStringLiteral("x"), 0), -1);
    box.setSelRTF(QStringLiteral("{\\rtf1 x}"));
    EXPECT_EQ(box.text(), QString());
}

TEST(RichText, FilesLoadAsRtfOrPlainTextAndSaveAsRtf)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& data) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    QTextDocument doc;
    RichText box(&doc);
    EXPECT_TRUE(box.loadFile(write("note.rtf", "{\\rtf1\\ansi caf\\'e9 {\\b bold}}")));
    EXPECT_EQ(box.text(), QString::fromUtf8("caf\u00E9 bold"));
    EXPECT_TRUE(lookAt(doc, 5).bold);
    // Valid UTF-8 in a plain file is read as UTF-8, and RTF-like text inside it stays literal.
    EXPECT_TRUE(box.loadFile(write("utf8.txt", "Gr\xc3\xbc\xc3\x9f"
                                               "e {\\b x}\n")));
    EXPECT_EQ(box.text(), QString::fromUtf8("Gr\u00FC\u00DFe {\\b x}\n"));
    // Bytes that are not valid UTF-8 are read as code page 1252, where 0x80 is the euro sign.
    EXPECT_TRUE(box.loadFile(write("ansi.txt", "caf\xe9 \x80")));
    EXPECT_EQ(box.text(), QString::fromUtf8("caf\u00E9 \u20AC"));

    QString error;
    // A failed load returns false, fills the error text and leaves the box's content unchanged.
    EXPECT_FALSE(box.loadFile(dir.filePath(QStringLiteral("missing.rtf")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(box.text(), QString::fromUtf8("caf\u00E9 \u20AC")); // unchanged

    box.setTextRTF(QByteArray("{\\rtf1\\ansi \\qc{\\b\\fs40 Title}\\par \\u963?\\u8242? = 50 kPa}"));
    const QString saved = dir.filePath(QStringLiteral("saved.rtf"));
    // Saving writes RTF; reloading the file must give the same document, formats included.
    ASSERT_TRUE(box.saveFile(saved));
    QTextDocument reloaded;
    RichText again(&reloaded);
    ASSERT_TRUE(again.loadFile(saved));
    expectSameDocument(doc, reloaded, "file");
    EXPECT_FALSE(box.saveFile(dir.filePath(QStringLiteral("no/such/folder/x.rtf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

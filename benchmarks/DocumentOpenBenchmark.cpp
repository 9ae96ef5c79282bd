// Opening a full document window (the most characters, and paragraphs, a window holds) from
// the files that cost most: RTF of the most short paragraphs, plain text on one line, one
// endless word (a file of zeros), and the largest file a window saves of a text without
// formats (every paragraph it may hold, the rest characters written as \uN?). The time runs
// from the file to a laid-out window, as the student waits for it.
#include "frmDocument.h"

#include "BenchmarkSupport.h"

#include "platform/rtf/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// A file of as many units as a window holds, each giving `characters` characters (a paragraph
// end among them, where it has one).
QString writeFullWindow(const QTemporaryDir& dir, const QString& name, const QByteArray& head, const QByteArray& unit,
                        int characters, const QByteArray& tail)
{
    return writeFile(dir, name, head + unit.repeated(frmDocument::MaxCharacters / characters) + tail);
}

void openDocument(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        frmDocument document;
        QString why;
        if (!document.LoadFile(path, &why)) {
            state.SkipWithError(why.toStdString().c_str());
            return;
        }
        document.show();
        // The whole layout, as scrolling to the end would ask for it.
        benchmark::DoNotOptimize(document.rtfText->document()->documentLayout()->documentSize());
        QApplication::processEvents();
        state.counters["characters"] = double(document.rtfText->document()->characterCount() - 1);
    }
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_OpenRtfOfShortParagraphsOfAFullWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    static_assert(frmDocument::MaxCharacters / 8 == frmDocument::MaxParagraphs);
    openDocument(state, writeFullWindow(dir, QStringLiteral("notes.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ",
                                        "Notes 1\\par ", 8, "}"));
}
BENCHMARK(BM_OpenRtfOfShortParagraphsOfAFullWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenOneLineTextOfAFullWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    openDocument(state, writeFullWindow(dir, QStringLiteral("line.txt"), "", "soil mechanics ", 15, ""));
}
BENCHMARK(BM_OpenOneLineTextOfAFullWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenOneWordOfAFullWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    openDocument(state, writeFullWindow(dir, QStringLiteral("zeros.bin"), "", QByteArray(1024, '\0'), 1024, ""));
}
BENCHMARK(BM_OpenOneWordOfAFullWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenTheLargestFileAWindowSaves(benchmark::State& state)
{
    QTemporaryDir dir;
    QTextDocument full;
    full.setPlainText(
        QStringLiteral("\u9000\u9001\u9002\u9003\u9004\u9005\u9006\n").repeated(frmDocument::MaxParagraphs).chopped(1));
    openDocument(state, writeFile(dir, QStringLiteral("paragraphs.rtf"), lx::writeRtf(full)));
}
BENCHMARK(BM_OpenTheLargestFileAWindowSaves)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }

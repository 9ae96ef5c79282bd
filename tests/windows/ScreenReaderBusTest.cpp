// What a student hears of the program through a screen reader on this desktop: the program
// runs in a real window with its bridge to the accessibility bus, keys go in as a student types
// them, and everything is read off the bus by another process, as the reader reads it. (Qt's
// own interfaces inside the program can say the right thing while the bus says another.)
#include "tests/windows/DesktopSession.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// A text in a failure as the text it is.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using lx::desktop::DesktopSession;
using lx::desktop::Heard;

class ScreenReaderOnTheBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = std::make_unique<DesktopSession>(QStringLiteral(LOAMIX_INSTALL_DIR "/Loamix"));
        ASSERT_TRUE(session->problem().isEmpty()) << session->problem().toStdString();
        ASSERT_TRUE(session->pastTheStartBoxes()) << "at the start: " << heard();
    }

    // What the bus said last of the focus, and what it shows.
    std::string heard() const { return (session->lastHeard() + QStringLiteral("\nshowing:\n") + session->shown()).toStdString(); }

    // Opens an entry of the Simulation menu by its keys.
    void simulation(const QString& entry)
    {
        ASSERT_TRUE(session->press({QStringLiteral("alt+s")}));
        ASSERT_TRUE(session->keyTo(entry, QStringLiteral("Down"), 6)) << heard();
        ASSERT_TRUE(session->press({QStringLiteral("Return")}));
    }

    void press(const QString& key) { ASSERT_TRUE(session->press({key})); }

    // The list with the focus, once it shows `shown` (in the window named `window`, when given).
    Heard listShowing(const QString& shown, const QString& window = {})
    {
        const auto list = session->focusedWhen([&](const Heard& h) {
            return h.role == u"combo box" && h.name == shown && (window.isEmpty() || h.window == window);
        });
        EXPECT_TRUE(list) << "the list never said \"" << shown.toStdString() << "\": " << heard();
        return list.value_or(Heard{});
    }

    std::unique_ptr<DesktopSession> session;
};

// The road of a student choosing a specimen: the soil list says its prompt, then each soil
// Down brings, with "Soil" beside it; the stress list the same with its label's caption.
TEST_F(ScreenReaderOnTheBus, TheSpecimenDialogsListsSayTheEntryChosenByKeysWithTheirCaptions)
{
    ASSERT_NO_FATAL_FAILURE(simulation(QStringLiteral("1 Triaxial Test")));
    ASSERT_TRUE(session->keyTo(QStringLiteral("Triaxial Compression"))) << heard();
    press(QStringLiteral("Return"));
    ASSERT_TRUE(session->focusedNamed(QStringLiteral("Specimen"))) << heard();
    press(QStringLiteral("Return"));
    ASSERT_TRUE(session->keyTo(QStringLiteral("Clay"), QStringLiteral("Down"), 4)) << heard();
    press(QStringLiteral("Return"));

    const Heard prompt = listShowing(QStringLiteral("Select Soil Type!"), QStringLiteral("Specimen Parameters"));
    EXPECT_EQ(prompt.captions, QStringList{QStringLiteral("Soil")});
    // Down chooses the first soil: the list says it, and tells the reader it changed.
    session->told();
    press(QStringLiteral("Down"));
    EXPECT_EQ(listShowing(QStringLiteral("Vicksburg Buckshot Clay")).captions, QStringList{QStringLiteral("Soil")});
    const QStringList told = session->told();
    EXPECT_TRUE(told.contains(u"combo box accessible-name: \"Vicksburg Buckshot Clay\"")) << told.join(u'\n').toStdString();
    press(QStringLiteral("Down"));
    listShowing(QStringLiteral("Soft Bangkok Clay"));

    press(QStringLiteral("Tab"));
    const Heard stress = listShowing(QStringLiteral("Select conf. press."));
    EXPECT_EQ(stress.captions, QStringList{QStringLiteral("Effective Confining Stress (kPa):")});
    press(QStringLiteral("Down"));
    static const QRegularExpression kPa(QStringLiteral("^\\d+$"));
    const auto chosen =
        session->focusedWhen([](const Heard& h) { return h.role == u"combo box" && kPa.match(h.name).hasMatch(); });
    ASSERT_TRUE(chosen) << "no stress said: " << heard();
    EXPECT_EQ(chosen->captions, stress.captions);
}

// A set-up form's soil list, once the assembly is started, and a study's.
TEST_F(ScreenReaderOnTheBus, TheSetUpFormsAndTheStudysListsSayTheEntryChosenByKeysWithTheirCaptions)
{
    ASSERT_NO_FATAL_FAILURE(simulation(QStringLiteral("3 Direct Shear")));
    ASSERT_TRUE(session->keyTo(QStringLiteral("Assembly and Shearing"))) << heard();
    press(QStringLiteral("Return"));
    ASSERT_TRUE(session->focusedNamed(QStringLiteral("Click anywhere to start assembly"))) << heard();
    press(QStringLiteral("space"));
    press(QStringLiteral("Tab"));
    const Heard prompt = listShowing(QStringLiteral("Select Soil Type"), QStringLiteral("Direct Shear Test: Assembly"));
    EXPECT_TRUE(prompt.captions.contains(u"Direct Shear test on")) << prompt.toString().toStdString();
    press(QStringLiteral("Down"));
    EXPECT_EQ(listShowing(QStringLiteral("Barry's Beach Sand")).captions, prompt.captions);

    ASSERT_NO_FATAL_FAILURE(simulation(QStringLiteral("3 Direct Shear")));
    ASSERT_TRUE(session->keyTo(QStringLiteral("Parametric Study"))) << heard();
    press(QStringLiteral("Return"));
    const Heard study = listShowing(QStringLiteral("Select Soil Type"), QStringLiteral("Parametric Study - Direct Shear Test"));
    EXPECT_EQ(study.captions, QStringList{QStringLiteral("Soil")});
    press(QStringLiteral("Down"));
    const auto sand = session->focusedWhen(
        [](const Heard& h) { return h.role == u"combo box" && h.name != u"Select Soil Type" && !h.name.isEmpty(); });
    ASSERT_TRUE(sand) << heard();
    EXPECT_TRUE(sand->name.endsWith(u"Sand", Qt::CaseInsensitive)) << sand->toString().toStdString();
    EXPECT_EQ(sand->captions, study.captions);
}

// The steps before shearing by keys alone: each reading taken from what the measuring picture
// says, then the saturation's bars, the B-value box reached by Tab after them, and the B
// that a higher back pressure gives told on the bar and shown in the box.
TEST_F(ScreenReaderOnTheBus, TabReachesTheBValueAtSaturationAndTheBarTellsTheBItGives)
{
    ASSERT_NO_FATAL_FAILURE(simulation(QStringLiteral("1 Triaxial Test")));
    ASSERT_TRUE(session->keyTo(QStringLiteral("Assembly, Saturation and Consolidation"))) << heard();
    press(QStringLiteral("Return"));
    static const QRegularExpression said(
        QStringLiteral("between the main scale's (\\d+) mm and \\d+ mm marks; vernier line (\\d+) lines up"));
    QStringList readings;
    for (const char* entry : {"Enter Specimen Height:", "Enter Specimen Diameter:"}) {
        ASSERT_TRUE(session->keyTo(QStringLiteral("Click Me to Measure"))) << readings.join(u'\n').toStdString() << '\n'
                                                                           << heard();
        press(QStringLiteral("space"));
        ASSERT_TRUE(session->focusedWhen([&](const Heard& h) { return h.role == u"text" && h.name == QLatin1String(entry); }))
            << heard();
        const auto picture = session->find(QStringLiteral("image"), QStringLiteral("Specimen measurement"));
        ASSERT_TRUE(picture);
        const QRegularExpressionMatch m = said.match(picture->description);
        ASSERT_TRUE(m.hasMatch()) << picture->description.toStdString();
        // The mark before the vernier's zero and the tenths of the vernier line (line 10 is the next mark).
        const QString reading = QString::number(m.captured(1).toInt() + m.captured(2).toInt() / 10.0, 'f', 1);
        ASSERT_TRUE(session->type(reading));
        press(QStringLiteral("Return"));
        readings << reading + QStringLiteral(" from \"") + picture->description + u'"';
    }
    ASSERT_TRUE(session->focusedNamed(QStringLiteral("Next"))) << heard();
    press(QStringLiteral("Return"));

    ASSERT_TRUE(session->focusedNamed(QStringLiteral("Effective confining stress"))) << heard();
    press(QStringLiteral("Tab"));
    const auto bar = session->focusedNamed(QStringLiteral("Back pressure"));
    ASSERT_TRUE(bar) << heard();
    static const QRegularExpression tellsB(QStringLiteral("^B-value at current state: (0\\.\\d+)$"));
    const QRegularExpressionMatch b = tellsB.match(bar->description);
    ASSERT_TRUE(b.hasMatch()) << bar->toString().toStdString();
    press(QStringLiteral("Tab"));
    const auto box = session->focusedWhen([](const Heard& h) { return h.role == u"text"; });
    ASSERT_TRUE(box) << heard();
    EXPECT_EQ(box->name, u"B-value at current state:");
    EXPECT_EQ(box->text, b.captured(1));

    // Back to the bar: five steps of 10 kPa up raise B, and the bar says the new one.
    press(QStringLiteral("shift+Tab"));
    ASSERT_TRUE(session->focusedNamed(QStringLiteral("Back pressure"))) << heard();
    session->told();
    press(QStringLiteral("Prior"));
    const auto raised =
        session->focusedWhen([&](const Heard& h) { return h.name == u"Back pressure" && h.description != bar->description; });
    ASSERT_TRUE(raised) << heard();
    const QRegularExpressionMatch higher = tellsB.match(raised->description);
    ASSERT_TRUE(higher.hasMatch()) << raised->toString().toStdString();
    EXPECT_GT(higher.captured(1).toDouble(), b.captured(1).toDouble());
    const QStringList told = session->told();
    EXPECT_TRUE(told.contains(QStringLiteral("scroll bar accessible-description: \"") + raised->description + u'"'))
        << told.join(u'\n').toStdString();
    press(QStringLiteral("Tab"));
    const auto shown = session->focusedWhen([](const Heard& h) { return h.role == u"text"; });
    ASSERT_TRUE(shown) << heard();
    EXPECT_EQ(shown->text, higher.captured(1));
    // The cell pressure: the 10 kPa held plus the back pressure, 20 raised by 50.
    press(QStringLiteral("Tab"));
    const auto cell =
        session->focusedWhen([](const Heard& h) { return h.role == u"text" && h.name != u"B-value at current state:"; });
    ASSERT_TRUE(cell) << heard();
    EXPECT_EQ(cell->name, u"Currently applied Cell Pressure:");
    EXPECT_EQ(cell->text, u"80");
}

} // namespace

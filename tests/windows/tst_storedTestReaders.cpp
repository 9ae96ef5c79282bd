// A window that reads the stored tests, whose database could not be opened when it loaded:
// the reader of each family opens it again at the student's next choice, and while it still
// cannot be opened tells the student once, with the reason. Through the real windows
// offscreen on copies of the installed databases.
#include "consolidation/frm1DConsolidation.h"
#include "directshear/dlgDSParamStudy.h"
#include "directshear/dlgDirectShear.h"
#include "triaxial/StudyDialog.h"
#include "triaxial/dlgCIDCParamStudy.h"
#include "truetriaxial/frmTTT.h"

#include "app/basGlobal.h"
#include "app/frmMDI.h"
#include "platform/FormRegistry.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/common/RoadTest.h"
#include "tests/common/Roads.h"
#include "tests/common/TestHelpers.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace basGlobal;
using lx::SingleInstance;
namespace roads = lx::testing::roads;

namespace {

// One reader: the database it reads, the global that names it, how its window opens, how the
// student chooses a soil there, whether the soil's stored values are shown, and the text its
// failure to read begins with.
struct Reader {
    const char* name;
    const char* database;
    QString& (*connection)();
    std::function<QWidget*(frmMDI&)> open;
    std::function<void(QWidget*)> choose;
    std::function<bool(QWidget*)> shows;
    QString failure;
};

QString& sandCIDC() { return SandCIDCConnection; }
QString& directShear() { return DirectShearConnection; }
QString& clayTTT() { return ClayTTTConnection; }
QString& consolidation() { return Consolidation1DConnection; }

// The list's entry chosen again: a window reacting to a change of entry sees one.
void chooseAgain(QComboBox* list, int index)
{
    list->setCurrentIndex(-1);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

const Reader readers[] = {
    {"triaxial study", "LXSandCIDC.lxr", sandCIDC,
     [](frmMDI&) -> QWidget* {
         triaxial::ShowParamStudy(QStringLiteral("Sand"), QStringLiteral("CIDC Parametric Study"));
         return SingleInstance<dlgCIDCParamStudy>::peek();
     },
     [](QWidget* w) {
         auto* d = static_cast<dlgCIDCParamStudy*>(w);
         chooseAgain(d->CboParOption, d->CboParOption->findText(QStringLiteral("Ottawa sand")));
     },
     [](QWidget* w) { return !static_cast<dlgCIDCParamStudy*>(w)->txtValues[0]->text().isEmpty(); },
     QStringLiteral("The tests of this soil could not be read:\r")},
    {"direct shear study", "LXDirectShear.lxr", directShear,
     [](frmMDI& main) -> QWidget* {
         main.mnuSimDS->trigger();
         QTest::mouseClick(SingleInstance<dlgDirectShear>::peek()->cmdParamStudy, Qt::LeftButton);
         return SingleInstance<dlgDSParamStudy>::peek();
     },
     [](QWidget* w) { chooseAgain(static_cast<dlgDSParamStudy*>(w)->CboParOption, 1); },
     [](QWidget* w) { return !static_cast<dlgDSParamStudy*>(w)->txtNormalStressValues[0]->text().isEmpty(); },
     QStringLiteral("The tests of this sand could not be read:\r")},
    {"true triaxial set-up", "LXClayTTT.lxr", clayTTT,
     [](frmMDI& main) -> QWidget* {
         frmTTT* setup = roads::trueTriaxialSetUp(main, 0);
         if (setup)
             QTest::mouseClick(setup->cmdSkip, Qt::LeftButton);
         return setup;
     },
     [](QWidget* w) { chooseAgain(static_cast<frmTTT*>(w)->cboParamOptions, 0); },
     [](QWidget* w) { return static_cast<frmTTT*>(w)->cboBeta->count() > 0; },
     QStringLiteral("The stored tests could not be read.\r")},
    {"consolidation set-up", "LX1DConsolidation.lxr", consolidation,
     [](frmMDI& main) -> QWidget* { return roads::consolidationSetUp(main, -1); },
     [](QWidget* w) { chooseAgain(static_cast<frm1DConsolidation*>(w)->cboParamOptions, 0); },
     [](QWidget* w) { return !static_cast<frm1DConsolidation*>(w)->TestID.isEmpty(); },
     QStringLiteral(" cannot be simulated.\rThe database could not be opened: ")},
};

} // namespace

class tst_storedTestReaders : public lx::testing::RoadTest {
    Q_OBJECT
public:
    tst_storedTestReaders() : RoadTest({1280, 1000}) {}

private:
    void installFamily() override { lx::testing::installEveryFamily(); }

private slots:
    void aDatabaseNotOpenIsOpenedAgainAtTheNextRead_data()
    {
        QTest::addColumn<int>("reader");
        for (int i = 0; i < int(std::size(readers)); ++i)
            QTest::newRow(readers[i].name) << i;
    }
    void aDatabaseNotOpenIsOpenedAgainAtTheNextRead()
    {
        QFETCH(int, reader);
        const Reader& r = readers[reader];
        // The window loads while its database is missing.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QString::fromLatin1(r.database));
        r.connection() = lx::testing::connectionTo(copy, QStringLiteral("mobkel"), true);
        QWidget* window = r.open(*main);
        QVERIFY(window);

        // Still missing at the choice: told once, with the reason, and nothing shown.
        s->messages->msgBoxCalls.clear();
        r.choose(window);
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        const QString told = s->messages->msgBoxCalls[0].text;
        QVERIFY2(told.contains(r.failure) && told.contains(QStringLiteral("Could not find file '%1'.").arg(copy)),
                 qPrintable(told));
        QVERIFY(!r.shows(window));

        // There at the next choice: opened and read, and nothing told of it.
        QVERIFY(QFile::copy(QStringLiteral(LOAMIX_INSTALL_DIR "/Database/") + QString::fromLatin1(r.database), copy));
        s->messages->msgBoxCalls.clear();
        r.choose(window);
        for (const lx::testing::MsgBoxCall& call : s->messages->msgBoxCalls)
            QVERIFY2(!call.text.contains(r.failure) && !call.text.contains(copy), qPrintable(call.text));
        QVERIFY(r.shows(window));
    }
};

QTEST_MAIN(tst_storedTestReaders)
#include "tst_storedTestReaders.moc"

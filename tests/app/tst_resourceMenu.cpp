// The Resource menu: the reference library's tree, its greyed placeholders and its topics.
#include <functional>
#include "frmMDI.h"

#include "platform/Paths.h"
#include "platform/testing/ScriptedServices.h"

#include <QFileInfo>
#include <QTest>

// Each test builds its own frame under its own scripted services, so the recorded help calls start
// empty.
class tst_resourceMenu : public QObject {
    Q_OBJECT

private slots:
    void treeHoldsEveryItemInOrder()
    {
        // Declared before the frame so it outlives it, because locals are destroyed in reverse
        // order.
        lx::testing::ScriptedServices s;
        frmMDI main;
        // Depth-first, as displayed; '-' marks a greyed item.
        // clang-format off
        const QStringList expected{
            "mnuTestType", " mnuHydraulicConductivity-", "  mnuConstantHead-", "  mnuFallingHead-", "  mnuFlowPump-",
            " mnuTriaxialShear", "  mnuUnconfined", "  mnuDrained", "  mnuUndrained",
            " manuSoilShear", "  mnuSoilDirectShear", "  mnuSoilRingShear-", "  mnuSimpleShear-",
            " mnuBiaxialShear-", " mnuConsolidation", "  mnuIncremental", "  mnuConstantRate",
            " mnuInterferenceShear-", "  mnuDirectShear-", "  mnuRingShear-", " mnuCBR-",
            "mnuApparatus", " mnuFlexWallPermeameter-", " mnuTriaxialCell", " mnuAppDirectShear",
            " mnuAppInterferenceShear-", " mnuAppConsolidation",
            "mnuSamples", " mnuSamplesUndisturbed", "  mnuBlock", "  mnuShelbyTube",
            " mnuSamplesDisturbed", "  mnuSPT-", "  mnuWashings-", "  mnuBagBucket-",
            "mnuSamplePreparation", " mnuAirPluviation", " mnuMoistTamped", " mnuWetPluviation",
            "mnuSensors", " mnuLoadStress", " mnuPorePressure", " mnuDisplacement", " mnuDynamic",
            "mnuErrorSources", " mnuSeating", " mnuCalibration", " mnuMembraneEffects", "  mnuConfinement",
            "  mnuPenetration", "  mnuCompliance", " mnuEndPlatens", "  mnuLubricated", "  mnuNonlubricated",
        };
        // clang-format on
        QStringList tree;
        // walk is a std::function so that the lambda can call itself. It lists each action before
        // descending into that action's submenu, which gives the depth-first order the expected
        // list uses. For example, a greyed mnuConstantHead two levels down becomes "
        // mnuConstantHead-".
        std::function<void(QMenu*, int)> walk = [&](QMenu* menu, int depth) {
            for (QAction* a : menu->actions()) {
                // QString(depth, u' ') gives one leading space for each level below the Resource
                // menu.
                tree << QString(depth, u' ') + a->objectName() + (a->isEnabled() ? "" : "-");
                if (a->menu())
                    walk(a->menu(), depth + 1);
            }
        };
        // Starting at depth 0 leaves top-level items such as mnuTestType without a leading space.
        walk(main.mnuResource, 0);
        // Comparing the whole lists catches a missing, extra, misplaced or wrongly greyed item in
        // one check.
        QCOMPARE(tree, expected);

        // clang-format off
        const std::vector<std::pair<const char*, const char*>> captions{
            {"mnuTestType", "&TestType"}, {"mnuHydraulicConductivity", "&Hydraulic Conductivity"},
            {"mnuConstantHead", "&Constant Head"}, {"mnuFallingHead", "&Falling Head"}, {"mnuFlowPump", "&Flow Pump"},
            {"mnuTriaxialShear", "&Triaxial Shear"}, {"mnuUnconfined", "&Uncofined"}, {"mnuDrained", "&Drained"},
            {"mnuUndrained", "&Undrained"}, {"manuSoilShear", "&SoilShear"}, {"mnuSoilDirectShear", "&Direct Shear"},
            {"mnuSoilRingShear", "&Ring Shear"}, {"mnuSimpleShear", "&Simple Shear"}, {"mnuBiaxialShear", "&Biaxial Shear"},
            {"mnuConsolidation", "&Consolidation"}, {"mnuIncremental", "&Incremental"}, {"mnuConstantRate", "&Constant Rate"},
            {"mnuInterferenceShear", "&Interference Shear"}, {"mnuDirectShear", "&Direct Shear"}, {"mnuRingShear", "&Ring Shear"},
            {"mnuCBR", "CB&R"}, {"mnuApparatus", "&Apparatus"}, {"mnuFlexWallPermeameter", "&Flex Wall Permeameter"},
            {"mnuTriaxialCell", "&Triaxial Cell"}, {"mnuAppDirectShear", "&DirectShear"},
            {"mnuAppInterferenceShear", "&Interference Shear"}, {"mnuAppConsolidation", "&Consolidation"},
            {"mnuSamples", "&Samples"}, {"mnuSamplesUndisturbed", "&Undisturbed"}, {"mnuBlock", "&Block"},
            {"mnuShelbyTube", "&Shelby Tube"}, {"mnuSamplesDisturbed", "&Disturbed"}, {"mnuSPT", "&SPT"},
            {"mnuWashings", "&Washings"}, {"mnuBagBucket", "&Bag/Bucket"}, {"mnuSamplePreparation", "&Sample Preparation"},
            {"mnuAirPluviation", "&Air Pluviation"}, {"mnuMoistTamped", "&Moist Tamped"}, {"mnuWetPluviation", "&Wet Pluviation"},
            {"mnuSensors", "&Sensors"}, {"mnuLoadStress", "&Load/Stress Sensor"}, {"mnuPorePressure", "&Pressure Sensor"},
            {"mnuDisplacement", "&Displacement Sensor (LVDT)"}, {"mnuDynamic", "&Dynamic Sensor"},
            {"mnuErrorSources", "&Error Sources"}, {"mnuSeating", "&Seating"}, {"mnuCalibration", "&Calibration"},
            {"mnuMembraneEffects", "&Membrane Effects"}, {"mnuConfinement", "&Confinement"}, {"mnuPenetration", "&Penetration"},
            {"mnuCompliance", "&Compliance"}, {"mnuEndPlatens", "&End Platens"}, {"mnuLubricated", "&Lubricated"},
            {"mnuNonlubricated", "&Non-lubricated"},
        };
        // clang-format on
        QCOMPARE(qsizetype(captions.size()), expected.size());
        // The caption table has one entry per tree item, as checked just above. findChild searches
        // all descendants of the Resource menu, so nested items are found by name. The '&' in a
        // caption marks the mnemonic letter and is part of the text compared.
        for (const auto& [name, caption] : captions) {
            const QAction* a = main.mnuResource->findChild<QAction*>(QString::fromLatin1(name));
            // Stops and names the item before a null action would be read.
            QVERIFY2(a, name);
            QCOMPARE(a->text(), QString::fromLatin1(caption));
        }
        // The menu's own caption is checked through its menuAction, which is not among the walked
        // actions.
        QCOMPARE(main.mnuResource->menuAction()->text(), QStringLiteral("&Resource"));
    }

    void everyEnabledLeafShowsItsTopic_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("topic");
        // One row for each enabled leaf, 25 in all; greyedItemsAndSubmenusShowNothing counts the
        // same 25.
        const std::pair<const char*, const char*> rows[] = {
            {"mnuUnconfined", "html/LabTests_TestTypeTriaxial_UC.htm"},
            {"mnuDrained", "html/LabTests_TestTypeTriaxial_CD.htm"},
            {"mnuUndrained", "html/LabTests_TestTypeTriaxial_CUnUU.htm"},
            {"mnuSoilDirectShear", "html/LabTests_TestTypeDS.htm"},
            {"mnuIncremental", "html/LabTests_TestTypeConsol_IL.htm"},
            {"mnuConstantRate", "html/LabTests_TestTypeConsol_CRS.htm"},
            {"mnuTriaxialCell", "html/LabTests_Triaxial.htm"},
            {"mnuAppDirectShear", "html/DirectShearTest.htm"},
            {"mnuAppConsolidation", "html/1DConsolidationTest.htm"},
            {"mnuBlock", "html/SamplesUndisturbedBlock.htm"},
            {"mnuShelbyTube", "html/SamplesUndisturbedShelby.htm"},
            {"mnuAirPluviation", "html/SpecimenPreparationAir.htm"},
            {"mnuMoistTamped", "html/SpecimenPreparationMoist.htm"},
            {"mnuWetPluviation", "html/SpecimenPreparationWet.htm"},
            {"mnuLoadStress", "html/SensorsLoadStress.htm"},
            {"mnuPorePressure", "html/SensorsPressure.htm"},
            {"mnuDisplacement", "html/SensorsDisplacement.htm"},
            {"mnuDynamic", "html/SensorsDynamic.htm"},
            {"mnuSeating", "html/ErrorsSeating.htm"},
            {"mnuCalibration", "html/ErrorsCalibration.htm"},
            {"mnuConfinement", "html/ErrorsMembraneConf.htm"},
            {"mnuPenetration", "html/ErrorsMembranePenetration.htm"},
            {"mnuCompliance", "html/ErrorsMembraneCompliance.htm"},
            {"mnuLubricated", "html/ErrorsPlattensLubrication.htm"},
            {"mnuNonlubricated", "html/ErrorsPlattensNonLubrication.htm"},
        };
        // Each row is named after its item, so a failure names the menu entry.
        for (const auto& [item, topic] : rows)
            QTest::newRow(item) << QString::fromLatin1(item) << QString::fromLatin1(topic);
    }
    void everyEnabledLeafShowsItsTopic()
    {
        QFETCH(QString, item);
        QFETCH(QString, topic);
        lx::testing::ScriptedServices s;
        frmMDI main;
        QAction* a = main.mnuResource->findChild<QAction*>(item);
        // Greyed items and submenu actions are excluded here; greyedItemsAndSubmenusShowNothing
        // tests that they show nothing.
        QVERIFY(a && a->isEnabled() && !a->menu());
        // trigger() emits triggered at once, so the scripted help has recorded the topic before
        // the next line runs.
        a->trigger();
        // Exactly one record: one trigger must show one topic, not several.
        QCOMPARE(s.help->shown.size(), size_t(1));
        QCOMPARE(s.help->shown[0].topic, topic);

        // Each topic is an installed page.
        const QString help = lx::resolveCaseInsensitive(QStringLiteral(LOAMIX_INSTALL_DIR), QStringLiteral("Help"));
        // The topic must resolve to a regular file under the Help folder of LOAMIX_INSTALL_DIR. On
        // failure, the message names the topic that does not.
        QVERIFY2(QFileInfo(lx::resolveCaseInsensitive(help, topic)).isFile(), qPrintable(topic));
    }

    void greyedItemsAndSubmenusShowNothing()
    {
        lx::testing::ScriptedServices s;
        frmMDI main;
        int leaves = 0;
        // Submenu actions and greyed leaves are triggered and must record nothing. Enabled leaves
        // are only counted, never triggered.
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    // The submenu is walked after its own action is triggered, so every level is
                    // reached.
                    a->trigger();
                    walk(a->menu());
                } else if (!a->isEnabled()) {
                    a->trigger();
                } else {
                    ++leaves;
                }
            }
        };
        walk(main.mnuResource);
        // 25 matches the row count of everyEnabledLeafShowsItsTopic_data, so an enabled leaf added
        // to the menu without a topic row fails here.
        QCOMPARE(leaves, 25);
        // No greyed item and no submenu action shows any topic.
        QVERIFY(s.help->shown.empty());
    }

    void theSameLeafTwiceShowsItsTopicTwice()
    {
        lx::testing::ScriptedServices s;
        frmMDI main;
        main.mnuSeating->trigger();
        main.mnuSeating->trigger();
        // Triggers are not merged: the same leaf twice records two shows, the second with the same
        // topic as the first.
        QCOMPARE(s.help->shown.size(), size_t(2));
        QCOMPARE(s.help->shown[1].topic, QStringLiteral("html/ErrorsSeating.htm"));
    }
};

QTEST_MAIN(tst_resourceMenu)
#include "tst_resourceMenu.moc"

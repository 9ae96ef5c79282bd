/*
 * Holds one static table of every triaxial soil (its list name, kind, the test codes it is offered
 * for, the database file that stores it and its reference number) and answers the specimen
 * dialog's and the study's questions by scanning that table in order, so the first matching row
 * wins and the table's order is part of the behaviour. Connection strings come from the basGlobal
 * globals through FileConnection. It also builds the SQL texts run against TestInfo, TestResults
 * and Reference, and the specimen dialog's stress list, parameter slots, captions and initial
 * data.
 */
#include "triaxial/TriaxialSoils.h"

#include "app/basGlobal.h"
#include "platform/Numbers.h"

namespace triaxial {

namespace {

const QString CIDC = QStringLiteral("CIDC");
const QString CIUC = QStringLiteral("CIUC");
// The trailing blank is part of the code, so this text matches the "UUC " that CodeOf takes as the
// first four characters of a type such as "UUC  Clay".
const QString UUC = QStringLiteral("UUC ");
// Marks a name that only the parametric study lists; no dialog test code equals it.
const QString Study = QStringLiteral("Study");

QString number(double v) { return lx::DoubleText(v); }

} // namespace

// The vector is built once, on the first call, and lives for the rest of the program, so the span
// and any Soil pointer taken from it stay valid. Fractional reference numbers keep same-named
// soils apart: "Soft Bangkok Clay" is 5 for CIDC and 5.1 for CIUC.
std::span<const Soil> SoilTable()
{
    // In the order of the specimen dialog's lists.
    static const std::vector<Soil> soils = {
        {QStringLiteral("Clayey soil from Japan"), QStringLiteral("Clay"), {CIDC}, TriaxialFile::Clay, 4},
        {QStringLiteral("Soft Bangkok Clay"), QStringLiteral("Clay"), {CIDC}, TriaxialFile::Clay, 5},
        {QStringLiteral("Kaolin Clay"), QStringLiteral("Clay"), {CIDC}, TriaxialFile::Clay, 15},
        {QStringLiteral("Vicksburg Buckshot Clay"), QStringLiteral("Clay"), {CIUC}, TriaxialFile::Clay, 8},
        {QStringLiteral("Soft Bangkok Clay"), QStringLiteral("Clay"), {CIUC}, TriaxialFile::Clay, 5.1},
        {QStringLiteral("East Atchafalaya Clay"), QStringLiteral("Clay"), {CIUC}, TriaxialFile::Clay, 8.1},
        {QStringLiteral("Black Clay"), QStringLiteral("Clay"), {UUC}, TriaxialFile::Clay, 117},
        {QStringLiteral("Soft Bothkennar Clay"), QStringLiteral("Clay"), {UUC}, TriaxialFile::Clay, 118},
        {QStringLiteral("Lagunillas Clay"), QStringLiteral("Clay"), {UUC}, TriaxialFile::Clay, 119},
        {QStringLiteral("Kawasaki Clay"), QStringLiteral("Clay"), {UUC}, TriaxialFile::Clay, 119.1},
        {QStringLiteral("Napa Basalt # 1"), QStringLiteral("Gravel"), {CIDC}, TriaxialFile::SandCIDC, 1},
        {QStringLiteral("Napa Basalt # 2"), QStringLiteral("Gravel"), {CIDC}, TriaxialFile::SandCIDC, 26},
        {QStringLiteral("New Hogan metavolcanic"), QStringLiteral("Gravel"), {CIDC}, TriaxialFile::SandCIDC, 26.1},
        {QStringLiteral("Cougar basalt"), QStringLiteral("Gravel"), {CIDC}, TriaxialFile::SandCIDC, 26.3},
        {QStringLiteral("Ottawa sand"), QStringLiteral("Sand"), {CIDC}, TriaxialFile::SandCIDC, 7},
        {QStringLiteral("Chattahoochee river sand"), QStringLiteral("Sand"), {CIDC}, TriaxialFile::SandCIDC, 7.1},
        {QStringLiteral("Sacramento river sand"), QStringLiteral("Sand"), {CIDC}, TriaxialFile::SandCIDC, 20},
        // The CIDC sand's second name, listed only by the study with a varying void ratio.
        {QStringLiteral("Sacramento river sand."), QStringLiteral("Sand"), {Study}, TriaxialFile::SandCIDC, 20},
        {QStringLiteral("Toyoura sand"), QStringLiteral("Sand"), {CIDC}, TriaxialFile::SandCIDC, 30},
        {QStringLiteral("Dune sand"), QStringLiteral("Sand"), {CIUC}, TriaxialFile::SandCIUC, 10},
        // The same soil as the study lists it.
        {QStringLiteral("Dune Sand"), QStringLiteral("Sand"), {Study}, TriaxialFile::SandCIUC, 10},
        {QStringLiteral("Sydney Sand"), QStringLiteral("Sand"), {CIUC}, TriaxialFile::SandCIUC, 11},
        {QStringLiteral("Quebec Sand"), QStringLiteral("Sand"), {CIUC}, TriaxialFile::SandCIUC, 12.1},
        {QStringLiteral("Hostun RF sand"), QStringLiteral("Sand"), {CIUC}, TriaxialFile::SandCIUC, 13},
    };
    return soils;
}

namespace {

// The rows the specimen dialog lists for a kind and test type; the gravels whatever the type.
std::vector<const Soil*> SpecimenRows(QStringView specimen, QStringView simType)
{
    std::vector<const Soil*> rows;
    // A gravel row passes on its kind alone, so "Gravel" with "CIUC" still lists all four gravels,
    // although every gravel row is offered only for CIDC.
    for (const Soil& s : SoilTable())
        if (s.kind == specimen && (specimen == u"Gravel" || s.offeredFor.contains(simType.toString())))
            rows.push_back(&s);
    return rows;
}

} // namespace

QStringList SpecimenSoils(QStringView specimen, QStringView simType)
{
    QStringList names;
    for (const Soil* s : SpecimenRows(specimen, simType))
        names << s->name;
    return names;
}

// Example: "Soft Bangkok Clay" with "CIUC" skips the CIDC row (5) and returns 5.1. With "UUC "
// neither row is offered, so it returns 5 from the first row of that name. Names compare exactly,
// so "Dune sand" and "Dune Sand" are different rows.
std::optional<double> ReferenceNumber(QStringView soil, QStringView simType)
{
    const Soil* named = nullptr;
    for (const Soil& s : SoilTable()) {
        if (s.name != soil)
            continue;
        if (s.offeredFor.contains(simType.toString()))
            return s.referenceNumber;
        // Only the first row of the name is kept as the fallback.
        if (!named)
            named = &s;
    }
    if (named)
        return named->referenceNumber;
    return std::nullopt;
}

QString FileConnection(TriaxialFile file)
{
    switch (file) {
    case TriaxialFile::Clay: return basGlobal::ClayTriaxialConnection;
    case TriaxialFile::SandCIDC: return basGlobal::SandCIDCConnection;
    case TriaxialFile::SandCIUC: return basGlobal::SandCIUCConnection;
    }
    // Reached only for a value outside the three enumerators, which the switch covers.
    return {};
}

// Example: "Gravel" with "CIUC" finds no row, because the gravels are CIDC rows only. That is why
// SpecimenConnection asks for CIDC whenever the kind is gravel.
std::optional<TriaxialFile> TestsFile(QStringView specimen, QStringView simType)
{
    for (const Soil& s : SoilTable())
        if (s.kind == specimen && s.offeredFor.contains(simType.toString()))
            return s.file;
    return std::nullopt;
}

QString TestsConnection(QStringView specimen, QStringView simType)
{
    const std::optional<TriaxialFile> file = TestsFile(specimen, simType);
    return file ? FileConnection(*file) : QString();
}

QString SpecimenConnection(QStringView specimen, QStringView simType)
{
    // SpecimenRows lists the gravels whatever the type.
    return TestsConnection(specimen, specimen == u"Gravel" ? QStringView(CIDC) : simType);
}

int StressPosition(QStringView specimen) { return specimen == u"Clay" ? 6 : 8; }

// ---- SQL

QString TestInfoSql(double referenceNumber)
{
    // The number is appended directly after '=', which gives the form shown in the header, such as
    // "=7.1".
    return QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + number(referenceNumber);
}

QString TestInfoRangeSql(double referenceNumber, const QString& column, double low, double high)
{
    // SQL BETWEEN includes both ends. The column text is inserted as given, so a name with spaces
    // or symbols must already carry its brackets.
    return QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber = ") + number(referenceNumber) + QStringLiteral(" And ")
           + column + QStringLiteral(" BETWEEN ") + number(low) + QStringLiteral(" And ") + number(high);
}

// The TestID is bound to the single '?' placeholder.
QString TestResultsSql() { return QStringLiteral("SELECT * from TestResults WHERE TestID = ?order by [Point Number]"); }

QString TestResultsByReferenceSql(double referenceNumber, bool ordered)
{
    return QStringLiteral("SELECT * from TestResults WHERE ReferenceNumber = ") + number(referenceNumber)
           + QStringLiteral(" AND TestID = ?") + (ordered ? QStringLiteral("order by [Point Number]") : QString());
}

QString ReferenceSql(double referenceNumber)
{
    return QStringLiteral("SELECT DISTINCT [Reference Number], Reference, Date, [Soil Description] from Reference "
                          "WHERE [Reference Number] = ")
           + number(referenceNumber);
}

// ---- Specimen dialog

QString StressText(double stress) { return lx::DoubleText(lx::Round(stress, 0)); }

// Entries are deduplicated by their rounded text, not by value. For example, 100.4, 99.6 and 150
// give "100" and "150". The list keeps the order of first appearance.
QStringList StressList(std::span<const double> stresses)
{
    QStringList list;
    for (double s : stresses) {
        const QString text = StressText(s);
        if (!list.contains(text))
            list << text;
    }
    return list;
}

// Uses the same StressText as StressList, so any text taken from that list finds a record. For
// "100" with stresses {99.6, 100.4}, the result is 0, the first of the two.
int MatchingRecord(std::span<const double> stresses, QStringView text)
{
    for (size_t i = 0; i < stresses.size(); ++i)
        if (StressText(stresses[i]) == text)
            return int(i);
    return -1;
}

std::span<const lx::ParamSlot> SpecimenSlots(QStringView specimen)
{
    // The arrays are static constexpr, so the returned span never dangles. The granular table has
    // six pairs and the clay table four.
    static constexpr lx::ParamSlot granular[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
    static constexpr lx::ParamSlot clay[] = {{0, 2}, {1, 3}, {5, 4}, {6, 5}};
    if (specimen == u"Clay")
        return clay;
    return granular;
}

// Only clay treats a stored zero as missing. Sand and gravel zeros show as stored.
lx::ParamFormat SpecimenFormat(QStringView specimen) { return {.zeroIsMissing = specimen == u"Clay"}; }

QStringList SpecimenLabels(QStringView specimen)
{
    if (specimen == u"Clay")
        return {QStringLiteral("Liquid Limit (%)"),
                QStringLiteral("Plasticity Index (%)"),
                QStringLiteral("Coefficient of Concavity:"),
                QStringLiteral("Hardness:"),
                QStringLiteral("Shape Factor:"),
                QStringLiteral("Strain Rate (%/min)"),
                QStringLiteral("Water Content (%):")};
    return {QStringLiteral("Average Diameter (mm):"),
            QStringLiteral("Coefficient of Uniformity:"),
            QStringLiteral("Coefficient of Concavity:"),
            QStringLiteral("Hardness:"),
            QStringLiteral("Shape Factor:"),
            QStringLiteral("Void Ratio:"),
            QStringLiteral("Water Content (%):")};
}

// Boxes past the end of the list read as 0. For clay only boxes 0, 1, 5 and 6 (liquid limit,
// plasticity index, strain rate, water content) are read, packed into init 0 to 3. For example,
// the texts "40", "20", "0.5" and "30" in those boxes give {40, 20, 0.5, 30, 0, 0, 0}.
std::array<double, 7> InitFromBoxes(QStringView specimen, const QStringList& boxes)
{
    auto box = [&](int i) { return i < boxes.size() ? lx::ParamValue(boxes[i]) : 0.0; };
    std::array<double, 7> init{};
    if (specimen == u"Clay") {
        init[0] = box(0);
        init[1] = box(1);
        init[2] = box(5);
        init[3] = box(6);
    } else {
        for (int i = 0; i < 7; ++i)
            init[size_t(i)] = box(i);
    }
    return init;
}

double StartingBackPressure(QStringView specimen) { return specimen == u"Gravel" ? 700 : 70; }

} // namespace triaxial

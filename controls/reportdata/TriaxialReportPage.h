#pragma once
// What the report pages of a triaxial test share: the title box, "Test Type:", the granular
// specimen grid (up to seven captions with their value labels), the chart heading with the
// two report chart frames, the footer ("Created by:", "Date:") and the rules above the
// specimen grid, the charts and the footer and below the title. A page's layout says where
// they stand; what lies below the charts (and its rule) is each page's own.
#include <QString>
#include <Qt>

#include <array>
#include <span>

class QLabel;
class QLineEdit;

namespace lx {

class ChartFrame;
class PictureBox;
class ReportPage;

// Where a page sets the shared elements, in twips: the single-test report's places unless it
// says otherwise.
struct TriaxialPageLayout {
    double shift = 0; // every element this far right of its place (negative: left)
    Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int rows = 7;           // the value grid's rows 0 to rows - 1
    double rowHeight = 240; // of the test type, the value grid and the date
    // The captions' widths in the grid's left and right column; 0: up to their values.
    double leftCaptionWidth = 0, rightCaptionWidth = 0;
    double chartTop = 2820;          // the chart heading; its rule 120 above it, the frames 420 below
    double chartHeadingWidth = 7000; // 0: as wide as its text
    double footerTop = 8100;         // "Created by:", "Date:" and the date
    double footerRule = 7980;
};

// A report control holds these as a base beside its ReportPage, so that its callers reach
// them as its own members (ctlLXTestReport->txtTitle).
struct TriaxialReportPage {
    QLineEdit* txtTitle;
    QLabel* lblType;
    QLabel* lblTestType;
    QLabel* lblConditions;
    std::array<QLabel*, 7> lblInit; // null past the layout's rows
    std::array<QLabel*, 7> lblInitValues;
    QLabel* lblChart;
    ChartFrame* picFrame1;
    ChartFrame* picFrame2;
    PictureBox* picDraw1;
    PictureBox* picDraw2;
    QLabel* lblTitleChart1;
    QLabel* lblTitleChart2;
    QLabel* lblName;
    QLabel* lblDate;
    QLabel* lblDateValue;

    // The value rows 0 to rows - 1 from nInit in the classic number text; zeros are left
    // empty with skipZeros. Rows the array does not reach stay as they are.
    void showValues(std::span<const double> nInit, int rows, bool skipZeros) const;
    // The title box's text, shown from its start (a long reference is cut at its end, and
    // whole in the box's tool tip).
    void showTitle(const QString& title) const;
    // The date label: today in the short date form.
    void showDate() const;
    // Puts the footer after what the page made below its charts, in the order a screen
    // reader reads the page's labels (the order of its children).
    void readFooterLast() const;
};

// Adds the shared elements to the page where the layout sets them. The rules run from
// 120 + shift to 7860 + shift.
TriaxialReportPage addTriaxialReportPage(ReportPage& page, const TriaxialPageLayout& layout = {});

} // namespace lx

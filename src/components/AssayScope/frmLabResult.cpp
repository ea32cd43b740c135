/*
 * Lays out and fills the result window. build places eight captioned labels, the result grid and
 * two buttons. Form_Load then fills the labels from the viewer's patient fields and the first
 * line's result date, and Fill_Result turns Lines into grid rows. Lines must already be sorted by
 * section, examination and request, because headings are inserted only where neighbouring lines
 * differ. Printing goes through the Print callback the component sets; the window itself only
 * decides whether to offer it.
 */
#include "components/AssayScope/frmLabResult.h"

#include "components/AssayScope/AssayWindow.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "platform/reports/ReportPrinting.h"

#include <algorithm>

namespace caretide::AssayScope {

namespace {

// These are grid column indexes. Fixed is the narrow leading column, so Test is column 1.
enum Column { Fixed, Test, Result, Unit, NormalValues, Flag };

constexpr int Margin = 120;

} // namespace

void frmLabResult::build(QWidget *window)
{
    setCaption(QStringLiteral("Laboratory Result"));
    setBorder(Border::FixedDialog, true);
    setClientSizeTwips(11280, 7560);
    centerOnScreen();

    // Two columns of four captioned values: the patient on the left, the result on the right.
    const char *captions[] = {"Patient", "Hospital No.", "Admission No.", "Room", "Age / Sex", "Charge Slip", "Request No.", "Result Date"};
    for (int i = 0; i < 8; ++i) {
        // Captions 0 to 3 go in the left column and 4 to 7 in the right. For i = 5 the caption
        // sits at left 5760, top 120 + 1 × 360 = 480, and its value label starts 1380 twips
        // further right.
        const int left = i < 4 ? Margin : 5760;
        const int top = Margin + (i % 4) * 360;
        controls::Label *caption = addAt(lblCaption, i, QStringLiteral("lblCaption"), window);
        caption->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(caption, left, top + 30, 1320, 255);
        controls::Label *value = addAt(lblValue, i, QStringLiteral("lblValue"), window);
        value->setBorder(true);
        value->setBackColor(forms::Colors::white());
        forms::placeTwips(value, left + 1380, top, 3900, 300);
    }

    add(grdResult, QStringLiteral("grdResult"), window);
    forms::placeTwips(grdResult, Margin, 1620, 11040, 5280);
    grdResult->setSelectionMode(controls::flexSelectionByRow);

    add(cmdPrint, QStringLiteral("cmdPrint"), window);
    cmdPrint->setCaption(QStringLiteral("&Print"));
    forms::placeTwips(cmdPrint, 8520, 7020, 1260, 420);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 9900, 7020, 1260, 420);
    setCancelButton(cmdClose);

    // Print is checked before the call so that a window shown without a print callback does
    // nothing when Print is clicked.
    cmdPrint->Click = [this] {
        if (Print)
            Print();
    };
    cmdClose->Click = [this] { Unload(); };
}

void frmLabResult::Form_Load()
{
    if (Viewer) {
        const AssayWindow &v = *Viewer;
        // " / " goes between age and sex only when both are present. With one missing the other
        // shows alone, and with both missing the label is empty.
        const QString ageSex = v.Age.trimmed().isEmpty() || v.Sex.trimmed().isEmpty()
                                   ? (v.Age.trimmed() + v.Sex.trimmed())
                                   : v.Age.trimmed() + QStringLiteral(" / ") + v.Sex.trimmed();
        // The values follow the order of the captions in build, index for index. The result date
        // is taken from the first line only.
        const QString values[] = {v.PatientName.trimmed(), v.HospitalNumber, v.IDNumber, v.RoomNumber, ageSex, v.CSNumber,
                                  v.RequestNum.isEmpty() ? QStringLiteral("(all of the charge slip)") : v.RequestNum,
                                  Lines.empty() ? QString() : Format(Lines.front().resulted, QStringLiteral("mm/dd/yyyy hh:mm AM/PM"))};
        for (int i = 0; i < 8; ++i)
            lblValue[static_cast<size_t>(i)]->setCaption(values[i]);
    }
    // Offered to whoever may print the result now; the print itself asks again.
    cmdPrint->setEnabled(!Lines.empty() && reports::printAllowed(resultTemplatePath()));
    Fill_Result();
}

// A bold row per section and, where an examination has several tests, per examination; then one row
// per test.
void frmLabResult::Fill_Result()
{
    enum class Kind { Section, Examination, Test };
    struct Row {
        Kind kind;
        const LabResultLine *line;
    };
    std::vector<Row> rows;
    // A section row goes in wherever a line's section differs from the line before. An examination
    // row goes in only when a request's first line is followed by another line of the same
    // request, so an examination reported as one value gets no heading of its own.
    for (size_t i = 0; i < Lines.size(); ++i) {
        const LabResultLine &line = Lines[i];
        const LabResultLine *previous = i > 0 ? &Lines[i - 1] : nullptr;
        const LabResultLine *next = i + 1 < Lines.size() ? &Lines[i + 1] : nullptr;
        if (!previous || previous->section != line.section)
            rows.push_back({Kind::Section, &line});
        const bool firstOfRequest = !previous || previous->requestNum != line.requestNum;
        if (firstOfRequest && next && next->requestNum == line.requestNum)
            rows.push_back({Kind::Examination, &line});
        rows.push_back({Kind::Test, &line});
    }

    controls::FlexGrid &grid = *grdResult;
    grid.Clear();
    grid.setCols(6);
    // Row 0 is the heading row. At least one further row is kept so that an empty result has a row
    // for its message.
    grid.setRows(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    grid.setFormatString(QStringLiteral(" |<Examination / Test|<Result|<Unit|<Normal Values|^Flag"));
    const int widths[] = {1, 3960, 2160, 1320, 2760, 600};
    for (int c = 0; c < 6; ++c)
        grid.setColWidth(c, widths[c]);
    if (rows.empty())
        grid.setTextMatrix(1, Test, QStringLiteral("No verified result."));

    const QColor sectionBand = forms::vbColor(0x00F0E0D0);
    const QColor outOfRange = forms::vbColor(0x000000C0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const LabResultLine &line = *rows[i].line;
        switch (rows[i].kind) {
        case Kind::Section:
            grid.setTextMatrix(r, Test, line.section.isEmpty() ? QStringLiteral("OTHER EXAMINATIONS") : line.section.toUpper());
            for (int c = Test; c <= Flag; ++c) {
                grid.setCellBackColor(r, c, sectionBand);
                grid.setCellFontBold(r, c, true);
            }
            break;
        case Kind::Examination:
            grid.setTextMatrix(r, Test, line.examination);
            grid.setCellFontBold(r, Test, true);
            break;
        case Kind::Test: {
            // A test is indented when the row before it is its examination row or another test of
            // the same request. A test right after a section row, or a one-value examination,
            // stays flush.
            const bool underExamination = i > 0 && rows[i - 1].kind != Kind::Section
                                          && rows[i - 1].line->requestNum == line.requestNum;
            grid.setTextMatrix(r, Test, underExamination ? QStringLiteral("    ") + line.test : line.test);
            grid.setTextMatrix(r, Result, line.result);
            grid.setTextMatrix(r, Unit, line.unit);
            grid.setTextMatrix(r, NormalValues, line.normalValue);
            grid.setTextMatrix(r, Flag, line.flag);
            // A test with any flag gets its result and flag cells coloured and bold.
            if (!line.flag.isEmpty())
                for (int c : {static_cast<int>(Result), static_cast<int>(Flag)}) {
                    grid.setCellForeColor(r, c, outOfRange);
                    grid.setCellFontBold(r, c, true);
                }
            break;
        }
        }
    }
}

} // namespace caretide::AssayScope

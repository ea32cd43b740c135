// The discharge order's billing checklist: items marked pending or done before the order goes to billing.
#include "discharge/order/frmHBPS.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QPainter>
#include <QPolygonF>

namespace caretide {

namespace {

// Columns 1 and 2 are the only visible ones (widths 300 and 3400). The item number in column 3 and
// the state in column 4 are hidden at width 0, yet every picture, click and send reads them.
constexpr int PictureCol = 1;
constexpr int DescriptionCol = 2;
constexpr int ItemCol = 3;
constexpr int StateCol = 4;

// These values are used as ListImage indices, so they hold only while buildCheckListLegend adds
// the three pictures in this same order: Unchecked first, Checked second, Crossed third.
enum Picture { Unchecked = 1, Checked = 2, Crossed = 3 };

// The pictures of the list, 20 x 18 pixels: an empty box, a green tick in it, a red cross in it.
QPixmap checkBoxPicture(Picture picture)
{
    // An Unchecked picture is only the grey 13 x 13 box; the two other cases draw their mark
    // inside that box.
    QPixmap pixmap(20, 18);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawRect(3, 2, 13, 13);
    if (picture == Checked) {
        painter.setPen(QPen(QColor(0, 160, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(5.5, 8.5), QPointF(8.5, 12), QPointF(14.5, 4.5)}));
    } else if (picture == Crossed) {
        painter.setPen(QPen(QColor(220, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6, 5), QPointF(13.5, 12.5));
        painter.drawLine(QPointF(13.5, 5), QPointF(6, 12.5));
    }
    return pixmap;
}

// Items 1 to 5 carry their description into the remarks while pending; an item number reads as the
// number its text starts with, 0 when it starts with none.
bool writesRemarks(const QString &itemText)
{
    // Val reads the leading number of the trimmed text. "4. Laboratory" gives 4 and writes
    // remarks; "12" gives 12 and does not; an empty item gives 0 and does not.
    const int item = static_cast<int>(Val(Trim(itemText)));
    return item >= 1 && item <= 5;
}

// Letters and digits make up words; spaces and punctuation end them, for the word-boundary test in
// withoutDescription.
bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// The remarks without the description wherever it stands as words of its own (case-sensitive); the same
// letters inside a longer word stay.
QString withoutDescription(const QString &remarks, const QString &description)
{
    // An empty description would match at every position and never move the search on, so it
    // returns before the loop.
    if (description.isEmpty())
        return Trim(remarks);
    QString text = remarks;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(description, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        const qsizetype end = at + description.size();
        // A boundary is needed only where the description itself begins or ends with a word
        // character. With remarks "Pending labs", "labs" at 8 follows a space and is removed,
        // leaving "Pending". "lab" is not removed, because it is followed by 's'.
        const bool startsWord = at == 0 || !isWordCharacter(text[at - 1]) || !isWordCharacter(description.front());
        const bool endsWord = end == text.size() || !isWordCharacter(text[end]) || !isWordCharacter(description.back());
        if (startsWord && endsWord) {
            text.remove(at, description.size());
            // After a removal the text shifts left, so the search starts again at the same index.
            // Each pass either shortens the text or moves from forward, so the loop ends.
            from = at;
        } else {
            from = at + 1;
        }
    }
    // Only the ends are trimmed; the spaces around a removed description stay inside the text.
    return Trim(text);
}

} // namespace

void frmHBPS::buildCheckListLegend()
{
    // The image list is filled first, because the legend pictures here and every grid cell picture
    // are taken from it.
    add(ImageList1, QStringLiteral("ImageList1"), fraCheckList);
    ImageList1->add(QStringLiteral("Unchecked"), checkBoxPicture(Unchecked));
    ImageList1->add(QStringLiteral("Checked"), checkBoxPicture(Checked));
    ImageList1->add(QStringLiteral("Crossed"), checkBoxPicture(Crossed));

    const struct {
        const char *caption;
        int left;
        int top;
        int width;
    } labels[] = {{"Guideline: Click on the item to Select/Unselect", 120, 2430, 3855},
                  {"Checked/Done", 1380, 2760, 1200},
                  {"Pending", 2940, 2760, 900},
                  {"LEGEND:", 120, 2760, 800}};
    // Index i matches lblMessage's layout in the header: 0 is the guideline and 3 is "LEGEND:".
    // Each label is placed in twips at a height of 255.
    for (int i = 0; i < 4; ++i) {
        addAt(lblMessage, i, QStringLiteral("lblMessage"), fraCheckList);
        lblMessage[i]->setCaption(QLatin1String(labels[i].caption));
        forms::placeTwips(lblMessage[i], labels[i].left, labels[i].top, labels[i].width, 255);
    }
    lblMessage[3]->setForeColor(forms::vbColor(0x0000FF));
    for (int i = 0; i < 2; ++i) {
        addAt(imgLegend, i, QStringLiteral("imgLegend"), fraCheckList);
        // The tick marks done and the cross marks pending, as the accessible names below and the
        // click toggle's "1"/"2" states agree.
        imgLegend[i]->setPicture(ImageList1->ListImage(i == 0 ? Checked : Crossed));
        forms::placeTwips(imgLegend[i], i == 0 ? 960 : 2580, 2730, 300, 270);
    }
    imgLegend[0]->setAccessibleName(QStringLiteral("Checked/Done picture"));
    imgLegend[1]->setAccessibleName(QStringLiteral("Pending picture"));
}

void frmHBPS::Load_BillingCheckList()
{
    // The hospital settings are read fresh before the flag is tested. A disallowed list only
    // disables the grid, and Write_Order then stores no checklist items.
    Load_HospitalInfo();
    if (!HospitalInfo.IsAllowBillingCheckListEntry) {
        mshFlexCheckList->setEnabled(false);
        return;
    }
    fraCheckList->setEnabled(true);
    mshFlexCheckList->setEnabled(true);
    controls::FlexGrid &grid = *mshFlexCheckList;
    grid.setRedraw(false);
    grid.Clear();
    grid.setCols(10);
    grid.setRows(2);
    // The list comes from the station's stored procedure, called with the trimmed admission
    // number.
    grid.setDataSource(sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_BillingCheckList"),
                                               {Trim(loadedChart().idNum)}));
    // Set after filling: the grid sizes its columns to the rows it takes.
    const int widths[] = {0, 300, 3400, 0, 0};
    for (int c = 0; c < 5; ++c)
        grid.setColWidth(c, widths[c]);
    for (int c = 5; c < grid.Cols(); ++c)
        grid.setColWidth(c, 0);

    // Row 0 is the header; the item rows start at 1.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, ItemCol).isEmpty() && grid.TextMatrix(row, DescriptionCol).isEmpty())
            continue; // the empty row of a list without items
        grid.setCell(row, PictureCol);
        grid.setRowHeight(row, 280);
        const QString state = Trim(grid.TextMatrix(row, StateCol));
        // State "0" shows an empty box and "1" shows a cross (pending). Any other state, "2" or
        // blank alike, shows a tick.
        if (state == QLatin1String("0")) {
            grid.setCellPicture(ImageList1->ListImage(Unchecked));
        } else if (state == QLatin1String("1")) {
            grid.setCellPicture(ImageList1->ListImage(Crossed));
            const int item = static_cast<int>(Val(Trim(grid.TextMatrix(row, ItemCol))));
            // At load only items 4 and 5 fill the remarks, and only while the remarks are blank.
            // If both are pending, the first one met fills the remarks and the second is skipped.
            if ((item == 4 || item == 5) && Trim(txtRemarks->Text()).isEmpty())
                txtRemarks->setText(Trim(grid.TextMatrix(row, DescriptionCol)));
        } else {
            grid.setCellPicture(ImageList1->ListImage(Checked));
        }
    }
    // The list opens at its first item, not scrolled to the last one painted.
    if (grid.Rows() > 1) {
        // Painting moved the current cell down the rows; it is put back on the first item.
        grid.setCell(1, PictureCol);
        grid.setTopRow(1);
    }
    grid.setRedraw(true);
}

void frmHBPS::mshFlexCheckList_Click()
{
    controls::FlexGrid &grid = *mshFlexCheckList;
    // Row 0 is the header, and a row with neither item nor description is the empty row of an
    // empty list.
    const int row = grid.Row();
    if (row < 1 || (grid.TextMatrix(row, ItemCol).isEmpty() && grid.TextMatrix(row, DescriptionCol).isEmpty()))
        return; // no item there
    grid.setRedraw(false);
    grid.setCell(row, PictureCol);
    const QString description = Trim(grid.TextMatrix(row, DescriptionCol));
    const bool remarks = writesRemarks(grid.TextMatrix(row, ItemCol));
    // Every state except "1" ("0", "2" or blank) becomes "1", pending. A pending item becomes "2",
    // done. A "0" item therefore never returns to "0" once clicked.
    if (Trim(grid.TextMatrix(row, StateCol)) != QLatin1String("1")) {
        grid.setCellPicture(ImageList1->ListImage(Crossed));
        grid.setTextMatrix(row, StateCol, QStringLiteral("1"));
        // Marking an item pending appends its description, so "Call PhilHealth" plus item "2 Xray
        // film" gives "Call PhilHealth Xray film". Marking it done takes that description out
        // again through withoutDescription.
        if (remarks)
            txtRemarks->setText(Trim(txtRemarks->Text() + u' ' + description));
    } else {
        grid.setCellPicture(ImageList1->ListImage(Checked));
        grid.setTextMatrix(row, StateCol, QStringLiteral("2"));
        if (remarks)
            txtRemarks->setText(withoutDescription(txtRemarks->Text(), description));
    }
    grid.setRedraw(true);
}

} // namespace caretide

#include "common/SpecimenList.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "requests/entry/requestentry_data.h"

namespace caretide {

void resetSpecimenList(controls::FlexGrid &grid)
{
    grid.Clear();
    grid.setRows(2);
    grid.setCols(3);
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 3000);
    grid.setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

void fillSpecimenList(controls::FlexGrid &grid, const QString &examId)
{
    resetSpecimenList(grid);
    db::Recordset rs = labSpecimens(examId);
    for (int row = 1; !rs.eof(); rs.moveNext(), ++row) {
        if (row >= grid.Rows())
            grid.setRows(row + 1);
        grid.setTextMatrix(row, 1, textOf(rs.value(QStringLiteral("Code"))));
        grid.setTextMatrix(row, 2, textOf(rs.value(QStringLiteral("Description"))));
    }
}

} // namespace caretide

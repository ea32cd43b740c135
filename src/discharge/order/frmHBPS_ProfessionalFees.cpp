// The discharge order's professional fees: the admission's doctors and their fees.
#include "discharge/order/frmHBPS.h"

#include "platform/controls/FlexGrid.h"

namespace caretide {

void frmHBPS::Show_FeeEditor(int Col, int Row)
{
    mshflxPF->setCell(Row, Col);
    const QRect cell = mshflxPF->visualRect(mshflxPF->model().index(Row, Col));
    txtEntry->setGeometry(QRect(mshflxPF->viewport()->mapTo(frmGridPF, cell.topLeft()), cell.size()));
    txtEntry->setText(mshflxPF->TextMatrix(Row, Col));
    txtEntry->setVisible(true);
}

void frmHBPS::Load_ProfessionalFees()
{
    // For now: the attending and other doctors of the admission are listed here with the fee grid.
}

} // namespace caretide

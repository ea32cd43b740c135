#pragma once

#include "platform/controls/Controls.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "List of Posted Medicines ( IN-PATIENT )": the medicines posted to the admission IDNUM (issued,
// adjusted and returned lines) with their totals; "&Reprint" prints the credit-memo slip of a returned
// line again. The search box, "&Print List", "Print &Drug Profile", the discount and "&Senior Citizen"
// stay hidden: the window is always opened for IDNUM.
class frmListPosted : public forms::FormOf<frmListPosted> {
public:
    frmListPosted() : FormOf("frmListPosted") {}

    QString IDNUM; // the admission to list; set by the opener

    // Columns of the bound list that the window reads.
    enum Column : int { RefCol = 1, KindCol = 5, AmountCol = 7, DetailsCol = 13 };

    // The patient boxes: 7 admission, 0 hospital number, 4 room, 1 name, 2 doctor, 3 station, 5 age,
    // 6 sex; Label1 are their captions.
    std::vector<controls::Label *> lblPatInfo;
    std::vector<controls::Label *> Label1;
    controls::Frame *fraPatInfo = nullptr;
    controls::Frame *fraList = nullptr;
    controls::FlexGrid *flexMSHList = nullptr;
    // The totals' boxes and their captions ("Total Posted:", "Total Returned:", "Total Adjusted:",
    // "Total:", and the hidden "Total Discount:").
    controls::Label *lblTotalPosted = nullptr;
    controls::Label *lblTotalReturn = nullptr;
    controls::Label *lblAdjusted = nullptr;
    controls::Label *lblTotal = nullptr;
    controls::Label *lblTotalDiscount = nullptr;
    std::vector<controls::Label *> lblCaption; // 0 posted, 1 returned, 2 adjusted, 3 total
    controls::Label *lblDiscount = nullptr;
    controls::CommandButton *cmdPrint = nullptr; // "&Reprint"
    controls::CommandButton *cmdClose = nullptr;
    controls::TextBox *txtFind = nullptr;               // hidden
    controls::CommandButton *cmdFind = nullptr;         // hidden
    controls::CommandButton *cdmPrintPosted = nullptr;  // "&Print List", hidden
    controls::CommandButton *cmdDrugProfile = nullptr;  // "Print &Drug Profile", hidden
    controls::CheckBox *chkSenior = nullptr;            // hidden

    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

    void ClearGridList();
    void ClearAll();
    void ComputeTotals();
    void Emphasize(controls::FlexGrid &grid, bool highlight);
    // Writes the credit memo's print lines again and shows its slip (option 1) or the adjustment slip.
    // Errors reach the caller under this window's name.
    void GetCreditMemo(const QString &IDNum, const QString &CreditMemo, int Option);

    // The buttons, reached directly by the tests.
    void cmdFind_Click();
    void cmdPrint_Click();
    void cdmPrintPosted_Click();
    void cmdDrugProfile_Click();
    void flexMSHList_Click();

protected:
    void build(QWidget *window) override;

private:
    void txtFind_KeyPress(int &KeyAscii);
    QString label(int index) const;

    db::Recordset m_list;
};

} // namespace caretide

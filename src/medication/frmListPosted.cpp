#include "medication/frmListPosted.h"

#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/GatedWork.h"
#include "medication/returns_data.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/modStart.h"

#include <QEvent>
#include <QFont>
#include <QHelpEvent>
#include <QToolTip>
#include <cmath>

namespace caretide {

namespace {

enum Info : int { Hospital = 0, Name = 1, Doctor = 2, Station = 3, Room = 4, Age = 5, Sex = 6, Admission = 7 };

// The grid's tool tip names the line under the mouse: its full item name and remarks.
class RowToolTip : public QObject {
public:
    explicit RowToolTip(controls::FlexGrid *grid) : QObject(grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const int row = m_grid->indexAt(help->pos()).row();
        const QString text = row >= m_grid->FixedRows() && frmListPosted::DetailsCol < m_grid->Cols()
                                 ? m_grid->TextMatrix(row, frmListPosted::DetailsCol)
                                 : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, m_grid);
        return true;
    }

private:
    controls::FlexGrid *m_grid;
};

// The leading number of a shown amount, its thousands separators dropped; 0 without one.
double shownAmount(const QString &text)
{
    return Val(QString(text).remove(u','));
}

QString totalText(double value)
{
    return FormatNumber(value, QStringLiteral("###,###,##0.00"));
}

} // namespace

QString frmListPosted::label(int index) const
{
    return lblPatInfo[static_cast<size_t>(index)]->Caption();
}

void frmListPosted::build(QWidget *window)
{
    setCaption(QStringLiteral("List of Posted Medicines ( IN-PATIENT )"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(13560, 7800);
    centerOnScreen();
    KeyPreview = true;

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);

    add(fraPatInfo, QStringLiteral("fraPatInfo"), window);
    fraPatInfo->setTitle(QStringLiteral("Patient Information"));
    forms::placeTwips(fraPatInfo, 120, 60, 13320, 1560);
    struct Place {
        int index;
        const char *caption;
        int left;
        int line;
        int width;
    };
    static const Place places[] = {{Admission, "&Admission No.", 120, 0, 2400}, {Hospital, "Hospital No.", 4080, 0, 1800},
                                   {Room, "Room No.", 7440, 0, 2400},          {Name, "Name", 120, 1, 5160},
                                   {Doctor, "Doctor", 7440, 1, 4680},          {Station, "Station", 120, 2, 5160},
                                   {Age, "Age", 7440, 2, 1560},                {Sex, "Sex", 10440, 2, 1080}};
    for (const Place &p : places) {
        const int top = 270 + p.line * 405;
        controls::Label *caption = addAt(Label1, p.index, QStringLiteral("Label1"), fraPatInfo);
        caption->setCaption(QString::fromLatin1(p.caption));
        forms::placeTwips(caption, p.left, top + 30, p.index == Admission ? 1260 : 1020, 255);
        controls::Label *box = addAt(lblPatInfo, p.index, QStringLiteral("lblPatInfo"), fraPatInfo);
        box->setBorder(true);
        box->setBackColor(Qt::white);
        box->setFont(bold);
        forms::placeTwips(box, p.left + (p.index == Admission ? 1320 : 1080), top, p.width, 315);
    }

    add(fraList, QStringLiteral("fraList"), window);
    fraList->setTitle(QStringLiteral("&List of Posted Medicines"));
    forms::placeTwips(fraList, 120, 1680, 13320, 4860);
    add(flexMSHList, QStringLiteral("flexMSHList"), fraList);
    forms::placeTwips(flexMSHList, 120, 270, 13080, 4470);
    flexMSHList->setAccessibleName(QStringLiteral("Posted medicines"));
    flexMSHList->viewport()->installEventFilter(new RowToolTip(flexMSHList));
    Label1[Admission]->setBuddy(flexMSHList); // Alt+A leads to the list

    // The totals, right-aligned boxes beside their captions.
    const auto total = [&](controls::Label *&box, const char *name, int index, const char *caption, int left) {
        controls::Label *text = addAt(lblCaption, index, QStringLiteral("lblCaption"), window);
        text->setCaption(QString::fromLatin1(caption));
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        forms::placeTwips(text, left, 6660, 1380, 315);
        add(box, QString::fromLatin1(name), window);
        box->setBorder(true);
        box->setBackColor(Qt::white);
        box->setFont(bold);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        forms::placeTwips(box, left + 1440, 6630, 1680, 345);
    };
    total(lblTotalPosted, "lblTotalPosted", 0, "Total Posted:", 120);
    total(lblTotalReturn, "lblTotalReturn", 1, "Total Returned:", 3360);
    total(lblAdjusted, "lblAdjusted", 2, "Total Adjusted:", 6600);
    total(lblTotal, "lblTotal", 3, "Total:", 9840);
    add(lblDiscount, QStringLiteral("lblDiscount"), window);
    lblDiscount->setCaption(QStringLiteral("Total Discount:"));
    forms::placeTwips(lblDiscount, 120, 7140, 1380, 315);
    lblDiscount->setVisible(false);
    add(lblTotalDiscount, QStringLiteral("lblTotalDiscount"), window);
    lblTotalDiscount->setBorder(true);
    forms::placeTwips(lblTotalDiscount, 1560, 7110, 1680, 345);
    lblTotalDiscount->setVisible(false);
    add(chkSenior, QStringLiteral("chkSenior"), window);
    chkSenior->setCaption(QStringLiteral("&Senior Citizen"));
    forms::placeTwips(chkSenior, 3360, 7140, 1800, 315);
    chkSenior->setVisible(false);

    add(txtFind, QStringLiteral("txtFind"), window);
    forms::placeTwips(txtFind, 5280, 7140, 1560, 315);
    txtFind->setAccessibleName(QStringLiteral("Admission to list"));
    txtFind->setVisible(false);
    txtFind->setEnabled(false);
    const auto button = [&](controls::CommandButton *&slot, const char *name, const char *caption, int left, int width) {
        add(slot, QString::fromLatin1(name), window);
        slot->setCaption(QString::fromLatin1(caption));
        forms::placeTwips(slot, left, 7140, width, 480);
    };
    button(cmdFind, "cmdFind", "&Find", 6900, 900);
    button(cdmPrintPosted, "cdmPrintPosted", "&Print List", 7860, 1200);
    button(cmdDrugProfile, "cmdDrugProfile", "Print &Drug Profile", 9120, 1560);
    button(cmdPrint, "cmdPrint", "&Reprint", 10800, 1260);
    button(cmdClose, "cmdClose", "&Close", 12180, 1260);
    for (controls::CommandButton *hidden : {cmdFind, cdmPrintPosted, cmdDrugProfile}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    cdmPrintPosted->setToolTipText(QStringLiteral("Print Posted Drugs"));
    cmdDrugProfile->setToolTipText(QStringLiteral("Print Posted Drugs"));
    cmdPrint->setToolTipText(QStringLiteral("Print Charge Slip/Credit Memo"));
    cmdClose->setToolTipText(QStringLiteral("Close this Window"));

    flexMSHList->Click = [this] { flexMSHList_Click(); };
    flexMSHList->EnterCell = [this] { Emphasize(*flexMSHList, true); };
    flexMSHList->LeaveCell = [this] { Emphasize(*flexMSHList, false); };
    flexMSHList->GotFocus = [this] { Emphasize(*flexMSHList, true); };
    txtFind->Change = [this] {
        if (!cmdFind->isEnabled())
            cmdFind->setEnabled(true);
    };
    txtFind->KeyPress = [this](int &KeyAscii) { txtFind_KeyPress(KeyAscii); };
    cmdFind->Click = [this] { cmdFind_Click(); };
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    cdmPrintPosted->Click = [this] { cdmPrintPosted_Click(); };
    cmdDrugProfile->Click = [this] { cmdDrugProfile_Click(); };
    cmdClose->Click = [this] { Unload(); };
}

void frmListPosted::Form_Load()
{
    m_list = db::Recordset();
    cmdPrint->setEnabled(false);
    ClearGridList();
    if (!IDNUM.isEmpty()) {
        txtFind->setText(Trim(IDNUM));
        txtFind->setEnabled(false);
        cmdFind_Click();
    }
    chkSenior->setEnabled(false);
}

void frmListPosted::Form_KeyDown(int &KeyCode, int)
{
    if (KeyCode == vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

void frmListPosted::ClearGridList()
{
    controls::FlexGrid &grid = *flexMSHList;
    grid.Clear();
    grid.setFormatString(
        QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Drug Name |<Drug Code |<Transaction |<Quantity |<Encoder"));
    grid.setCols(14);
    grid.setRows(2);
    const int u = static_cast<int>(std::lround(forms::pixelsToTwips(grid.width()) / 11.0));
    const int widths[14] = {u + 200, u + 100, 3 * u - 100, 3 * u - 100, u,         u + 100,     u,
                            u,       u,       3 * u - 100, 3 * u - 100, u,         0,           0};
    for (int c = 0; c < 14; ++c)
        grid.setColWidth(c, widths[c]);
}

void frmListPosted::ClearAll()
{
    txtFind->setText(QString());
    for (controls::Label *box : lblPatInfo)
        box->setCaption(QString());
    ClearGridList();
}

void frmListPosted::txtFind_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        cmdFind_Click();
    } else if (KeyAscii >= 'a' && KeyAscii <= 'z') {
        KeyAscii = KeyAscii - 'a' + 'A';
    }
}

void frmListPosted::cmdFind_Click()
{
    const QString search = Trim(txtFind->Text());
    if (search.isEmpty())
        return;
    PersonData::PersonInfo &person = *objPersonInfo;
    if (!person.LoadInfo(search)) {
        MsgBox(QStringLiteral("Patient number not found!"), vbInformation, QStringLiteral("Notification"));
        if (txtFind->isVisible() && txtFind->isEnabled())
            txtFind->SetFocus();
        return;
    }
    ClearAll();
    controls::FlexGrid &grid = *flexMSHList;
    grid.setRedraw(false);
    txtFind->setText(u' ' + person.AdmissionNumber);
    lblPatInfo[Hospital]->setCaption(u' ' + person.HospitalNumber);
    lblPatInfo[Station]->setCaption(u' ' + person.StationID + QStringLiteral(" - ") + person.Station);
    lblPatInfo[Name]->setCaption(u' ' + person.PatientName);
    lblPatInfo[Doctor]->setCaption(u' ' + person.Doctor);
    lblPatInfo[Room]->setCaption(u' ' + person.RoomNumber + QStringLiteral(" - ") + person.Room);
    lblPatInfo[Age]->setCaption(u' ' + person.Age);
    lblPatInfo[Sex]->setCaption(u' ' + person.Sex.left(1));
    lblPatInfo[Admission]->setCaption(u' ' + person.AdmissionNumber);
    cmdFind->setEnabled(false);

    m_list = objMedItem->Drug().ListPostedDrugs(Trim(txtFind->Text()), 2);
    if (m_list.recordCount() < 1) {
        ClearGridList();
        chkSenior->setEnabled(false);
    } else {
        grid.setDataSource(m_list);
        chkSenior->setEnabled(true);
        ComputeTotals();
    }

    const db::Recordset senior = sharedConnection().execute(
        QStringLiteral("SELECT PharmaSeniorDiscounted FROM Patient_Data..tbPatient WHERE IdNum = ?"), {Trim(person.AdmissionNumber)});
    chkSenior->setValue(!senior.eof() && senior.value(0).toBool() ? 1 : 0);

    grid.setRedraw(true);
    grid.setCell(1, 0);
    if (IDNUM.isEmpty() && grid.isEnabled())
        grid.SetFocus();
    Emphasize(grid, true);
}

void frmListPosted::ComputeTotals()
{
    double posted = 0;
    double returned = 0;
    double adjusted = 0;
    const controls::FlexGrid &grid = *flexMSHList;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString kind = Trim(grid.TextMatrix(r, KindCol)).toUpper();
        const double amount = shownAmount(grid.TextMatrix(r, AmountCol));
        if (kind == QLatin1String("ISSUED"))
            posted += amount;
        else if (kind == QLatin1String("ADJUSTED"))
            adjusted += amount;
        else
            returned += amount;
    }
    lblTotalPosted->setCaption(totalText(posted));
    lblTotalReturn->setCaption(totalText(returned));
    lblAdjusted->setCaption(totalText(adjusted));
    lblTotal->setCaption(totalText(posted - adjusted - returned));
}

void frmListPosted::Emphasize(controls::FlexGrid &grid, bool highlight)
{
    if (grid.Rows() < 1)
        return;
    grid.setCellBackColor(forms::vbColor(highlight ? forms::SystemColor::InfoBackground : forms::SystemColor::Window));
    grid.setCellForeColor(forms::vbColor(forms::SystemColor::WindowText));
}

// Only a line whose kind reads exactly "Returned" can be reprinted.
void frmListPosted::flexMSHList_Click()
{
    const controls::FlexGrid &grid = *flexMSHList;
    cmdPrint->setEnabled(grid.Row() >= 1 && Trim(grid.TextMatrix(grid.Row(), KindCol)) == QLatin1String("Returned"));
}

// A reprint writes the slip's print lines again: pharmacy work, asked as every pharmacy button asks it (an
// administrator may have taken the right since the list opened).
void frmListPosted::cmdPrint_Click()
{
    if (workRightRefused(Work::RequestMedicines))
        return;
    cmdPrint->setEnabled(false);
    const controls::FlexGrid &grid = *flexMSHList;
    const int row = grid.Row();
    if (row >= 1 && Trim(grid.TextMatrix(row, KindCol)) == QLatin1String("Returned")) {
        try {
            GetCreditMemo(Trim(txtFind->Text()), Trim(grid.TextMatrix(row, RefCol)), 1);
        } catch (const Error &e) {
            MsgBox(QStringLiteral("Error While Reprinting Credit Memo  ") + e.description(), vbOKOnly);
        }
    }
    cmdPrint->setEnabled(true);
}

void frmListPosted::GetCreditMemo(const QString &IDNum, const QString &CreditMemo, int Option)
{
    const QString remarks = creditMemoRemarks(CreditMemo);
    const QString user = objSignOn->EmployeeCode;
    QString dispenser;
    QString encoder;
    try {
        if (!rebuildCreditMemoLines(user, IDNum, CreditMemo, objMedItem->Drug(), dispenser, encoder))
            return;
    } catch (const Error &e) {
        throw Error(e.number(), e.description(), QStringLiteral("frmListPosted.GetChargeRecords"), e.isRefusal() ? Error::Refusal : Error::Fault);
    }
    PersonData::PersonInfo &person = *objPersonInfo;
    if (!person.LoadInfo(IDNum))
        return;
    QVariantList values{Trim(person.PatientName), Trim(person.AdmissionNumber), Trim(person.RoomNumber), Trim(person.HospitalNumber),
                        Trim(dispenser),          Trim(encoder),                Trim(user),              Trim(CreditMemo),
                        HospitalInfo.Company,     HospitalInfo.Address1};
    if (Option == 1) {
        values << remarks;
        Open_Report(programFolder() + QStringLiteral("\\Reports\\CMSlip.rpt"), values);
        Show_Report(false, QStringLiteral("Reprint Credit Memo Slip"), false);
    } else {
        Open_Report(programFolder() + QStringLiteral("\\AdjustSlip_2.rpt"), values);
        Show_Report(false, QStringLiteral("Reprint Adjustment Slip"), false);
    }
}

void frmListPosted::cdmPrintPosted_Click()
{
    const auto number = [](const controls::Label *box) { return shownAmount(box->Caption()); };
    Open_Report(programFolder() + QStringLiteral("\\Reports\\PostedByIndividual.rpt"),
                {Trim(txtFind->Text()), number(lblTotalPosted), number(lblTotalReturn), number(lblTotalDiscount), number(lblAdjusted),
                 HospitalInfo.Company, HospitalInfo.Address1});
    Show_Report(false, QStringLiteral("List of Posted Medicines"), false);
}

void frmListPosted::cmdDrugProfile_Click()
{
    const QString search = Trim(txtFind->Text());
    Open_Report(programFolder() + QStringLiteral("\\Reports\\DrugProfile.rpt"),
                {search, Trim(label(Name)), Trim(label(Doctor)), search, Trim(label(Room)), Trim(label(Hospital)), Trim(label(Station))});
    Show_Report(false, QStringLiteral("Drug Profile"), false);
}

} // namespace caretide

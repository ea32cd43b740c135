/*
 * Saves the entry grid as one charge slip. Save_Charges checks the chart, the right to post and
 * that no line is left half entered, and it asks for confirmation twice. Then, in one transaction,
 * it takes a slip number, posts every complete row and records the unused package items.
 * Post_ChargeLines walks the rows with the member intSaveRow as a shared cursor; IsProcedure reads
 * that cursor. Post_ChargeLine routes each line to the stock card or to the charging procedure and
 * adds oxygen, cardio and supervisor records where they apply. blnSlipNumbered limits each save to
 * one slip number and is reset on every failure.
 */
#include "charges/ChargePackages.h"
#include "charges/ChargeSlip.h"
#include "charges/chargesave_data.h"
#include "charges/frmCharge.h"
#include "common/ChangedMeanwhile.h"
#include "components/MedData/MedItem.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

namespace {

const QString Notification = QStringLiteral("Notification!");

// Column 11 holds the supervisor who allowed the unit price, or, on an oxygen line, the PSI flag.
bool supervisorApproved(const Line &line)
{
    const QString approval = Trim(line[ApprovalCol]);
    if (approval.isEmpty())
        return false;
    // On an OX line, 0 and 1 are the PSI flag written by Ask_PSIOxygen, so they do not count as an
    // approval. Any other non-blank value, such as a supervisor id, does count.
    return !(Trim(line[DeptCol]) == QLatin1String("OX") && (approval == QLatin1String("0") || approval == QLatin1String("1")));
}

} // namespace

bool frmCharge::IsProcedure()
{
    // This reads row intSaveRow, so it only means something while Post_ChargeLines is walking the
    // rows.
    return isHeartStationProcedure(mshflexEntry->TextMatrix(intSaveRow, DeptCol), mshflexEntry->TextMatrix(intSaveRow, ItemCol));
}

// Nothing is written while a line is half entered: the nurse is shown which. A grid without any entry is
// a blank charge by its lines, however its rows came to be: F3 on the empty row below a complete line
// leaves that line alone in the grid, and it is saved.
bool frmCharge::Check_BeforeSaving()
{
    controls::FlexGrid &grid = *mshflexEntry;
    bool anyComplete = false;
    // A row that is neither complete nor qualified is skipped as empty, so blank rows between
    // complete lines do not block the save.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (Editor.CompleteRow(row)) {
            anyComplete = true;
        } else if (Editor.QualifiedRow(row)) {
            MsgBox(QStringLiteral("Line %1 is not complete. Please complete it, or delete it with F3, before saving.").arg(row),
                   vbExclamation, Notification);
            grid.setCell(row, 1);
            Editor.EnterCell();
            return false;
        }
    }
    if (!anyComplete) {
        MsgBox(QStringLiteral("Can't Save a Blank Charge! Please enter your requests."), vbExclamation, Notification);
        grid.setFocus();
        return false;
    }
    return true;
}

void frmCharge::Save_Charges()
{
    const auto chart = chartToWrite(*this);
    // A missing chart or a refused right ends the save silently; nothing has been changed by then.
    if (!chart || workRightRefused(Work::PostCharges))
        return;
    controls::FlexGrid &grid = *mshflexEntry;
    if (!Check_BeforeSaving())
        return;
    if (MsgBox(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the Department Code and the "
                              "Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this charge(s)?"),
               vbYesNo + vbInformation, QStringLiteral("Important Message")) != vbYes)
        return;
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to save this Charge(s)?"),
                           QStringLiteral("Selected charge(s) will not be saved! ")))
        return;

    // The flag is cleared so that the first complete row takes a new number. The save button stays
    // disabled until the save ends, on every path.
    blnSlipNumbered = false;
    Command1[0]->setEnabled(false);
    ChargePosting posting{.chart = *chart,
                          .room = txtRoom->Text(),
                          .chargingStation = lblDeptCode->Caption(),
                          .stationID = strStationID,
                          .userID = strValidUserID,
                          .slipNumber = {}, // numbered by the write
                          .serverTime = {}};
    try {
        Get_ServerDate();
        posting.serverTime = formatDateTime(dtServerDate, QLatin1String(DateFormat::DateTime));

        // One transaction: the number, every line and record, the package items. A failure leaves the
        // counter and the account as they were and the grid as typed.
        Load_HospitalInfo();
        db::Transaction transaction(sharedConnection());
        std::vector<Line> lines;
        for (int row = 1; row < grid.Rows(); ++row)
            if (Editor.CompleteRow(row))
                lines.push_back(readLine(grid, row));
        // Posted-today items are rechecked before anything is written, inside the transaction.
        recheckPostedToday(*chart, lines);
        Post_ChargeLines(posting);
        // An empty slip number means the station has no sequence. Post_ChargeLines returned before
        // posting any line, and the rollback undoes the lock and any writes.
        if (posting.slipNumber.isEmpty()) {
            transaction.rollback();
            Command1[0]->setEnabled(true);
            MsgBox(QStringLiteral("No chargeslip sequence number set for Station ") + Trim(strStationID) + QStringLiteral("."), vbOKOnly);
            return;
        }
        const bool packageRow = Has_PackageRow();
        // Unused package items are recorded only when some entry row carries a package and the
        // items grid's first row is filled in.
        const QString packageCell = Trim(mshflexPackageItems->TextMatrix(1, PkgRevenueCol));
        if (packageRow && !packageCell.isEmpty())
            Save_UnusedPackageItems(*chart, posting.slipNumber);
        transaction.commit();
    } catch (const ChangedMeanwhile &change) {
        // The lines stay as typed; the list of charges shows what the other terminal posted.
        blnSlipNumbered = false;
        Command1[0]->setEnabled(true);
        if (tellChangedMeanwhile(change))
            Get_Charges();
        else
            Unload();
        return;
    } catch (const Error &e) {
        blnSlipNumbered = false;
        Command1[0]->setEnabled(true);
        MsgBox(QStringLiteral("The charges could not be saved; nothing of them was written and the lines are kept.\r\n") +
                   e.description(),
               vbCritical, Notification);
        return;
    }

    // Every cell is blanked, including row 0 and column 0. Init_EntryGrid runs only after the
    // optional print.
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, QString());
    txtEntry->setFocus();
    Command1[0]->setEnabled(true);
    Load_HospitalInfo();

    if (HospitalInfo.IsPrintChargeSlip) {
        // Yes prints on the preprinted form; No, the default button, prints on blank paper.
        const bool preprinted = MsgBox(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                       vbYesNo + vbInformation + vbDefaultButton2, Notification) == vbYes;
        Print_ChargeSlip(preprinted, posting.slipNumber, posting.serverTime, Trim(strValidUserID), Trim(strValidUserName), OriginalCopy,
                         QStringLiteral("Print ChargeSlip"));
    }
    Init_EntryGrid();
    Get_Charges();
}

void frmCharge::Post_ChargeLines(ChargePosting &posting)
{
    controls::FlexGrid &grid = *mshflexEntry;
    // The last row is fixed before the loop; posting does not add rows.
    const int lastRow = grid.Rows() - 1;
    for (intSaveRow = 1; intSaveRow <= lastRow; ++intSaveRow) {
        if (!Editor.CompleteRow(intSaveRow))
            continue;
        // The number is taken at the first complete row, so a grid with no complete row takes none
        // and leaves slipNumber empty.
        if (!blnSlipNumbered) {
            posting.slipNumber = Take_ChargeSlipNumber(Trim(strStationID), posting.chart);
            // Returning here leaves slipNumber empty; Save_Charges checks for that and rolls back.
            if (posting.slipNumber.isEmpty())
                return;
            blnSlipNumbered = true;
        }
        Post_ChargeLine(posting, readLine(grid, intSaveRow));
    }
}

void frmCharge::Post_ChargeLine(const ChargePosting &posting, const Line &line)
{
    db::Connection &cn = sharedConnection();
    // A filled location column marks a stock line. It goes to the stock card and to the print
    // table, and every other line goes to the charging procedure.
    if (!Trim(line[LocationCol]).isEmpty()) {
        if (!objMedItem || !objMedItem->isConnected())
            throw Error(errors::InvalidProcedureCall, QStringLiteral("The drug and supply component is not connected."));
        objMedItem->Drug().AppendStockCard(stockCardEntry(posting, line, inventoryDepartment(line[LocationCol])));
        cn.call(QStringLiteral("STATION..sp_Nurse_SaveChargePrint"), chargePrintEntry(posting, line));
    } else {
        cn.call(QStringLiteral("STATION..Nurse_AppendCharging"), chargingEntry(posting, line, QStringLiteral("D")));
    }

    if (isPSIOxygenLine(line))
        cn.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                oxygenMonitoringEntry(posting.chart.idNum(), posting.slipNumber, line, posting.userID, posting.stationID));

    if (HospitalInfo.IsListCost && IsProcedure()) {
        // The requesting doctor counts only when entered for this admission.
        const QString doctor = Trim(strReqDoctorIDNum) == Trim(posting.chart.idNum()) ? strReqDoctorCode : QString();
        cn.call(QStringLiteral("Station..sp_ER_InsertCardioMasterfile"), cardioEntry(posting, line, doctor));
    }

    // Settings are reloaded for each line before the edit-amount check. Only then is a
    // supervisor's approval of the unit price recorded.
    Load_HospitalInfo();
    if (HospitalInfo.IsAllowEditAmount && supervisorApproved(line))
        cn.call(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
                supervisorEntry(posting, posting.chart.idNum(), line, strSupervisorID));
}

} // namespace caretide

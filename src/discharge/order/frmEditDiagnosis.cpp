#include "discharge/order/frmEditDiagnosis.h"

#include "common/ChangedMeanwhile.h"
#include "common/SavedText.h"
#include "discharge/order/CaseRateLookups.h"
#include "discharge/order/OrderAmounts.h"
#include "discharge/order/dischargeorder_data.h"
#include "discharge/order/dischargeorder_write.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"


namespace caretide {

namespace {

constexpr int IcdCol = 1;
constexpr int WindowWidth = 14580;
constexpr int ButtonTop = 6300;

const QString Notification = QStringLiteral("Notification!");
const QString SaveQuestion = QStringLiteral("You are about to save the final diagnosis of the patient. Continue saving?");

void refuse(const QString &text) { MsgBox(text, vbCritical, QStringLiteral("Warning")); }

} // namespace

// The designed window lays the operation frame over the middle of the diagnosis grid; here each has a
// band of its own, so no row of the grid is hidden: the posted procedures, then the diagnosis, then the
// buttons.
void frmEditDiagnosis::build(QWidget *window)
{
    setCaption(QStringLiteral("Edit Final Diagnosis"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, ButtonTop + 480);
    centerOnScreen();
    KeyPreview = true;

    buildDiagnosisFrame(window, 90, 2550, 14400, 3630);
    buildProceduresFrame(window, 90, 420, 14400, 2070);

    const struct {
        int index;
        const char *caption;
        int left, width;
    } buttons[] = {{0, "&Save", 11940, 1365}, {2, "Close", 13410, 1080}};
    for (const auto &b : buttons) {
        controls::CommandButton *button = addAt(Command1, b.index, QStringLiteral("Command1"), window);
        button->setCaption(QLatin1String(b.caption));
        forms::placeTwips(button, b.left, ButtonTop, b.width, 345);
        const int index = b.index;
        button->Click = [this, index] { Command1_Click(index); };
    }

    // Never filled: the editor shows no clock.
    buildServerDateTime(window);
    lblServerDateTime->setAccessibleName(QStringLiteral("Server date and time"));
    add(Label4, QStringLiteral("Label4"), window);
    Label4->setCaption(QStringLiteral("With Operation?"));
    forms::placeTwips(Label4, 4290, 180, 1300, 255);
}

QString frmEditDiagnosis::postedProceduresAdmission() const { return Trim(m_IDNUM); }

void frmEditDiagnosis::Form_Load()
{
    blnDCRFromDischarge = true;
    if (HospitalInfo.isClearFinalDiag)
        Frame6->setCaptionColor(forms::vbColor(0x0000FF));
    frmNewOR->setVisible(true);
    Label4->setVisible(false);

    layOutProceduresGrid();
    txtOREntry->setVisible(false);
    Load_PostedProcedures();

    if (HospitalInfo.UseICDNurseDischarge) {
        Frame6->setVisible(true);
        layOutDiagnosisGrid();
        m_orderRead = {dischargeNoticeState(dischargeNotice(m_IDNUM)), storedCoding(m_IDNUM), std::nullopt};
        Load_FinalDiagnosis();
        Place_ICDSearchButtons();
        Add_ProcedureRows();
        Total_CaseRateFees();
    }
}

// No apostrophe reaches a box of this window.
void frmEditDiagnosis::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmEditDiagnosis::Command1_Click(int Index)
{
    Get_ServerDate();
    if (Index == 0)
        Save_Diagnosis();
    else
        Unload();
}

void frmEditDiagnosis::Save_Diagnosis()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    // Without the coded diagnosis the save writes nothing, so there is nothing to refuse.
    DischargeOrderState loaded = m_orderRead;
    if (!Check_DiagnosisRows() || (HospitalInfo.UseICDNurseDischarge && !Check_Admission(loaded)) || !Confirm_Save())
        return;
    if (HospitalInfo.UseICDNurseDischarge) {
        try {
            QString finalDiagnosis;
            const std::vector<DischargeOrderCode> codes = Coded_DiagnosisRows(finalDiagnosis);
            // The text goes to the admission's history and to the discharge order; the history's column is the narrower.
            if (Refused_LongFinalDiagnosis(finalDiagnosis, column::FinalDiagnosis))
                return;
            // What was checked before the questions is checked again under the order's locks.
            const auto write = writeFinalDiagnosis(*chart, codes, finalDiagnosis, loaded);
            if (!write.written) {
                tellChangedMeanwhile(ChangedMeanwhile(dischargeOrderChange(loaded, write.stored, Trim(loadedChart().patient))));
                reopen();
                return;
            }
        } catch (const ChangedMeanwhile &change) {
            tellChangedMeanwhile(*this, change);
            return;
        } catch (const Error &e) {
            // Nothing was written: the grid stays as the nurse left it, to be saved again.
            MsgBox(QStringLiteral("Error While Saving Final Diagnosis  ") + e.description(), vbCritical, QStringLiteral("Error"));
            return;
        }
    }
    Unload();
}

// Only the first coded row's code is looked up in the catalogue; a grid without a code may be refused
// when a final diagnosis is required.
bool frmEditDiagnosis::Check_DiagnosisRows()
{
    if (!HospitalInfo.UseICDNurseDischarge)
        return true;
    bool anyCode = false;
    for (int row = 1; row < mshflxICD->Rows(); ++row) {
        const QString code = mshflxICD->TextMatrix(row, IcdCol);
        if (code.isEmpty())
            continue;
        if (!Check_ICDCode(code)) {
            MsgBox(code + QStringLiteral(" is an invalid ICD. Please double-check the code."), vbInformation, QStringLiteral("Notification"));
            return false;
        }
        anyCode = true;
        break;
    }
    if (HospitalInfo.isClearFinalDiag && !anyCode) {
        MsgBox(QStringLiteral("Patient's final diagnosis must be entered before discharging patient!"), vbCritical, Notification);
        return false;
    }
    return true;
}

// The grid shows the stored rows of the chart in the main window while the save writes IDNUM's: the two
// must be one admission. An order billing has processed, or whose PhilHealth benefits are computed, is
// billing's: its diagnosis is not rewritten here, as the discharge order's own save refuses it. What
// this lets through, the write finds again in `loaded`.
bool frmEditDiagnosis::Check_Admission(DischargeOrderState &loaded)
{
    const QString chart = Trim(loadedChart().idNum);
    if (Trim(m_IDNUM) != chart) {
        refuse(QStringLiteral("Sorry, transaction will not proceed. The final diagnosis shown is not that of admission ") + Trim(m_IDNUM) +
               QStringLiteral(". Please close this window and open it again from the patient's chart."));
        return false;
    }
    const db::Recordset notice = dischargeNotice(m_IDNUM);
    const QString status = notice.eof() ? QString() : Trim(textOf(notice.value(QStringLiteral("RecordStatus"))));
    const bool sent = !status.isEmpty() && status != QLatin1String("S");
    if (sent && Check_MedActual(Trim(m_IDNUM))) {
        refuse(QStringLiteral("Sorry, transaction will not proceed. PhilHealth benefits of ") + loadedChart().patient.toUpper() +
               QStringLiteral(" was already computed. Please contact the Billing department."));
        return false;
    }
    if (sent)
        loaded.benefitsComputed = false;
    // A sent order may still be revoked, and a revoked one is the station's again.
    if (sent && status != QLatin1String("F") && status != QLatin1String("R")) {
        refuse(QStringLiteral("Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing department."));
        return false;
    }
    return true;
}

bool frmEditDiagnosis::Confirm_Save()
{
    for (;;) {
        if (MsgBox(SaveQuestion, vbYesNo + vbQuestion + vbDefaultButton2, Notification) != vbYes)
            return false;
        frmTransaction_UserValidation::instance().ShowModal();
        if (!strValidUserID.isEmpty())
            return true;
        if (MsgBox(QStringLiteral("You have entered invalid user information! Selected transaction(s) will not be saved! \r\n") + SaveQuestion,
                   vbYesNo + vbInformation, Notification) != vbYes)
            return false;
    }
}

QString frmEditDiagnosis::Fill_RowFromPostedProcedure(const QString &Text, int Row)
{
    for (int posted = 1; posted < flxRVS->Rows(); ++posted) {
        const QString rvs = flxRVS->TextMatrix(posted, 0);
        if (rvs + u'(' + flxRVS->TextMatrix(posted, 1) + u')' != Text)
            continue;
        mshflxICD->setTextMatrix(Row, 3, flxRVS->TextMatrix(posted, 1));
        mshflxICD->setTextMatrix(Row, 4, flxRVS->TextMatrix(posted, 2));
        mshflxICD->setTextMatrix(Row, 5, flxRVS->TextMatrix(posted, 6));
        mshflxICD->setTextMatrix(Row, 6, wholeAmountText(flxRVS->TextMatrix(posted, 4)));
        mshflxICD->setTextMatrix(Row, 7, wholeAmountText(flxRVS->TextMatrix(posted, 5)));
        mshflxICD->setTextMatrix(Row, 8, flxRVS->TextMatrix(posted, 3));
        return rvs;
    }
    return QString();
}

} // namespace caretide

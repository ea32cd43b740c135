/*
 * Shows the transcription notes of the admission in the chart header, with the pharmacy's status
 * for each, and lets a user revoke one that is still pending. Form_Load fills the grid through
 * Load_Transcriptions. A double-click on the grid or "&Revoke" calls Revoke_Transcription, which
 * first checks the status shown in the row with refusalOf and asks for confirmation. It then runs
 * checkedRevoke, which reads the status again under the admission's lock before revoking. The list
 * is read again after a revoke, and also when the nurse stays after a ChangedMeanwhile notice.
 */
#include "medication/frmTranscriptionStatus.h"

#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "mainwindow/ChartState.h"
#include "medication/transcription_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

const QString ListFormat = QStringLiteral(" |<TRANSNUM|^PATIENT NAME |<CODE|<DESCRIPTION|<ASSESS #|<AMOUNT|<STATUS");
// A width of 1 twip hides column 0 and column 6 (AMOUNT). The other widths follow the header order
// of ListFormat.
constexpr int Widths[] = {1, 1000, 3500, 600, 2650, 1000, 1, 2000};
const QString NotificationBang = QStringLiteral("Notification!");

// Why a note cannot be revoked, or "" when it is still pending.
QString refusalOf(const QString &status)
{
    // The comparison is exact and case-sensitive. Any status starting with "OR" counts as
    // processed, and every other status, empty included, counts as pending.
    if (status == QLatin1String("REVOKED"))
        return QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED..");
    if (status.left(2) == QLatin1String("OR"))
        return QStringLiteral("Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY..");
    return QString();
}

} // namespace

void frmTranscriptionStatus::build(QWidget *window)
{
    setCaption(QStringLiteral("Transcription Status"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(11475, 5430);
    centerOnScreen();

    add(fraList, QStringLiteral("fraList"), window);
    forms::placeTwips(fraList, 120, 60, 11235, 4635);
    add(MSHFlexAssess, QStringLiteral("MSHFlexAssess"), fraList);
    forms::placeTwips(MSHFlexAssess, 120, 240, 10995, 4275);
    MSHFlexAssess->setAccessibleName(QStringLiteral("Transcription notes"));
    // A double-click takes the same path as "&Revoke" and acts on the grid's current row.
    MSHFlexAssess->DblClick = [this] { Revoke_Transcription(); };

    add(picInfo, QStringLiteral("picInfo"), window);
    picInfo->setPicture(window->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(forms::twipsToPixels(360)));
    forms::placeTwips(picInfo, 240, 4830, 360, 360);
    add(lblMessage, QStringLiteral("lblMessage"), window);
    lblMessage->setCaption(QStringLiteral("Double Click the Request to Cancel / Revoke the request."));
    forms::placeTwips(lblMessage, 720, 4890, 5400, 255);

    const char *captions[] = {"&Revoke", "&Close"};
    for (int i = 0; i < 2; ++i) {
        controls::CommandButton *button = addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        button->setCaption(QLatin1String(captions[i]));
        // The buttons sit side by side: left edges at 8235 and 9855 twips, each 1500 wide, so 120
        // twips apart.
        forms::placeTwips(button, 8235 + i * 1620, 4800, 1500, 495);
        button->Click = [this, i] { cmdOption_Click(i); };
    }
    setCancelButton(cmdOption[1]);
}

void frmTranscriptionStatus::Form_Load()
{
    Load_Transcriptions();
}

void frmTranscriptionStatus::Load_Transcriptions()
{
    controls::FlexGrid &grid = *MSHFlexAssess;
    grid.Clear();
    grid.setFormatString(ListFormat);
    grid.setCols(8);
    // Fixing the columns and two rows before binding keeps a header and one blank row, so the
    // check below has a row to read even when nothing is listed.
    grid.setRows(2);
    grid.setDataSource(transcriptionStatus(Trim(loadedChart().idNum)));
    for (int col = 0; col < 8; ++col)
        grid.setColWidth(col, Widths[col]);
    // Row 1 with an empty TRANSNUM means the admission has no notes, which disables the grid and
    // "&Revoke".
    const bool hasNotes = grid.Rows() > 1 && !grid.TextMatrix(1, 1).isEmpty();
    grid.setEnabled(hasNotes);
    cmdOption[0]->setEnabled(hasNotes);
}

void frmTranscriptionStatus::Revoke_Transcription()
{
    // Nothing happens unless there is a chart that can be written to.
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    controls::FlexGrid &grid = *MSHFlexAssess;
    const int row = grid.Row();
    // Row 0 is the header, and a row with an empty TRANSNUM holds no note.
    if (row < 1 || grid.TextMatrix(row, 1).isEmpty())
        return;
    // The status as listed is checked first, so a note already shown as revoked or processed is
    // refused before any confirmation or lock.
    const QString refusal = refusalOf(Trim(grid.TextMatrix(row, StatusCol)));
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbExclamation, NotificationBang);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to revoke?"), vbYesNo + vbQuestion) != vbYes)
        return;
    const QString idNum = Trim(chart->idNum());
    const QString code = Trim(grid.TextMatrix(row, CodeCol));
    const QString assessNum = Trim(grid.TextMatrix(row, AssessCol));
    try {
        // The pharmacy or another terminal may have settled the note since the list was read: its status
        // is read again in the revoke's transaction, under the admission's lock.
        CheckedRevoke<std::optional<QString>> steps;
        steps.read = [&] { return transcriptionNoteStatus(idNum, code, assessNum); };
        steps.refuse = [](const std::optional<QString> &now) {
            if (!now)
                throw ChangedMeanwhile(QStringLiteral("The transcription is no longer listed: it was changed at another terminal meanwhile."));
            if (const QString refusal = refusalOf(*now); !refusal.isEmpty())
                throw ChangedMeanwhile(*now == QLatin1String("REVOKED")
                                           ? QStringLiteral("The transcription was revoked at another terminal meanwhile.")
                                           : QStringLiteral("The transcription was processed by the pharmacy meanwhile."));
        };
        steps.revoke = [&] { revokeTranscriptionNote(*chart, code, assessNum); };
        steps.unchanged = QStringLiteral("The pharmacy did not revoke the transcription: it is listed as before.");
        checkedRevoke(*chart, steps);
    } catch (const ChangedMeanwhile &change) {
        // When tellChangedMeanwhile returns false the form closes. Otherwise control falls through
        // to the reload, so the nurse sees the current statuses.
        if (!tellChangedMeanwhile(change)) {
            Unload();
            return;
        }
    } catch (const Error &e) {
        // Any other error leaves the list as it was, without a reload.
        MsgBox(QStringLiteral("Error While Revoking Transcription  ") + e.description(), vbOKOnly);
        return;
    }
    Load_Transcriptions();
}

void frmTranscriptionStatus::cmdOption_Click(int Index)
{
    if (Index == 0)
        Revoke_Transcription();
    else
        Unload();
}

} // namespace caretide

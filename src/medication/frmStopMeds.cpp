/*
 * Lets the nurse continue or discontinue each of the admission's unit-dose lines and sends the
 * choices back. Form_Load binds the lines to the grid and records each key's flag in m_readFlags.
 * The double-click, Enter and the two "All" options change only column 5 of lines that have a key.
 * Save runs Send_UnitDose, which first checks the recorded flags against the server and then
 * writes every keyed line in one transaction. Form_Load must run before a save, because the
 * recheck compares against what it recorded.
 */
#include "medication/frmStopMeds.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "medication/unitdose_data.h"
#include "platform/Error.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/Validation.h"
#include "start/modStart.h"

#include <cmath>

namespace caretide {

namespace {

// Shared by the grid's placement and the column widths in Form_Load.
constexpr int GridWidth = 7755;

} // namespace

void frmStopMeds::build(QWidget *window)
{
    setCaption(QStringLiteral("List of Medicines for Unit Dose"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(8235, 6675);
    centerOnScreen();
    // The window sees keys before its controls, so Form_KeyPress filters what every control
    // receives.
    KeyPreview = true;

    add(fraListDosage, QStringLiteral("fraListDosage"), window);
    forms::placeTwips(fraListDosage, 120, 60, 7995, 5295);
    add(mshflexMeds, QStringLiteral("mshflexMeds"), fraListDosage);
    forms::placeTwips(mshflexMeds, 120, 240, GridWidth, 4935);
    mshflexMeds->setAccessibleName(QStringLiteral("Unit-dose medicines"));
    mshflexMeds->DblClick = [this] { mshflexMeds_DblClick(); };
    mshflexMeds->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            // Zeroed so the grid does not handle the Enter as well.
            KeyCode = 0;
            mshflexMeds_DblClick();
        }
    };

    add(lblMessage, QStringLiteral("lblMessage"), window);
    lblMessage->setCaption(QStringLiteral("Double Click the Medicine to Continue or Discontinue"));
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);
    forms::placeTwips(lblMessage, 240, 5475, 4800, 255);

    const char *options[] = {"Continue  All", "Discontinue  All"};
    for (int i = 0; i < 2; ++i) {
        controls::OptionButton *option = addAt(optOption, i, QStringLiteral("optOption"), window);
        option->setCaption(QLatin1String(options[i]));
        forms::placeTwips(option, 240 + i * 2040, 5880, 1900, 300);
        option->Click = [this, i] { optOption_Click(i); };
    }
    const char *buttons[] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        controls::CommandButton *button = addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        button->setCaption(QLatin1String(buttons[i]));
        forms::placeTwips(button, 5160 + i * 1560, 5775, 1440, 495);
        button->Click = [this, i] { cmdOption_Click(i); };
    }
    QFont saveFont = cmdOption[0]->font();
    saveFont.setBold(true);
    cmdOption[0]->setFont(saveFont);
    // Esc closes the window through "&Close".
    setCancelButton(cmdOption[1]);
}

void frmStopMeds::Form_Load()
{
    controls::FlexGrid &grid = *mshflexMeds;
    grid.setFixedCols(0);
    grid.setCols(6);
    // 7755/13 rounds to 597 and 7755/11 is exactly 705. The six columns then total
    // 3000+597+597+2000+705+705 = 7604 twips, inside GridWidth.
    const int narrow = static_cast<int>(std::lround(GridWidth / 13.0));
    const int wide = static_cast<int>(std::lround(GridWidth / 11.0));
    const int widths[] = {3000, narrow, narrow, 2000, wide, wide};
    grid.setDataSource(unitDoseLines(loadedChart().idNum));
    for (int col = 0; col < 6; ++col)
        grid.setColWidth(col, widths[col]);
    // Rows without a key are skipped; when a key appears twice, the later row's flag is the one
    // kept.
    m_readFlags.clear();
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, KeyCol).isEmpty())
            m_readFlags[grid.TextMatrix(row, KeyCol)] = grid.TextMatrix(row, ContinueCol);
}

// A single line can be decided as well as several; only an empty list leaves nothing to do.
void frmStopMeds::Form_Activate()
{
    controls::FlexGrid &grid = *mshflexMeds;
    // The heading row alone, or a blank first line, counts as no lines; the grid and "&Save" are
    // disabled.
    const bool hasLines = grid.Rows() > 1 && !grid.TextMatrix(1, KeyCol).isEmpty();
    grid.setEnabled(hasLines);
    cmdOption[0]->setEnabled(hasLines);
}

void frmStopMeds::Form_KeyPress(int &KeyAscii)
{
    // Code 39, the apostrophe, is dropped for every control because KeyPreview is on.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmStopMeds::mshflexMeds_DblClick()
{
    controls::FlexGrid &grid = *mshflexMeds;
    const int row = grid.Row();
    // The heading row and lines without a key are ignored.
    if (row < 1 || grid.TextMatrix(row, KeyCol).isEmpty())
        return;
    // "NO" becomes "YES"; any other value, empty included, becomes "NO".
    const bool stopped = grid.TextMatrix(row, ContinueCol) == QLatin1String("NO");
    grid.setTextMatrix(row, ContinueCol, stopped ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void frmStopMeds::optOption_Click(int Index)
{
    controls::FlexGrid &grid = *mshflexMeds;
    const QString flag = Index == 0 ? QStringLiteral("YES") : QStringLiteral("NO");
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, KeyCol).isEmpty())
            grid.setTextMatrix(row, ContinueCol, flag);
}

void frmStopMeds::cmdOption_Click(int Index)
{
    // Index 1 is "&Close"; only index 0 saves.
    if (Index != 0) {
        Unload();
        return;
    }
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to save this transaction?"),
                           QStringLiteral("Transaction Data will not be saved! ")))
        return;
    // The window closes only after a successful send; on failure it stays, unless Send_UnitDose
    // already closed it.
    if (Send_UnitDose())
        Unload();
}

bool frmStopMeds::Send_UnitDose()
{
    const auto chart = chartToWrite(*this);
    // No chart to write to: nothing is sent and nothing is shown.
    if (!chart)
        return false;
    controls::FlexGrid &grid = *mshflexMeds;
    try {
        // Nothing is committed unless every line has been sent and commit is reached.
        db::Transaction save(sharedConnection());
        // Done before any write, so a line changed at another terminal since loading stops the
        // whole save as ChangedMeanwhile.
        recheckUnitDoseFlags(*chart, m_readFlags);
        for (int row = 1; row < grid.Rows(); ++row) {
            const QString key = grid.TextMatrix(row, KeyCol);
            if (key.isEmpty())
                continue;
            // "YES" is sent as a blank status; "NO" and anything else as "R".
            const QString status = grid.TextMatrix(row, ContinueCol) == QLatin1String("YES") ? QStringLiteral(" ") : QStringLiteral("R");
            updateUnitDose(*chart, key, status, strValidUserID);
        }
        save.commit();
    } catch (const ChangedMeanwhile &change) {
        if (!tellChangedMeanwhile(change)) {
            Unload();
            return false;
        }
        // The window is reloaded from the server and then re-enabled as Form_Activate would do for
        // the fresh list.
        reopen();
        Form_Activate();
        return false;
    } catch (const Error &e) {
        // The window stays open with the nurse's choices still in the grid.
        MsgBox(QStringLiteral("Error While Saving Unit Dose  ") + e.description(), vbOKOnly);
        return false;
    }
    return true;
}

} // namespace caretide

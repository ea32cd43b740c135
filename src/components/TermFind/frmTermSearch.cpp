#include "components/TermFind/frmTermSearch.h"

#include "components/TermFind/TermCatalogue.h"
#include "platform/forms/Twips.h"

namespace caretide::TermFind {

void frmTermSearch::build(QWidget *window)
{
    setBorder(Border::FixedDialog, true);
    setClientSizeTwips(7800, 6000);
    centerOnScreen();

    add(lblSearch, QStringLiteral("lblSearch"), window);
    lblSearch->setCaption(QStringLiteral("Code or name :"));
    forms::placeTwips(lblSearch, 120, 150, 1400, 285);
    add(txtSearch, QStringLiteral("txtSearch"), window);
    forms::placeTwips(txtSearch, 1560, 120, 6120, 315);

    add(grdList, QStringLiteral("grdList"), window);
    forms::placeTwips(grdList, 120, 540, 7560, 4680);
    grdList->setSelectionMode(controls::flexSelectionByRow);
    grdList->setCols(3);
    grdList->setRows(2);

    add(lblCount, QStringLiteral("lblCount"), window);
    forms::placeTwips(lblCount, 120, 5400, 3600, 285);
    add(cmdChoose, QStringLiteral("cmdChoose"), window);
    cmdChoose->setCaption(QStringLiteral("&Select"));
    forms::placeTwips(cmdChoose, 5040, 5340, 1260, 420);
    add(cmdCancel, QStringLiteral("cmdCancel"), window);
    cmdCancel->setCaption(QStringLiteral("&Cancel"));
    forms::placeTwips(cmdCancel, 6420, 5340, 1260, 420);
    setDefaultButton(cmdChoose);
    setCancelButton(cmdCancel);

    txtSearch->Change = [this] { Fill_List(); };
    txtSearch->KeyDown = [this](int &KeyCode, int Shift) { txtSearch_KeyDown(KeyCode, Shift); };
    grdList->DblClick = [this] { Choose(); };
    cmdChoose->Click = [this] { Choose(); };
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmTermSearch::Form_Load()
{
    ChosenCode.clear();
    const QString title = QLatin1String(Kind ? Kind->title : "Codes");
    setCaption(CompanyName.trimmed().isEmpty() ? QStringLiteral("Search %1").arg(title)
                                               : QStringLiteral("%1 - Search %2").arg(CompanyName.trimmed(), title));
    txtSearch->setText(StartText);
    if (StartText.isEmpty())
        Fill_List(); // setting an empty text changes nothing, so the list fills here
    txtSearch->selectAll();
}

void frmTermSearch::Form_Activate()
{
    txtSearch->SetFocus();
}

void frmTermSearch::Fill_List()
{
    if (!Kind || !Connection)
        return; // shown by nobody who said what to list
    grdList->Clear();
    grdList->setRows(2);
    grdList->setCols(3);
    const db::Recordset rows = listMatching(*Connection, *Kind, txtSearch->Text().trimmed(), SectionID);
    if (!rows.isEmpty())
        grdList->setDataSource(rows);
    grdList->setTextMatrix(0, 1, QStringLiteral("Code"));
    grdList->setTextMatrix(0, 2, QStringLiteral("Name"));
    grdList->setColWidth(0, 1);
    grdList->setColWidth(1, 1500);
    grdList->setColWidth(2, 5700);
    grdList->setRow(1);
    lblCount->setCaption(rows.recordCount() == 1 ? QStringLiteral("1 found") : QStringLiteral("%1 found").arg(rows.recordCount()));
}

void frmTermSearch::txtSearch_KeyDown(int &KeyCode, int)
{
    // The arrows move through the list while the typing stays in the box.
    int row = grdList->Row();
    if (KeyCode == vbKeyDown)
        row = std::min(row + 1, grdList->Rows() - 1);
    else if (KeyCode == vbKeyUp)
        row = std::max(row - 1, 1);
    else if (KeyCode == vbKeyPageDown)
        row = std::min(row + 15, grdList->Rows() - 1);
    else if (KeyCode == vbKeyPageUp)
        row = std::max(row - 15, 1);
    else
        return;
    grdList->setRow(row);
    KeyCode = 0;
}

void frmTermSearch::Choose()
{
    const QString code = grdList->TextMatrix(grdList->Row(), 1);
    if (code.isEmpty())
        return; // nothing listed to choose
    ChosenCode = code;
    Unload();
}

void frmTermSearch::cmdCancel_Click()
{
    ChosenCode.clear();
    Unload();
}

} // namespace caretide::TermFind

#include "mainwindow/frmSOP.h"

#include "components/StrokeGuard/StrokeFilter.h"
#include "mainwindow/frmSOPDetails.h"
#include "mainwindow/stationviews_data.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

enum SopColumn { Title = 1, Code = 2, Number = 3, Description = 4, Department = 5 };

const QColor Peach = forms::vbColor(0xC0E0FF);

} // namespace

void frmSOP::build(QWidget *window)
{
    setCaption(QStringLiteral("Standard Operating Procedure"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(7845, 6720);
    centerOnScreen();

    add(frameHeader, QStringLiteral("frameHeader"), window);
    frameHeader->setFlat(true);
    forms::placeTwips(frameHeader, 0, 0, 7845, 975);
    add(lblTitle, QStringLiteral("lblTitle"), frameHeader);
    lblTitle->setCaption(QStringLiteral("STANDARD OPERATING PROCEDURE"));
    lblTitle->setBackColor(Peach);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSizeF(14.25);
    title.setBold(true);
    lblTitle->setFont(title);
    forms::placeTwips(lblTitle, 0, 0, 7845, 465);
    add(picSearch, QStringLiteral("picSearch"), frameHeader);
    picSearch->setPicture(window->style()->standardPixmap(QStyle::SP_DialogYesButton));
    picSearch->setAlignment(Qt::AlignCenter);
    forms::placeTwips(picSearch, 1590, 525, 345, 315);
    add(shpSearch, QStringLiteral("shpSearch"), frameHeader);
    shpSearch->setBackColor(forms::Colors::white());
    shpSearch->setBorder(true);
    forms::placeTwips(shpSearch, 1980, 510, 5775, 345);
    add(txtSearch, QStringLiteral("txtSearch"), frameHeader);
    txtSearch->setFrame(false);
    txtSearch->setAccessibleName(QStringLiteral("Search text"));
    forms::placeTwips(txtSearch, 2010, 540, 5715, 285);

    add(grid1, QStringLiteral("grid1"), window);
    grid1->setAccessibleName(QStringLiteral("Standard operating procedures"));
    forms::placeTwips(grid1, 30, 990, 7815, 5145);

    QFont buttons(QStringLiteral("Tahoma"));
    buttons.setPointSizeF(9);
    buttons.setBold(true);
    add(cmdSelect, QStringLiteral("cmdSelect"), window);
    cmdSelect->setCaption(QStringLiteral("&SELECT"));
    cmdSelect->setFont(buttons);
    forms::placeTwips(cmdSelect, 5160, 6210, 1275, 420);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&CLOSE"));
    cmdClose->setFont(buttons);
    forms::placeTwips(cmdClose, 6510, 6210, 1275, 420);

    txtSearch->Change = [this] { Load_SOP(); };
    txtSearch->KeyPress = [](int &KeyAscii) { KeyAscii = objStrokeFilter->AllUppers(KeyAscii); };
    txtSearch->KeyDown = [this](int &KeyCode, int Shift) { txtSearch_KeyDown(KeyCode, Shift); };
    grid1->DblClick = [this] { cmdSelect_Click(); };
    grid1->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            KeyCode = 0;
            cmdSelect_Click();
        }
    };
    cmdSelect->Click = [this] { cmdSelect_Click(); };
    cmdClose->Click = [this] { Unload(); };
}

void frmSOP::Form_Load()
{
    Init_SOPGrid();
    Load_SOP();
}

void frmSOP::Init_SOPGrid()
{
    controls::FlexGrid &grid = *grid1;
    grid.Clear();
    grid.setFormatString(QStringLiteral(" |^SOP Title |^SOP Code "));
    grid.setCols(6);
    grid.setColAlignment(Title, controls::flexAlignLeftCenter);
    grid.setColAlignment(Code, controls::flexAlignLeftBottom);
    const int widths[] = {0, 6000, 1800, 0, 0, 0};
    for (int c = 0; c < 6; ++c)
        grid.setColWidth(c, widths[c]);
}

// A search that finds nothing leaves the previous list on screen.
void frmSOP::Load_SOP()
{
    m_searchText = txtSearch->Text();
    db::Recordset sops = standardOperatingProcedures(m_searchText);
    if (sops.isEmpty())
        return;
    controls::FlexGrid &grid = *grid1;
    grid.setRows(sops.recordCount() + 1);
    for (int row = 1; !sops.eof(); sops.moveNext(), ++row) {
        grid.setTextMatrix(row, Title, textOf(sops.value(QStringLiteral("SOPTitle"))));
        grid.setTextMatrix(row, Code, textOf(sops.value(QStringLiteral("SOPCode"))));
        grid.setTextMatrix(row, Number, textOf(sops.value(QStringLiteral("QPNumber"))));
        grid.setTextMatrix(row, Description, textOf(sops.value(QStringLiteral("SOPDescription"))));
        grid.setTextMatrix(row, Department, textOf(sops.value(QStringLiteral("Department"))));
        grid.setRow(row);
    }
}

void frmSOP::txtSearch_KeyDown(int &KeyCode, int)
{
    if (KeyCode != vbKeyDown)
        return;
    grid1->SetFocus();
    grid1->setRow(1);
}

void frmSOP::cmdSelect_Click()
{
    const controls::FlexGrid &grid = *grid1;
    const int row = grid.Row();
    frmSOPDetails &details = frmSOPDetails::instance().loaded();
    details.txtSOPCode->setText(grid.TextMatrix(row, Code));
    details.txtSOPNo->setText(grid.TextMatrix(row, Number));
    details.txtTitle->setText(grid.TextMatrix(row, Title));
    details.txtDescription->setText(grid.TextMatrix(row, Description));
    details.ShowModal();
}

} // namespace caretide

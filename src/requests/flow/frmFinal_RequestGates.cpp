// The gates of the central-supply, pharmacy and charge entries.
#include "mainwindow/frmFinal.h"

#include "components/ChartFinder/Finder.h"
#include "start/modStart.h"

namespace caretide {

void frmFinal::CSR()
{
    // For now: the admission is refreshed; the gate and the central-supply entry come with the request gates.
    objChartFinder->Admission().Refresh();
}

void frmFinal::Open_PHEntry()
{
    // For now: the admission is refreshed; the gate and the pharmacy entry come with the request gates.
    objChartFinder->Admission().Refresh();
}

void frmFinal::PostCharges()
{
    // For now: the admission is refreshed; the gate and the charge entry come with the request gates.
    objChartFinder->Admission().Refresh();
}

} // namespace caretide

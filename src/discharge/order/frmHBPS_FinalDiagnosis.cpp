// The discharge order's coded final diagnosis with its PhilHealth case-rate tags.
#include "discharge/order/frmHBPS.h"

namespace caretide {

void frmHBPS::Load_FinalDiagnosis()
{
    // For now: the stored diagnosis rows are loaded here with the coded final diagnosis.
}

void frmHBPS::Place_ICDSearchButtons()
{
    // For now: a search button is laid beside each code cell with the coded final diagnosis.
}

void frmHBPS::Add_ProcedureRows()
{
    // For now: the posted procedures are carried into the diagnosis grid with the coded final diagnosis.
}

void frmHBPS::Total_CaseRateFees()
{
    // For now: the case-rate totals are added up here with the coded final diagnosis.
}

} // namespace caretide

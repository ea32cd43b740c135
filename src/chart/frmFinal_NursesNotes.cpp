// The nurses'-notes tab.
#include "mainwindow/frmFinal.h"

namespace caretide {

void frmFinal::buildNursesNotesTab(QWidget *)
{
    // For now the tab is empty; its entry and past notes come with the nurses'-notes work.
}

void frmFinal::Load_NursesNotes()
{
    // For now: nothing to refill; the tab's entry and past notes come with the nurses'-notes work.
}

} // namespace caretide

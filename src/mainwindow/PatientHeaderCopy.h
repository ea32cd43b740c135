#pragma once

namespace caretide {

// Copies the main window's patient header into the same-named boxes of a window it opens for the chart
// (charges, assessments), box by box in the header's order.
template <class From, class To>
void copyPatientHeader(const From &from, To &to)
{
    to.txtPatient->setText(from.txtPatient->Text());
    to.txtDoctor1->setText(from.txtDoctor1->Text());
    to.txtDoctor2->setText(from.txtDoctor2->Text());
    to.txtDoctor3->setText(from.txtDoctor3->Text());
    to.txtId->setText(from.txtId->Text());
    to.txtPno->setText(from.txtPno->Text());
    to.txtDateAdmitted->setText(from.txtDateAdmitted->Text());
    to.txtDateDischarged->setText(from.txtDateDischarged->Text());
    to.txtDob->setText(from.txtDob->Text());
    to.txtRoom->setText(from.txtRoom->Text());
    to.txtAge->setText(from.txtAge->Text());
    to.txtSex->setText(from.txtSex->Text());
    to.txtBloodType->setText(from.txtBloodType->Text());
    to.txtStatus->setText(from.txtStatus->Text());
    to.txtAdiet->setText(from.txtAdiet->Text());
    to.txtDiagnosis->setText(from.txtDiagnosis->Text());
}

} // namespace caretide

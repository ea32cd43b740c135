#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace caretide::controls {
class Label;
class TextBox;
} // namespace caretide::controls

namespace caretide {

// The copy of the main window's patient header that the charge and assessment windows show at their
// top: sixteen locked boxes with their captions, in four rows. The window creates each control through
// the two callbacks (so they are its own named controls) and this lays them out. The boxes come in this
// order, index 0 to 15: txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted,
// txtDob, txtRoom, txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet, txtDiagnosis;
// label i is the caption of box i.
//
// Each box holds the longest value the hospital gives it whole (a full name, a date with its time, a
// three-digit age, the longest diagnosis), which the windows' designed header could not: so the header
// runs the whole width of the window, the diagnosis has the fourth row to itself, and the department
// list of the window starts below the header (PatientHeaderBottom).
using AddHeaderBox = std::function<controls::TextBox *(int index, const QString &name)>;
using AddHeaderLabel = std::function<controls::Label *(int index)>;
void layOutPatientHeader(const AddHeaderBox &addBox, const AddHeaderLabel &addLabel, const QString &diagnosisCaption);

// The two attending doctors' boxes of a patient header share the caption "Attending Dr.:" in one frame:
// what a screen reader calls each tells them apart as the admission does (its first and second attending
// doctor). Every patient header names them so, the main window's too.
void nameAttendingDoctors(QWidget *first, QWidget *second);

// The frame around the header (its boxes lie within it as layOutPatientHeader places them), and where
// the controls below it may start (twips).
void placePatientHeaderFrame(QWidget *frame);
constexpr int PatientHeaderBottom = 1620;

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

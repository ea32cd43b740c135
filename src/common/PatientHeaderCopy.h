#pragma once

#include <QString>
#include <functional>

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
using AddHeaderBox = std::function<controls::TextBox *(int index, const QString &name)>;
using AddHeaderLabel = std::function<controls::Label *(int index)>;
void layOutPatientHeader(const AddHeaderBox &addBox, const AddHeaderLabel &addLabel, const QString &diagnosisCaption);

} // namespace caretide

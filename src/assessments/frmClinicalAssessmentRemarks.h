#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "Entry for Clinical Assessment Remarks and Lab Specimen": the remarks of one clinical assessment line
// and, for a laboratory examination ("LB"), its specimen. The caller sets ExamID and DeptID, shows it
// modally and reads strAssessRemarks and strAssessSpecimenID (assessments/AssessmentGlobals.h) when it
// returns. A laboratory examination with several specimens can't be left, by "&Ok" or by the close box,
// before one is chosen.
class frmClinicalAssessmentRemarks : public forms::FormOf<frmClinicalAssessmentRemarks> {
public:
    frmClinicalAssessmentRemarks() : FormOf("frmClinicalAssessmentRemarks") {}

    // Kept with the window object; "&Ok" empties both.
    QString ExamID; // the line's item code
    QString DeptID; // the line's department code

    controls::Frame *fraSpecimen = nullptr;
    std::vector<controls::Label *> lblSpecimen; // (0) "Specimen", (1) the chosen specimen, (2) "Remarks"
    controls::CommandButton *cmdSpecimen = nullptr;
    controls::TextArea *txtRemarks = nullptr;
    controls::CommandButton *cmdOption = nullptr; // "&Ok"
    QFrame *Picture1 = nullptr;                   // the drop-down specimen list
    controls::Label *lblHeading = nullptr;
    controls::FlexGrid *mshflexSpecimen = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

    void cmdSpecimen_Click();
    void mshflexSpecimen_Click();
    void cmdOption_Click();

protected:
    void build(QWidget *window) override;

private:
    // True when the line may be left: not a laboratory line, or its specimen chosen. Otherwise says so
    // and opens the list again.
    bool SpecimenChosen();

    QString m_specimenCode; // what the examination's specimens gave at loading
};

} // namespace caretide

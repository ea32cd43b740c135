#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "Transcription Status": the transcription notes of the admission in the main window's header with the
// pharmacy's progress on each. A double-click or "&Revoke" revokes the current note, after the nurse
// confirms and a user signs, unless it is revoked already or the pharmacy has processed it ("OR...").
//
// Columns: 1 TRANSNUM, 2 PATIENT NAME, 3 CODE, 4 DESCRIPTION, 5 ASSESS #, 6 AMOUNT (hidden), 7 STATUS.
class frmTranscriptionStatus : public forms::FormOf<frmTranscriptionStatus> {
public:
    frmTranscriptionStatus() : FormOf("frmTranscriptionStatus") {}

    enum Column : int { CodeCol = 3, AssessCol = 5, StatusCol = 7 };

    controls::Frame *fraList = nullptr;
    controls::FlexGrid *MSHFlexAssess = nullptr;
    controls::Picture *picInfo = nullptr;
    controls::Label *lblMessage = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // 0 "&Revoke", 1 "&Close"

    void Form_Load() override;

    // Reads the notes again and enables the grid and "&Revoke" when there is one.
    void Load_Transcriptions();
    // Revokes the note of the current row, or says why it cannot be.
    void Revoke_Transcription();
    void cmdOption_Click(int Index);

protected:
    void build(QWidget *window) override;
};

} // namespace caretide

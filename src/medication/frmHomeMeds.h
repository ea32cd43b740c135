#pragma once

#include "medication/frmPHEntry.h"

#include <QSet>
#include <QString>

namespace caretide {

namespace controls {
class FlexGrid;
} // namespace controls

// "Take Home Meds Request Entry": the medicines a confined patient takes home, requested from the
// pharmacy for the admission in the main window's header. The entry is the pharmacy request entry
// (takeHomeEntryKind: its own three messages and layout); "&Save" sends the complete rows as take-home
// requests and stays open with an empty grid, so a second save never sends them twice. Below the grid,
// "List of Requests" shows the admission's take-home requests made at the station; "Cancel Charges" (or
// a double-click) revokes the selected one while the pharmacy has not processed it.
class frmHomeMeds : public frmPHEntry {
public:
    frmHomeMeds();
    static frmHomeMeds &instance() { return forms::Forms::get<frmHomeMeds>(); }
    frmHomeMeds &loaded()
    {
        Load();
        return *this;
    }

    controls::Frame *fraList = nullptr;
    controls::FlexGrid *mshflexList = nullptr;
    controls::CommandButton *Command1 = nullptr;  // "&Refresh"
    controls::CommandButton *cmdOption = nullptr; // "Cancel Charges"

    void Form_Load() override;
    // Reloads the list of the admission's take-home requests.
    void Get_Charges();
    // Revokes the request of the list's current row, after the checks, the question and the validation.
    void cmdOption_Click();

protected:
    void build(QWidget *window) override;
    void Sent() override;
    void Recheck_Pending(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries) override;
    void Reload_AfterChange() override { Get_Charges(); }

private:
    // The admission's pending take-home requests when the list was last read: those the nurse had
    // before her, hers to send again.
    QSet<QString> m_pendingSeen;
};

} // namespace caretide

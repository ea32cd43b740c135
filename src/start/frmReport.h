#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The report date dialog: a period up to the server's date, handed back in strReportDateFrom and
// strReportDateTo (both empty when closed or refused).
class frmReport : public forms::FormOf<frmReport> {
public:
    frmReport() : FormOf("frmReport") {}

    controls::DTPicker *dtpFrom = nullptr;
    controls::DTPicker *dtpTo = nullptr;
    controls::Label *lblFrom = nullptr;
    controls::Label *lblTo = nullptr;
    std::vector<controls::CommandButton *> cmdOption;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void cmdOption_Click(int Index);
};

} // namespace caretide

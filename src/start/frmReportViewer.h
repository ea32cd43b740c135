#pragma once

#include "platform/forms/Form.h"

namespace caretide {

namespace reports {
class ReportViewer;
}

// The report viewer window: the open report's pages, maximized, with the caption Show_Report gives.
class frmReportViewer : public forms::FormOf<frmReportViewer> {
public:
    frmReportViewer() : FormOf("frmReportViewer") {}

    // Set by Show_Report before the window loads.
    bool ShowGroupTree = false;
    bool DirectPrint = false;

    reports::ReportViewer *CRViewer1 = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int &Cancel) override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide

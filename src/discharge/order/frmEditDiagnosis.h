#pragma once

#include "discharge/order/CodedDiagnosisForm.h"
#include "discharge/order/dischargeorder_write.h"

namespace caretide {

// "Edit Final Diagnosis": the coded final diagnosis of one admission edited on its own, apart from its
// discharge order. The save rewrites the admission's diagnoses and case-rate tags and the final-diagnosis
// text of its history and discharge notice; it touches no fee, no order status and sends nothing.
// The opener sets IDNUM before the window loads.
class frmEditDiagnosis : public forms::FormOf<frmEditDiagnosis, CodedDiagnosisForm> {
public:
    frmEditDiagnosis()
        : FormOf(QStringLiteral("frmEditDiagnosis"), DiagnosisGridVariant{.caseRateNeedsPackageName = true, .disableGridWhileEntering = false})
    {
    }

    // The admission to edit, as the opener hands it over.
    void setIDNUM(const QString &value) { m_IDNUM = value; }

    std::vector<controls::CommandButton *> Command1; // 0 "&Save", 2 "Close"
    controls::Label *Label4 = nullptr;               // "With Operation?", hidden

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Command1_Click(int Index);

    // The posted procedure named "RVS(description)" written into a diagnosis row; its RVS code, or ""
    // when no posted procedure has that name.
    QString Fill_RowFromPostedProcedure(const QString &Text, int Row);

protected:
    void build(QWidget *window) override;
    QString postedProceduresAdmission() const override;

private:
    void Save_Diagnosis();
    // The save's refusals before anything is asked: false after telling the nurse why.
    bool Check_DiagnosisRows();
    bool Check_Admission(DischargeOrderState &loaded);
    bool Confirm_Save();

    QString m_IDNUM;
    // The order as the window read it, with the coding its save writes over.
    DischargeOrderState m_orderRead;
};

} // namespace caretide

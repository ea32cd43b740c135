#pragma once

#include "platform/compat/Money.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The CDF details of a patient's bill: five amounts, read only. A caller sets them, then shows the window.
class frmCdfViewing : public forms::FormOf<frmCdfViewing> {
public:
    frmCdfViewing() : FormOf("frmCdfViewing") {}

    void setHospBill(Money amount) { m_HospBill = amount; }
    void setTotalCDF(Money amount) { m_TotalCDF = amount; }
    void setPaidCDF(Money amount) { m_PaidCDF = amount; }
    void setCDFBalance(Money amount) { m_CDFBalance = amount; }
    void setNetHospBill(Money amount) { m_NetHospBill = amount; }

    controls::Label *lblTitle = nullptr;
    std::vector<controls::Label *> lblCaption;
    controls::TextBox *txtHospBill = nullptr;
    controls::TextBox *txtTotalCDF = nullptr;
    controls::TextBox *txtPaidCDF = nullptr;
    controls::TextBox *txtCDFBalance = nullptr;
    controls::TextBox *txtNetHospBill = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

    // An amount as the window shows it: "1,234.50", a negative one "(20.00)".
    static QString amountText(Money amount);

protected:
    void build(QWidget *window) override;

private:
    Money m_HospBill;
    Money m_TotalCDF;
    Money m_PaidCDF;
    Money m_CDFBalance;
    Money m_NetHospBill;
};

} // namespace caretide

#include "charges/frmCdfViewing.h"
#include "start/StationDialogs.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

class CdfViewing : public StationDialogs {
protected:
    frmCdfViewing &viewer = frmCdfViewing::instance();

    QStringList boxes()
    {
        return {viewer.txtHospBill->Text(), viewer.txtTotalCDF->Text(), viewer.txtPaidCDF->Text(), viewer.txtCDFBalance->Text(),
                viewer.txtNetHospBill->Text()};
    }
};

TEST_F(CdfViewing, AmountsShowGroupedWithCentavosAndNegativesInParentheses)
{
    const struct {
        const char *amount;
        const char *shown;
    } cases[] = {{"1234.5", "1,234.50"}, {"-20", "(20.00)"}, {"0", "0.00"},         {"0.5", "0.50"},
                 {"-0.004", "0.00"},     {"-0.005", "(0.01)"}, {"1234567.895", "1,234,567.90"}};
    for (const auto &c : cases)
        EXPECT_EQ(frmCdfViewing::amountText(Money::fromVariant(QLatin1String(c.amount))), QLatin1String(c.shown)) << c.amount;
}

TEST_F(CdfViewing, ShowsItsFiveAmountsReadOnlyAndClosesByEscOrClose)
{
    QStringList shown;
    drivers.once(viewer.name(), [&](Form &f) {
        shown = boxes();
        EXPECT_EQ(f.Caption(), QStringLiteral("CDF"));
        EXPECT_EQ(viewer.lblTitle->Caption(), QStringLiteral("CDF Details"));
        EXPECT_EQ(viewer.lblCaption[4]->Caption(), QStringLiteral("Net Hospital Bill After CDF :"));
        for (controls::TextBox *box : {viewer.txtHospBill, viewer.txtNetHospBill})
            EXPECT_TRUE(box->Locked());
        test::pressKey(f, QStringLiteral("txtHospBill"), Qt::Key_Escape);
    });
    viewer.ShowModal();
    EXPECT_FALSE(viewer.isLoaded());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                  QStringLiteral("0.00")}));

    viewer.setHospBill(Money::fromDouble(125000.5));
    viewer.setTotalCDF(Money::fromDouble(50000));
    viewer.setPaidCDF(Money::fromDouble(20000));
    viewer.setCDFBalance(Money::fromDouble(30000));
    viewer.setNetHospBill(Money::fromDouble(-1250.25));
    drivers.once(viewer.name(), [&](Form &f) {
        shown = boxes();
        test::click(f, QStringLiteral("cmdClose"));
    });
    viewer.ShowModal();
    EXPECT_FALSE(viewer.isLoaded());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("125,000.50"), QStringLiteral("50,000.00"), QStringLiteral("20,000.00"),
                                  QStringLiteral("30,000.00"), QStringLiteral("(1,250.25)")}));
}

} // namespace
} // namespace caretide

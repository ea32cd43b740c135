/*
 * Skipped at test scale. Otherwise each package in the table becomes an inventory item priced at
 * its class-A rate, with a cost of 60 percent of that rate. Each package also gets a stock of 40
 * at central supply and a package row with all five class rates, where a negative rate is written
 * as NULL.
 */
#include "hospitaldb/demo/AssessmentPackageRows.h"

#include "hospitaldb/demo/DemoInventory.h"
#include "platform/db/Connection.h"

#include <QVariant>
#include <array>

namespace caretide::hospitaldb {

namespace {

struct PackageItem {
    const char *id;
    const char *name;
    const char *description;
    // Index 0 is class A and also sets the inventory item's two prices and its cost; for 2101P
    // that is 250, 250 and 250 * 0.6 = 150.
    std::array<double, 5> rates; // A to E; below 0: none
};

const std::array packages = {
    PackageItem{"2101P", "IV START KIT", "PACKAGE, ADULT", {250, 300, 350, 400, 450}},
    PackageItem{"2102P", "WOUND CARE SET", "PACKAGE, STERILE", {180, 210, 240, 270, 300}},
    PackageItem{"2103P", "CATHETERIZATION SET", "PACKAGE, FR 16", {520, 560, 600, 650, -1}},
    PackageItem{"2104P", "NEBULIZATION SET", "PACKAGE, 3 DOSES", {310.5, 335.75, 360, 385.25, 410}},
};

constexpr const char *CentralSupply = "21";

} // namespace

void generateAssessmentPackages(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    InventoryBuilder inventory(connection);
    for (const PackageItem &p : packages) {
        inventory.item({QLatin1String(p.id), QLatin1String(p.name), QLatin1String(p.description), QString(), QStringLiteral("S"),
                        p.rates[0], p.rates[0], p.rates[0] * 0.6});
        inventory.stock(QLatin1String(CentralSupply), QLatin1String(p.id), 40);
        QVariantList values = {QLatin1String(p.id), QLatin1String(p.name)};
        for (double rate : p.rates)
            values << (rate < 0 ? QVariant() : QVariant(rate));
        connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           values);
    }
}

} // namespace caretide::hospitaldb

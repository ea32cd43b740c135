/*
 * Builds the nurse-station packages from the fixed table below: one package revenue department
 * row, then, for each package, its item rows and a header whose amount is the sum of the items
 * actually written. A nursing service is written by its code as it stands, while each supply is
 * first looked up in the item master by name and description. A package whose slots are all empty,
 * like the one still being set up, gets a header with amount 0 and no items.
 */
#include "hospitaldb/demo/PackageRows.h"

#include "platform/db/Connection.h"

#include <array>

namespace caretide::hospitaldb {

namespace {

// Location written on each central-supply line; nursing-service lines get a null location.
constexpr const char *CentralSupply = "21";

// An item of a package: a nursing service by its code, or a central-supply item by its name and
// description in the item master.
struct PackageItem {
    const char *service; // nullptr for a supply
    const char *name;
    const char *description;
    double quantity;
    // Added to the package total as it stands, not multiplied by quantity: the wound care
    // package's gauze, 10 at 60, adds 60.
    double amount;
    const char *state; // "1" used, "2" un-used, anything else neither
};

struct Package {
    const char *id;
    const char *name;
    // Unused slots are value-initialized, with service and name null, and are skipped when
    // writing.
    std::array<PackageItem, 5> items;
};

const std::array packages = {
    Package{"NP01", "IV INSERTION PACKAGE",
            {{{"NS001", nullptr, nullptr, 1, 350, "1"},
              {nullptr, "IV CANNULA", "G22", 1, 95, "1"},
              {nullptr, "IV INFUSION SET", "MACRODRIP", 1, 75, "1"},
              {nullptr, "MICROPORE TAPE", "1 INCH", 1, 45, "2"},
              {}}}},
    Package{"NP02", "WOUND CARE PACKAGE",
            {{{"NS004", nullptr, nullptr, 1, 300, "1"},
              {nullptr, "STERILE GAUZE PAD", "4 X 4", 10, 60, "1"},
              {nullptr, "POVIDONE IODINE SOLUTION", "10% 120ML", 1, 95, "1"},
              {nullptr, "STERILE SURGICAL GLOVES", "7", 2, 84, "2"},
              {nullptr, "ELASTIC BANDAGE", "4 INCHES", 1, 65, "0"}}}},
    Package{"NP03", "URINARY CATHETERIZATION PKG",
            {{{"NS003", nullptr, nullptr, 1, 450, "1"},
              {nullptr, "FOLEY CATHETER 2-WAY", "FR 16", 1, 145, "1"},
              {nullptr, "URINE BAG", "2000ML", 1, 65, "1"},
              {nullptr, "STERILE SURGICAL GLOVES", "7.5", 1, 42, "2"},
              {}}}},
    Package{"NP04", "NEBULIZATION PACKAGE",
            {{{nullptr, "NEBULIZER KIT", "ADULT", 1, 150, "1"},
              {nullptr, "OXYGEN FACE MASK", "ADULT", 1, 110, "0"},
              {nullptr, "NASAL CANNULA", "ADULT", 1, 80, "2"},
              {}, {}}}},
    Package{"NP05", "TRACHEOSTOMY CARE PKG (BEING SET UP)", {}},
};

} // namespace

void generatePackages(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, Ispackage) "
                                      "VALUES ('PK', 'NURSE STATION PACKAGE', 1)"));
    for (const Package &p : packages) {
        double gross = 0;
        for (const PackageItem &i : p.items) {
            // An empty slot: neither a service code nor a supply name.
            if (!i.service && !i.name)
                continue;
            QString itemId;
            QString revenue = QStringLiteral("NS");
            QVariant location;
            if (i.service) {
                itemId = QLatin1String(i.service);
            } else {
                const db::Recordset found =
                    connection.execute(QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvMaster WHERE DrugName = ? AND Description = ?"),
                                       {QLatin1String(i.name), QLatin1String(i.description)});
                // A supply missing from the item master is dropped: no line is written and its
                // amount stays out of the package total.
                if (found.eof())
                    continue;
                itemId = found.value(0).toString();
                revenue = QStringLiteral("CS");
                location = QLatin1String(CentralSupply);
            }
            // SummaryCode takes the same value as RevenueID: NS for a service, CS for a supply.
            connection.execute(
                QStringLiteral("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, Quantity, Amount, "
                               "LocationID, ItemState) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {QLatin1String(p.id), revenue, revenue, itemId, i.quantity, i.amount, location, QLatin1String(i.state)});
            // Sums only the lines written; the IV insertion package with every supply found totals
            // 350 + 95 + 75 + 45 = 565.
            gross += i.amount;
        }
        connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmPackage (PackageID, Package, PackageType, Amount) "
                                          "VALUES (?, ?, 14, ?)"),
                           {QLatin1String(p.id), QLatin1String(p.name), gross});
    }
}

} // namespace caretide::hospitaldb

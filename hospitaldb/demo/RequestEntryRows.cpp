/*
 * Adds six catalogue items to the demo hospital so that request entry has more x-ray, ultrasound
 * and other-revenue services to order. Each Exam row becomes one ChartBuilder::catalogueItem call,
 * with its rates derived from its base price by ratesFrom; the test scale gets none.
 */
#include "hospitaldb/demo/RequestEntryRows.h"

#include "hospitaldb/demo/ChartBuilder.h"

#include <array>

namespace caretide::hospitaldb {

namespace {

struct Exam {
    Catalogue catalogue;
    const char *id;
    const char *name;
    double base;
    // Empty for the x-ray and ultrasound items; "MR" or "WC" for the other-revenue ones.
    const char *section;
    // The quantity limit request entry applies: 3 and 4 for the repeatable x-ray and ultrasound, 1
    // for the rest.
    int maxQty;
};

const std::array exams = {
    Exam{Catalogue::Xray, "X016", "SERIAL ABDOMINAL FILMS (PER FILM)", 400, "", 3},
    Exam{Catalogue::Ultrasound, "U010", "FOLLICLE MONITORING ULTRASOUND (PER SESSION)", 1200, "", 4},
    Exam{Catalogue::OtherRevenue, "MR003", "MRI KNEE, PLAIN", 11000, "MR", 1},
    Exam{Catalogue::OtherRevenue, "MR004", "MR ANGIOGRAPHY, CEREBRAL", 18000, "MR", 1},
    Exam{Catalogue::OtherRevenue, "WC002", "BREAST ULTRASOUND, BILATERAL", 1800, "WC", 1},
    Exam{Catalogue::OtherRevenue, "WC003", "BONE MINERAL DENSITOMETRY (DEXA SCAN)", 3500, "WC", 1},
};

} // namespace

void generateRequestEntry(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    ChartBuilder build(connection);
    for (const Exam &e : exams)
        build.catalogueItem(e.catalogue, {QLatin1String(e.id), QLatin1String(e.name), ratesFrom(e.base), QLatin1String(e.section), e.maxQty});
}

} // namespace caretide::hospitaldb

#pragma once

namespace caretide::db {
class EmbeddedConnection;
}

namespace caretide::test {

// The demo hospital as `make run` makes it, with a week of admissions instead of a year: the same
// building, catalogue and staff, every bed's patient with the chart, medicines, supplies and charges of a
// stay. Making it takes a while, so a test program makes it once, on first use, for tests that read it;
// a test that writes rolls its writes back.
db::EmbeddedConnection &demoHospital();

} // namespace caretide::test

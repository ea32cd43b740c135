#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace caretide::test {

// The hospital's stored procedures are a contract: each is called with the values its Part gives and the
// program reads from it only what the hospital's own procedure returns. This table says, for every
// procedure the program calls, both; the program's calls and reads (found in its sources, and watched
// while the tests run) must keep to it, and the embedded demo's procedures must take and return exactly
// that, so that the demo never hides a call or a read that would fail on the hospital's server.
struct ProcedureContract {
    enum Kind {
        Nothing,  // executed, nothing read: the procedure ends without a result, and the program leaves it alone
        Rows,     // only whether a row comes back is read; its columns are the server's
        Columns,  // the columns below, in order
        Template, // a report template's own data, read by the template's column names
    };
    const char *procedure;
    // How many values a call passes: one count, or, where the Parts call it in a longer and a shorter form
    // (the server's procedure gives the last values defaults), the longest first and the shortest last.
    std::vector<int> argumentCounts;
    Kind kind;
    // Columns: one entry per column in the order the procedure returns them: the name the program reads the
    // column by, or the name the hospital gives it; "(what it holds)" for a column read by its place,
    // whose name is the server's; "" for a column only shown. The number of columns counts too: grids and
    // positions depend on it.
    QStringList columns = {};
    // Names the program reads wherever the server puts them.
    QStringList named = {};
};

const std::vector<ProcedureContract> &procedureContracts();

// The contract of a procedure as the program names it ("Station..sp_X"; a name composed at run time,
// "sp_Nurse_Save_%1Charging", stands for every procedure it can become); null for one the table lacks.
const ProcedureContract *procedureContract(const QString &called);

// Whether a column entry of the table is a name the program reads the column by.
bool isColumnName(const QString &entry);

// Holds every procedure call and every read of a procedure's result that the program makes while a test
// runs to the table: a call of a procedure the table lacks, with another number of values, or a read of
// a column the table does not give (by name), or that the Part names but the program reads by its place,
// fails the running test. The test support turns it on for every test.
void watchProcedureUse();

// Turns the watch off for as long as it lives: a test of the database layer calls procedures of its own
// making, or calls one wrongly on purpose.
class ProcedureUseUnwatched {
public:
    ProcedureUseUnwatched();
    ~ProcedureUseUnwatched();
    ProcedureUseUnwatched(const ProcedureUseUnwatched &) = delete;
    ProcedureUseUnwatched &operator=(const ProcedureUseUnwatched &) = delete;
};

} // namespace caretide::test

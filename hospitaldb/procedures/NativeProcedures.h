#pragma once

namespace caretide::hospitaldb {

// Registers the embedded database's procedures that are written in C++ rather than SQL; runs once,
// when the first embedded connection opens.
void registerNativeProcedures();

} // namespace caretide::hospitaldb

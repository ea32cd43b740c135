#include "hospitaldb/procedures/NativeProcedures.h"

#include "platform/db/EmbeddedProcedures.h"

#include <mutex>

namespace caretide::hospitaldb {

void registerNativeProcedures()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Each procedure that SQL can't express: db::registerNativeProcedure("DATABASE..name", parameterCount, function);
    });
}

} // namespace caretide::hospitaldb

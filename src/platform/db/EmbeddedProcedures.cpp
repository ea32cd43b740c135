#include "platform/db/EmbeddedProcedures.h"

#include "platform/db/SqlNames.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMultiHash>

namespace caretide::db {

namespace {

QString key(const QString &database, const QString &object)
{
    return database.toLower() + u'.' + object.toLower();
}

struct Registry {
    QHash<QString, EmbeddedProcedure> byKey;   // "station.nurse_censuslist"
    QMultiHash<QString, QString> keysByObject; // "nurse_censuslist" -> keys, for names without a database
    bool loaded = false;

    void add(const QString &database, const QString &object, EmbeddedProcedure procedure)
    {
        const QString k = key(database, object);
        if (!byKey.contains(k))
            keysByObject.insert(object.toLower(), k);
        byKey.insert(k, std::move(procedure));
    }

    void remove(const QString &database, const QString &object)
    {
        const QString k = key(database, object);
        if (byKey.remove(k))
            keysByObject.remove(object.toLower(), k);
    }

    void loadFiles()
    {
        if (loaded)
            return;
        loaded = true;
        QDirIterator it(QStringLiteral(":/hospitaldb/procedures"), {QStringLiteral("*.sql")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            EmbeddedProcedure procedure;
            procedure.sql = QString::fromUtf8(file.readAll());
            // A native procedure registered under the same name wins over the file.
            const QString k = key(info.dir().dirName(), info.completeBaseName());
            if (!byKey.contains(k))
                add(info.dir().dirName(), info.completeBaseName(), std::move(procedure));
        }
    }
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

std::optional<EmbeddedProcedure> findEmbeddedProcedure(const QString &name)
{
    Registry &r = registry();
    r.loadFiles();
    const ObjectName parts = splitObjectName(name);
    if (!parts.database.isEmpty()) {
        const auto it = r.byKey.constFind(key(parts.database, parts.object));
        if (it == r.byKey.cend())
            return std::nullopt;
        return *it;
    }
    const QStringList keys = r.keysByObject.values(parts.object.toLower());
    if (keys.size() != 1)
        return std::nullopt;
    return r.byKey.value(keys.first());
}

void registerNativeProcedure(const QString &name, NativeProcedure procedure)
{
    Registry &r = registry();
    r.loadFiles();
    const ObjectName parts = splitObjectName(name);
    r.add(parts.database, parts.object, EmbeddedProcedure{QString(), std::move(procedure)});
}

std::optional<EmbeddedProcedure> replaceEmbeddedProcedure(const QString &name, std::optional<EmbeddedProcedure> procedure)
{
    Registry &r = registry();
    r.loadFiles();
    const ObjectName parts = splitObjectName(name);
    std::optional<EmbeddedProcedure> replaced = findEmbeddedProcedure(name);
    if (procedure)
        r.add(parts.database, parts.object, std::move(*procedure));
    else
        r.remove(parts.database, parts.object);
    return replaced;
}

} // namespace caretide::db

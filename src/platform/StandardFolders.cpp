/*
 * Builds Velmora's default folders from QStandardPaths and the application's folder, returning
 * each one as a UTF-16 path.
 */
#include "platform/StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace velmora {

std::u16string CStandardFolders::SharedDataFolder(std::u16string_view internalName) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString name = QString::fromStdU16String(std::u16string(internalName));
    // filePath joins the generic data place, "Lumenfold" and the name with separators; the folder
    // is not created here.
    return QDir(base).filePath(QStringLiteral("Lumenfold/") + name).toStdU16String();
}

std::u16string CStandardFolders::DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdU16String();
}

std::filesystem::path CStandardFolders::ProgramFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

} // namespace velmora

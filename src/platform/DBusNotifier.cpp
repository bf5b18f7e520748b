#include "platform/DBusNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace velmora {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// The icon name the desktop file gives the program.
constexpr const char* kIcon = "velmora";

} // namespace

CDBusNotifier::CDBusNotifier(QString applicationName)
    : applicationName_(std::move(applicationName)) {}

bool CDBusNotifier::Notify(const CDesktopNotice& notice) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    // The service reads the body as simple markup: the texts are sent as text.
    QString body = QString::fromStdU16String(notice.body).toHtmlEscaped();
    call << applicationName_ << 0u << QString::fromLatin1(kIcon)
         << QString::fromStdU16String(notice.summary).toHtmlEscaped() << body << QStringList()
         << QVariantMap() << static_cast<qint32>(notice.timeoutMs);
    return bus.send(call);
}

} // namespace velmora

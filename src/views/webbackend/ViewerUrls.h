#pragma once

#include <QByteArray>
#include <QString>

namespace trevik::web {

// The viewer's own scheme: "trevik://viewer/<page file>", "trevik://viewer/ruffle/<file>" and
// "trevik://media/<token>" for a file the host checked and registered.
inline const QByteArray scheme = QByteArrayLiteral("trevik");
inline const QString pageUrl = QStringLiteral("trevik://viewer/viewer.html");
inline const QString viewerHost = QStringLiteral("viewer");
inline const QString mediaHost = QStringLiteral("media");

} // namespace trevik::web

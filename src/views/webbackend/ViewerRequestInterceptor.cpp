#include "ViewerRequestInterceptor.h"

#include "ViewerUrls.h"

namespace trevik::web {

void ViewerRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QString requested = info.requestUrl().scheme();
    // data: and blob: never leave the page; the emulator makes its workers and media from them.
    const bool allowed = requested == QLatin1String(scheme) || requested == "data" || requested == "blob";
    info.block(!allowed);
}

} // namespace trevik::web

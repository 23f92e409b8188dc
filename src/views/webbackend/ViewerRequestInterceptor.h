#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace trevik::web {

// The viewer reaches nothing but its own scheme: no network, no local files.
class ViewerRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace trevik::web

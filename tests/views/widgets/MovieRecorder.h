#pragma once

#include "views/widgets/MovieView.h"

#include <QObject>
#include <QStringList>
#include <utility>

namespace trevik::test {

// What a movie area is told, one line per operation in the order of the calls: "load <path>",
// "variable <name>=<text>", "zoom <factor>", "key <virtual key>", "pan <dx>,<dy>", "whole page".
class MovieRecorder
{
public:
    explicit MovieRecorder(MovieView& view)
    {
        QObject::connect(&view, &MovieView::loadRequested, &m_receiver,
                         [this](const QString& path) { m_told << "load " + path; });
        QObject::connect(
            &view, &MovieView::variableRequested, &m_receiver,
            [this](const QString& name, const QString& text) { m_told << "variable " + name + "=" + text; });
        QObject::connect(&view, &MovieView::zoomRequested, &m_receiver,
                         [this](int factor) { m_told << "zoom " + QString::number(factor); });
        QObject::connect(&view, &MovieView::keyRequested, &m_receiver,
                         [this](int key) { m_told << "key " + QString::number(key); });
        QObject::connect(&view, &MovieView::panRequested, &m_receiver, [this](int dx, int dy) {
            m_told << "pan " + QString::number(dx) + "," + QString::number(dy);
        });
        QObject::connect(&view, &MovieView::wholePageRequested, &m_receiver,
                         [this] { m_told << "whole page"; });
    }

    // What was told since the last call.
    QStringList take() { return std::exchange(m_told, {}); }

private:
    QStringList m_told;
    QObject m_receiver; // destroyed first, and the connections with it
};

} // namespace trevik::test

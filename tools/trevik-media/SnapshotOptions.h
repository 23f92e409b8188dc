#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace trevik {

// "snapshot MOVIE OUT.png [--size WxH] [--var NAME=TEXT]... [--zoom FACTOR]... [--key VK]... [--wait-ms N]"
struct SnapshotOptions
{
    struct Step
    {
        enum class Kind { Zoom, Key } kind;
        int value;
    };
    QString movie;
    QString output;
    QSize size{640, 480};
    QVector<QPair<QString, QString>> variables;
    QVector<Step> steps; // zooms and keys in the order given
    int waitMs = 800;
};

// The options, or nothing with a message in error.
std::optional<SnapshotOptions> parseSnapshotOptions(const QStringList& arguments, QString* error);

} // namespace trevik

/*
 * Turns the words after the subcommand into a SnapshotOptions in one pass. Words without a leading
 * "--" are collected as positionals and must come to exactly two, while each option consumes the
 * word after it. The first mistake ends the parse with a message in error.
 */
#include "SnapshotOptions.h"

namespace trevik {

namespace {
// Both bounds are inclusive; text that is not a whole number gives nothing.
std::optional<int> number(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<SnapshotOptions> parseSnapshotOptions(const QStringList& arguments, QString* error)
{
    SnapshotOptions options;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith("--")) {
            positional.append(arg);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        // Taken whatever it looks like, so a value may itself begin with "--".
        const QString value = arguments[++i];
        std::optional<int> n;
        if (arg == "--size") {
            const QStringList parts = value.toLower().split('x');
            // value() yields an empty string for a missing part, so "640" fails on the height
            // instead of indexing past the list; "640x480x2" fails on the count.
            const auto w = number(parts.value(0), 16, 8192), h = number(parts.value(1), 16, 8192);
            if (parts.size() != 2 || !w || !h) {
                *error = "--size wants WxH, each 16 to 8192: " + value;
                return std::nullopt;
            }
            options.size = QSize(*w, *h);
        } else if (arg == "--var") {
            // Split at the first '=': "a=b=c" sets a to "b=c". An empty text is allowed, an empty
            // name is not.
            const qsizetype equals = value.indexOf('=');
            if (equals <= 0) {
                *error = "--var wants NAME=TEXT: " + value;
                return std::nullopt;
            }
            options.variables.append({value.left(equals), value.mid(equals + 1)});
        } else if (arg == "--zoom" && (n = number(value, 1, 100000))) {
            options.steps.append({SnapshotOptions::Step::Kind::Zoom, *n});
        } else if (arg == "--key" && (n = number(value, 1, 255))) {
            options.steps.append({SnapshotOptions::Step::Kind::Key, *n});
        } else if (arg == "--wait-ms" && (n = number(value, 0, 600000))) {
            options.waitMs = *n;
        } else {
            *error = "unknown option or bad value: " + arg + " " + value;
            return std::nullopt;
        }
    }
    if (positional.size() != 2) {
        *error = "expected MOVIE and OUT.png";
        return std::nullopt;
    }
    options.movie = positional[0];
    options.output = positional[1];
    return options;
}

} // namespace trevik

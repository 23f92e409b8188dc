/*
 * Turns the command line into a SimOptions value, or into an error text. parseSimOptions walks the
 * arguments from left to right and looks each name up in two tables: flags, which set a bool, and
 * options with a value, whose handlers check and store the argument that follows. parseHex and
 * parseInt do the shared value checks. The first unknown name or refused value ends the parse, and
 * the half-filled options are dropped.
 */
#include "SimOptions.h"

#include <QRegularExpression>
#include <functional>
#include <map>

namespace trevik::sim {
namespace {

// Spaces are ignored and digits must come in pairs: "01 E2 40" gives three bytes, while "1E240" is
// refused for its odd digit. Empty text passes and gives an empty array. On failure out keeps its
// old value.
bool parseHex(const QString& text, QByteArray& out)
{
    // Works on a copy because remove changes the string in place.
    const QString digits = QString(text).remove(QLatin1Char(' '));
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    if (!hex.match(digits).hasMatch())
        return false;
    out = QByteArray::fromHex(digits.toLatin1());
    return true;
}

// Accepts decimal text no smaller than minimum. out is overwritten even on failure (toInt gives 0
// for unreadable text), so callers must not use it after a false return.
bool parseInt(const QString& text, int& out, int minimum)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out >= minimum;
}

} // namespace

QString simUsage()
{
    // The defaults quoted in this text are typed by hand and repeat the initialisers in
    // SimOptions, so a changed default has to be changed in both places.
    return QStringLiteral(
        "usage: trevik-scanner-sim [options]\n"
        "Opens a pseudo-terminal that answers like the scanner; prints the port's path on the first line.\n"
        "  --link PATH            also make PATH a symbolic link to the port\n"
        "  --log FILE             log every frame received and sent with its time (- for stderr)\n"
        "  --image-out FILE       save a received program image\n"
        "  --serial HEX           serial-number reply data (default 01E240 = 123456)\n"
        "  --firmware HEX         firmware reply data (default 0123 = 1.23)\n"
        "  --no-ma                no multi-adapter: command 60 gets the error frame\n"
        "  --systems LIST         system codes held for command B3, comma separated (default 1234)\n"
        "  --boot-ms N            silent start-up time after AA, 74 or a load (default 1000)\n"
        "  --announce 80|00       start-up announcement (default 80)\n"
        "failure modes:\n"
        "  --silent               never answer\n"
        "  --error-first CMDS     error frame on the first request of these commands (hex, comma separated)\n"
        "  --busy N               N busy frames before every reply\n"
        "  --busy-interval MS     time between busy frames (default 500)\n"
        "  --busy-then-silent     the busy frames, then no reply\n"
        "  --trickle MS           send the bytes one by one, MS apart\n"
        "  --bad-checksum         wrong checksum on every frame sent\n"
        "  --zero-frame           a zero-length frame before every reply\n"
        "  --garbage HEX          these bytes before every reply\n"
        "  --baud N               throttle both directions to N baud (10 bits a byte)\n"
        "  --unplug-after MS      vanish MS after the first byte received\n"
        "  --answer-probe N       answer only the N-th presence probe 80\n"
        "  --reject-image         answer a program image with 5A (rejected)\n"
        "  --stall-image N        stop reading after N bytes of a program image\n"
        "  --stdin-lifeline       end when standard input closes\n");
}

std::optional<SimOptions> parseSimOptions(const QStringList& arguments, QString& error)
{
    SimOptions options;
    using Handler = std::function<bool(const QString&)>;
    // The handlers capture options by reference, and the flags table below holds pointers into it.
    // Both tables must therefore be built anew for each call; made static, they would point at a
    // dead local from the second call on. The last argument of parseInt is the smallest value
    // allowed, so --baud refuses 0 and the throttle is off just when the option is absent.
    const std::map<QString, Handler> withValue{
        {QStringLiteral("--link"),
         [&](const QString& v) {
             options.linkPath = v;
             return true;
         }},
        {QStringLiteral("--log"),
         [&](const QString& v) {
             options.logPath = v;
             return true;
         }},
        {QStringLiteral("--image-out"),
         [&](const QString& v) {
             options.imagePath = v;
             return true;
         }},
        {QStringLiteral("--serial"), [&](const QString& v) { return parseHex(v, options.serialData); }},
        {QStringLiteral("--firmware"), [&](const QString& v) { return parseHex(v, options.firmwareData); }},
        {QStringLiteral("--systems"),
         [&](const QString& v) {
             // Cleared first so that the list replaces the default 1234 instead of adding to it:
             // "5,7" leaves exactly 5 and 7. When the option is repeated, the last list counts.
             options.systems.clear();
             for (const QString& code : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                 int value = 0;
                 if (!parseInt(code, value, 0))
                     return false;
                 options.systems.insert(value);
             }
             return true;
         }},
        {QStringLiteral("--boot-ms"), [&](const QString& v) { return parseInt(v, options.bootMs, 0); }},
        {QStringLiteral("--announce"),
         [&](const QString& v) {
             QByteArray code;
             // The size test comes before code[0] is read, since parseHex also accepts empty text
             // and longer strings.
             if (!parseHex(v, code) || code.size() != 1)
                 return false;
             const auto announcement = static_cast<ScannerCommand>(code[0]);
             // The cast takes whatever byte was given; this comparison is what limits the option
             // to the two announcements.
             if (announcement != ScannerCommand::Announcement &&
                 announcement != ScannerCommand::AlternateAnnouncement)
                 return false;
             options.announcement = announcement;
             return true;
         }},
        {QStringLiteral("--error-first"),
         [&](const QString& v) {
             // Nothing is cleared here, so repeated --error-first options add up, unlike
             // --systems. Each item must be exactly one byte, and a command named twice is held
             // once.
             for (const QString& command : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                 QByteArray code;
                 if (!parseHex(command, code) || code.size() != 1)
                     return false;
                 options.errorFirst.insert(quint8(code[0]));
             }
             return true;
         }},
        {QStringLiteral("--busy"), [&](const QString& v) { return parseInt(v, options.busyFrames, 0); }},
        {QStringLiteral("--busy-interval"),
         [&](const QString& v) { return parseInt(v, options.busyIntervalMs, 0); }},
        {QStringLiteral("--trickle"), [&](const QString& v) { return parseInt(v, options.trickleMs, 0); }},
        {QStringLiteral("--garbage"), [&](const QString& v) { return parseHex(v, options.garbage); }},
        {QStringLiteral("--baud"), [&](const QString& v) { return parseInt(v, options.baud, 10); }},
        {QStringLiteral("--unplug-after"),
         [&](const QString& v) {
             // Parsed into a local because the option is a std::optional<int>: 0 is a real
             // setting, vanish as soon as the first byte has come, and differs from not being
             // given.
             int ms = 0;
             if (!parseInt(v, ms, 0))
                 return false;
             options.unplugAfterMs = ms;
             return true;
         }},
        {QStringLiteral("--stall-image"),
         [&](const QString& v) { return parseInt(v, options.stallImageAfter, 0); }},
        {QStringLiteral("--answer-probe"),
         [&](const QString& v) { return parseInt(v, options.answerProbe, 1); }},
    };
    const std::map<QString, bool*> flags{
        {QStringLiteral("--no-ma"), &options.noMultiAdapter},
        {QStringLiteral("--silent"), &options.silent},
        {QStringLiteral("--busy-then-silent"), &options.busyThenSilent},
        {QStringLiteral("--bad-checksum"), &options.badChecksum},
        {QStringLiteral("--zero-frame"), &options.zeroFrame},
        {QStringLiteral("--reject-image"), &options.rejectImage},
        {QStringLiteral("--stdin-lifeline"), &options.stdinLifeline},
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // Flags take no value, so the next argument is read as a new option name.
        if (const auto flag = flags.find(name); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        const auto handler = withValue.find(name);
        if (handler == withValue.end()) {
            error = QStringLiteral("unknown option: ") + name;
            return std::nullopt;
        }
        // The bounds test must come first, or the handler would index past the last argument. The
        // value is taken whatever it looks like, which is what lets "--log -" through.
        if (i + 1 >= arguments.size() || !handler->second(arguments[i + 1])) {
            error = QStringLiteral("bad or missing value for ") + name;
            return std::nullopt;
        }
        // Steps over the value just used; the loop's own increment then moves to the next name.
        // With "--busy 3 --silent", i goes from 0 to 2.
        ++i;
    }
    return options;
}

} // namespace trevik::sim

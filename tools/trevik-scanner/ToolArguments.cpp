/*
 * Turns the command line into a ToolArguments, or into an error text and no value. One pass over
 * the arguments fills the fields; the checks that need the whole line, such as a missing command
 * or the number of load sources, run after it. The options that belong to load are accepted only
 * once load itself has been read, so order matters: load --image FILE parses, --image FILE load
 * does not.
 */
#include "ToolArguments.h"

#include <QRegularExpression>

namespace trevik::tool {
namespace {

const QStringList kCommands{"ports", "locate", "info", "reset", "ma", "load"};

} // namespace

QString toolUsage()
{
    return QStringLiteral(
        "usage: trevik-scanner [--equipment TYPE] [--port PATH] [--home DIR] [--log FILE] COMMAND\n"
        "commands:\n"
        "  ports                  every port found, its name and whether the type's filter keeps it\n"
        "  locate                 find the scanner\n"
        "  info                   serial number and firmware version\n"
        "  reset                  restart the scanner\n"
        "  ma HEXCOMMAND          program the multi-adapter\n"
        "  load --system CODE     let a USB scanner start its stored program for a system\n"
        "  load --image FILE      send a 65536-byte program image\n"
        "  load --flx FILE        send the program of an FLX file, unscrambled with the key setting\n"
        "                         data/comum/flx.ini of the program folder (see --home)\n"
        "TYPE is an equipment type name (MIRBEL, CUVA, PRASKO, TANU, QX710, SOLEN, MIRBELUSB, WEXLORSCAN);\n"
        "--port tests that port alone, without discovery. The last line is \"result: NAME\";\n"
        "the exit code is 0 for OK, 1 for any other result, 2 for bad arguments.\n");
}

std::optional<ToolArguments> parseToolArguments(const QStringList& arguments, QString& error)
{
    ToolArguments parsed;
    const auto fail = [&](const QString& message) {
        error = message;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An option that comes last has no value, so its branch is skipped and it ends in the
        // unexpected argument error instead of reading past the list.
        const bool hasValue = i + 1 < arguments.size();
        // Moves the loop index too, so a branch may call it only once per option.
        const auto value = [&] { return arguments[++i]; };
        if (argument == "--equipment" && hasValue) {
            const QString name = value();
            parsed.equipment = tipoEquipFromName(name);
            if (!parsed.equipment)
                return fail("unknown equipment type: " + name);
        } else if (argument == "--port" && hasValue) {
            parsed.port = value();
        } else if (argument == "--home" && hasValue) {
            parsed.home = value();
        } else if (argument == "--log" && hasValue) {
            parsed.logFile = value();
        } else if (argument == "--image" && hasValue && parsed.command == "load") {
            parsed.imageFile = value();
        } else if (argument == "--flx" && hasValue && parsed.command == "load") {
            parsed.flxFile = value();
        } else if (argument == "--system" && hasValue && parsed.command == "load") {
            bool ok = false;
            // toInt gives 0 on failure, and 0 is an accepted code, so ok is what tells bad text
            // from a real 0.
            parsed.system = value().toInt(&ok);
            if (!ok || *parsed.system < 0)
                return fail("the system code must be a number");
        } else if (parsed.command.isEmpty() && kCommands.contains(argument)) {
            parsed.command = argument;
        } else if (parsed.command == "ma" && parsed.maProgram.isEmpty() && !argument.startsWith("--")) {
            parsed.maProgram = argument;
        } else {
            return fail("unexpected argument: " + argument);
        }
    }
    if (parsed.command.isEmpty())
        return fail("no command given");
    // Takes whole pairs of digits, at least one: 0A1F passes, 0A1 fails, and so does the empty
    // text left when ma has no argument.
    static const QRegularExpression hexBytes(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    if (parsed.command == "ma" && !hexBytes.match(parsed.maProgram).hasMatch())
        return fail("ma needs the multi-adapter command as hexadecimal bytes");
    // system is counted by presence, so --system 0 is one source, while an empty file name counts
    // as none. With --image A --flx B the sum is 2 and the line is refused.
    const int loadSources =
        int(!parsed.imageFile.isEmpty()) + int(!parsed.flxFile.isEmpty()) + int(parsed.system.has_value());
    if (parsed.command == "load" && loadSources != 1)
        return fail("load needs one of --system CODE, --image FILE or --flx FILE");
    return parsed;
}

} // namespace trevik::tool

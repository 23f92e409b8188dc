#pragma once

#include "ui/TTipoEquip.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace trevik::tool {

struct ToolArguments
{
    std::optional<TTipoEquip> equipment; // else the settings store's type
    QString port;                        // test this port alone
    QString home;
    QString logFile;
    QString command; // ports, locate, info, reset, ma, load
    QString maProgram;
    QString imageFile;
    QString flxFile; // unscrambled with the program folder's key setting
    std::optional<int> system;
};

// Parses the command line; on error returns nothing and sets error.
std::optional<ToolArguments> parseToolArguments(const QStringList& arguments, QString& error);
QString toolUsage();

} // namespace trevik::tool

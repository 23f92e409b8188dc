#pragma once

#include "ui/TTipoEquip.h"

#include <QString>
#include <array>
#include <optional>

namespace trevik {

// The "Cuva", "Mirbel" and "Prasko" flags of an equipment type; none for the types that write none.
std::optional<std::array<int, 3>> equipmentFlags(TTipoEquip tipo);

// What the diagnostic program is told about the scanner after a successful download.
struct ConfGeral
{
    int com = 0;        // the port's number, as COM3 gives 3
    QString porta;      // the device path the scanner answered on: several paths share one number
    QString comando;    // the multi-adapter command, "FFFFFFFF" for none
    TTipoEquip tipo = TTipoEquip::NONE_EQUIP;
    QString titulo;     // the main window's title
};

// Creates the file's folder when missing and writes "COM", "Porta", "Comando", the flags and the title,
// in that order, in one replace of the file: all of them or, on an error, none. Throws IniWriteError
// naming the file (or the folder) when it cannot.
void writeConfGeral(const QString& file, const ConfGeral& conf);

} // namespace trevik

#pragma once

#include <QString>
#include <QStringView>

namespace trevik {

// A catalogue text as a terminal line may show it: control characters (C0, DEL, C1) written as escapes
// ("\0", "\t", "\x1b", "\x9b"), so a NUL cannot cut a record, a line break or tab cannot split one, and an
// escape sequence cannot drive the terminal. Everything else is kept as it is.
QString terminalText(QStringView text);

} // namespace trevik

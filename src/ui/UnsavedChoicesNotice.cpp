/*
 * Joins a taken write failure and a translated line with kLineMark, which stays unconverted in the
 * result; without a failure the text is empty.
 */
#include "ui/UnsavedChoicesNotice.h"

#include "ui/LineMark.h"
#include "ui/TDezoFlx.h"
#include "ui/TraduzChave.h"

namespace trevik {

QString unsavedChoicesNotice(TDezoFlx& settings, const TranslationTable& table)
{
    const QString failure = settings.takeWriteFailure();
    if (failure.isEmpty())
        return {};
    return failure + kLineMark + TraduzChave(table, QStringLiteral("strEscolhasNaoGuardadas"));
}

} // namespace trevik
